#pragma once

#include "core/scene_surfaces.h"
#include "core/station_model.h"
#include "platform/pixel_rect.h"

// Composes one frame in the back buffer Picture1(0), back to front: background, layer 1,
// train of timetable 1, layer 2, train of timetable 2, layer 3, the opaque overlay panel,
// layer 5, layer 4. A layer and a train are masked sprites: the mask half ANDed, then the
// picture half XORed. A train is drawn where trainPlace puts it; a timetable whose current
// slot has no train type draws no train.
void composeScene(const StationModel& model, SceneSurfaces& surfaces);

// The same frame, drawn only inside `area` of the back buffer: there it comes out as
// composeScene draws it over the same back buffer, and outside it the buffer stays as it was.
void composeSceneArea(const StationModel& model, SceneSurfaces& surfaces, const PixelRect& area);
