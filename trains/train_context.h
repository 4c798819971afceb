#pragma once

#include "core/station_model.h"
#include "platform/surface.h"
#include "platform/wall_clock.h"
#include "scene/scene_surfaces.h"

#include <filesystem>
#include <functional>
#include <memory>

// What the train rules reach besides the model: the scene surfaces that receive the train
// pictures, the picture loader (it gives a shared picture, never null, or throws Failure for a
// picture that cannot be loaded) and the wall clock. Sounds play through the model's sound
// bank.
struct TrainContext {
    StationModel& model;
    SceneSurfaces& surfaces;
    std::function<std::shared_ptr<const Surface>(const std::filesystem::path&)> loadPicture;
    const WallClock& clock;
};
