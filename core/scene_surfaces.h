#pragma once

#include "platform/surface.h"

#include <array>

// The ten off-screen surfaces Picture1(0)..Picture1(9) of the main window.
// 0 back buffer, 1 overlay panel, 2 background, 3/4/8/9/5 scene layers 1..5,
// 6 and 7 the train sprite surfaces of timetables 1 and 2.
struct SceneSurfaces {
    std::array<Surface, 10> picture1;
};
