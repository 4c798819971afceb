#pragma once

#include "platform/surface.h"
#include "scene/frame_key.h"
#include "scene/still_scene.h"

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
    // The pictures those sprite surfaces hold copies of, none before their first: a picture
    // given again is then neither copied nor counted.
    std::array<std::shared_ptr<const Surface>, 2> trainPictures;
    // What the composed part of the back buffer shows; none while it shows no frame.
    std::optional<FrameKey> composed;
    // The still parts of the frames composed; none before the first.
    std::optional<StillScene> still;
};

// The train sprite surface of timetable t: Picture1(6) for timetable 1, Picture1(7) for 2.
inline const Surface& trainSprite(const SceneSurfaces& surfaces, int t) {
    return surfaces.picture1[t == 1 ? 6 : 7];
}

// Gives timetable t's train sprite surface a picture (not null). The picture it already holds
// changes nothing.
inline void setTrainPicture(SceneSurfaces& surfaces, int t,
                            std::shared_ptr<const Surface> picture) {
    std::shared_ptr<const Surface>& held = surfaces.trainPictures[t - 1];
    if (picture == held)
        return;
    surfaces.picture1[t == 1 ? 6 : 7] = *picture;
    held = std::move(picture);
    ++surfaces.trainPicturesGiven[t - 1];
}
