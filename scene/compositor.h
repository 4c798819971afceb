#pragma once

#include "core/station_model.h"
#include "platform/pixel_rect.h"
#include "scene/scene_surfaces.h"

// Composes one frame in the back buffer Picture1(0), back to front: background, layer 1,
// train of timetable 1, layer 2, train of timetable 2, layer 3, the opaque overlay panel,
// layer 5, layer 4. A layer and a train are masked sprites: the mask half ANDed, then the
// picture half XORed. A train is drawn where trainPlace puts it; a timetable whose current
// slot has no train type draws no train. The passes compose only what changed (refreshScene);
// this whole frame is the one they must come out equal to, and the tests hold them against it.
void composeScene(const StationModel& model, SceneSurfaces& surfaces);

// The same frame, drawn only inside `area` of the back buffer: there it comes out as
// composeScene draws it over the same back buffer, and outside it the buffer stays as it was.
void composeSceneArea(const StationModel& model, SceneSurfaces& surfaces, const PixelRect& area);

// The scene's own pictures fall into three parts around the trains, each drawn in one piece:
// the frame is the part below the trains, train 1, the part between them, train 2 and the part
// above them, in this order.
enum class StillPart {
    BelowTrains,   // background, layer 1
    BetweenTrains, // layer 2
    AboveTrains,   // layer 3, the overlay panel, layer 5, layer 4
};

// Draws one part's transfers onto `onto`, a surface laid over the back buffer from its corner,
// inside `area`.
void composeStillPart(const StationModel& model, const SceneSurfaces& surfaces, StillPart part,
                      Surface& onto, const PixelRect& area);

// Draws timetable t's train onto `onto` inside `area`, as composeScene draws it.
void drawTrain(const StationModel& model, const SceneSurfaces& surfaces, int t, Surface& onto,
               const PixelRect& area);
