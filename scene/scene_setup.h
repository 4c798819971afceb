#pragma once

#include "core/station_model.h"
#include "platform/drive.h"
#include "scene/scene_surfaces.h"

// The scene pictures of a station, loaded afresh by every start-up sequence. Pictures are
// the files name + ".bmp" in the picture folder; one that cannot be loaded throws Failure
// naming the file, and the steps after it do not run.

// Width of the back buffer: the frame is composed 1600 pixels wide, of which the scene view
// shows its inner width.
inline constexpr int kBackBufferWidth = 1600;
// The back buffer is made black, and the main loop's clear erases it back to that.
inline constexpr std::uint32_t kBackBufferColour = 0;

// The back buffer (1600 x sceneHeight, the scene view's inner height), then the overlay
// panel, then the background picture.
void setUpSceneSurfaces(const StationModel& model, SceneSurfaces& surfaces, const Drive& drive,
                        int sceneHeight);

// The pictures of scene layers 1 to 5, in this order, each surface taking its picture's size.
void loadSceneLayers(const StationModel& model, SceneSurfaces& surfaces, const Drive& drive);

// The closed- and open-door picture paths of the 20 train types of timetable 1, then of
// timetable 2. No file is opened: a missing picture shows when it is loaded. A name that
// would leave the picture folder throws Failure.
void buildTrainImagePaths(StationModel& model, const Drive& drive);

// Every train sprite of both timetables back to x = -entryDistance.
void resetSpritePositions(StationModel& model);

// The surface that holds scene layer n (1..5).
inline constexpr int layerSurface(int n) {
    constexpr int surfaces[] = {0, 3, 4, 8, 9, 5};
    return surfaces[n];
}
