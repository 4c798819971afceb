/*
 * Recomposes only the areas of the visible back buffer that changedAreas finds between the last
 * composed frame's key and this frame's, and returns them.
 */
#include "core/scene_refresh.h"

#include "core/compositor.h"
#include "core/scene_setup.h"

#include <algorithm>

std::vector<PixelRect> refreshScene(const StationModel& model, SceneSurfaces& surfaces,
                                    int columns) {
    Surface& back = surfaces.picture1[0];
    // A columns value of 900 on an 800-wide buffer gives 800, and a negative one gives 0.
    const PixelRect seen{0, 0, std::clamp(columns, 0, back.width), back.height};
    FrameKey key = frameKey(model, surfaces, seen);
    std::vector<PixelRect> changed = changedAreas(surfaces.composed, key);
    for (const PixelRect& area : changed) {
        back.fill(area, toPixel(kBackBufferColour));
        composeSceneArea(model, surfaces, area);
    }
    // Stored after drawing, so the next call compares against this frame.
    surfaces.composed = std::move(key);
    return changed;
}
