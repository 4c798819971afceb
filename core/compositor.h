#pragma once

#include "core/scene_surfaces.h"
#include "core/station_model.h"

// Composes one frame in the back buffer Picture1(0), back to front: background, layer 1,
// train of timetable 1, layer 2, train of timetable 2, layer 3, the opaque overlay panel,
// layer 5, layer 4. A layer and a train are masked sprites: the mask half ANDed, then the
// picture half XORed. A train's x and y are rounded to the nearest pixel, a half to the
// even one. A timetable whose current slot has no train type draws no train.
// The frame then goes to the scene view whole (SceneView::showFrame).
void composeScene(const StationModel& model, SceneSurfaces& surfaces);
