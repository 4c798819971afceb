#pragma once

#include "trains/train_context.h"

#include <string>

// The train sprite surface of a timetable: Picture1(6) for timetable 1, Picture1(7) for 2.
inline Surface& trainSpriteSurface(TrainContext& ctx, int t) {
    return ctx.surfaces.picture1[t == 1 ? 6 : 7];
}

// Replaces the picture of the timetable's train sprite surface by the file at `path`.
inline void loadTrainPicture(TrainContext& ctx, int t, const std::string& path) {
    trainSpriteSurface(ctx, t) = ctx.loadPicture(std::filesystem::path(path));
}
