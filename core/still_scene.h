#pragma once

#include "core/frame_key.h"
#include "platform/pixel_rect.h"
#include "platform/surface.h"

struct SceneSurfaces;

// Transfers that only AND, XOR or copy work on each bit alone, so a run of them drawn over any
// pixel x gives (x & keep) ^ flip, with flip what the run makes of all zeros and keep that
// XOR what it makes of all ones.
struct CollapsedRun {
    Surface keep;
    Surface flip;
};

// The parts of a frame that never change while a station runs, drawn once: the scene pictures
// and their places stay as the start-up left them, and only the trains move. Surfaces as large
// as the back buffer, drawn inside the area `frame` names.
struct StillScene {
    FrameKey frame;           // the frame they were drawn for; only its trains may change
    Surface below;            // the part below the trains, over the cleared back buffer
    CollapsedRun between;     // the part between the trains
    CollapsedRun above;       // the part above the trains
    Surface belowTrain2;      // below train 2 where train 1 is not: below, then between
    CollapsedRun aboveTrain1; // above train 1 where train 2 is not: between, then above
    Surface withoutTrains;    // where no train is: below, between, above
};

// The still parts of the frame `key` describes.
StillScene makeStillScene(const StationModel& model, const SceneSurfaces& surfaces,
                          const FrameKey& key);

// Clears and composes `area` of the back buffer from the still parts and the trains: the same
// pixels as the main loop's clear and composeSceneArea, as long as the frame differs from
// still.frame in its trains only.
void composeOverStillScene(const StillScene& still, const StationModel& model,
                           SceneSurfaces& surfaces, const PixelRect& area);
