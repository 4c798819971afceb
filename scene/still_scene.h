#pragma once

#include "platform/pixel_rect.h"
#include "platform/surface.h"
#include "scene/frame_key.h"

#include <utility>
#include <vector>

struct SceneSurfaces;

// Transfers that only AND, XOR or copy work on each bit alone, so a run of them drawn over any
// pixel x gives (x & keep) ^ flip, with flip what the run makes of all zeros and keep that
// XOR what it makes of all ones.
struct CollapsedRun {
    Surface keep;
    Surface flip;
    // For each row, the column ranges [first, second) in which the run changes anything;
    // elsewhere it leaves every pixel as it is.
    std::vector<std::vector<std::pair<int, int>>> changing;
};

// The parts of a frame that never change while a station runs, drawn once: the scene pictures
// and their places stay as the start-up left them, and only the trains move. Surfaces from the
// back buffer's corner as far as the area `frame` names.
struct StillScene {
    FrameKey frame;           // the frame they were drawn for; only its trains may change
    Surface below;            // below train 1, over the cleared back buffer
    CollapsedRun aboveTrain1; // above train 1 where train 2 is not
    Surface belowTrain2;      // below train 2 where train 1 is not
    CollapsedRun aboveTrain2; // above train 2
    Surface withoutTrains;    // where no train is
};

// The still parts of the frame `key` describes.
StillScene makeStillScene(const StationModel& model, const SceneSurfaces& surfaces,
                          const FrameKey& key);

// Clears and composes `area` of the back buffer from the still parts and the trains: the same
// pixels as the main loop's clear and composeSceneArea, as long as the frame differs from
// still.frame in its trains only. Where both trains lie it is composeSceneArea.
void composeOverStillScene(const StillScene& still, const StationModel& model,
                           SceneSurfaces& surfaces, const PixelRect& area);
