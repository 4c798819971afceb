#pragma once

#include "core/frame_key.h"
#include "platform/surface.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

// The ten off-screen surfaces Picture1(0)..Picture1(9) of the main window.
// 0 back buffer, 1 overlay panel, 2 background, 3/4/8/9/5 scene layers 1..5,
// 6 and 7 the train sprite surfaces of timetables 1 and 2.
struct SceneSurfaces {
    std::array<Surface, 10> picture1;
    // How many pictures the train sprite surfaces of timetables 1 and 2 have been given:
    // a new count is a picture that may differ, which a frame is not compared pixel by pixel
    // to find out.
    std::array<std::uint64_t, 2> trainPicturesGiven{};
    // What the composed part of the back buffer shows; none while it shows no frame.
    std::optional<FrameKey> composed;
};

// The train sprite surface of timetable t: Picture1(6) for timetable 1, Picture1(7) for 2.
inline const Surface& trainSprite(const SceneSurfaces& surfaces, int t) {
    return surfaces.picture1[t == 1 ? 6 : 7];
}

// Gives timetable t's train sprite surface a copy of a picture (not null).
inline void setTrainPicture(SceneSurfaces& surfaces, int t,
                            const std::shared_ptr<const Surface>& picture) {
    surfaces.picture1[t == 1 ? 6 : 7] = *picture;
    ++surfaces.trainPicturesGiven[t - 1];
}
