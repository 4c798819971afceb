#pragma once

#include "trains/train_context.h"

#include <string>

// Replaces the picture of the timetable's train sprite surface by the file at `path`.
inline void loadTrainPicture(TrainContext& ctx, int t, const std::string& path) {
    setTrainPicture(ctx.surfaces, t, ctx.loadPicture(std::filesystem::path(path)));
}
