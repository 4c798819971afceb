/*
 * Recomposes only the areas of the back buffer whose frame key changed since the last pass, from a
 * still scene kept between passes.
 */
#include "scene/scene_refresh.h"

#include "scene/still_scene.h"

#include <algorithm>

std::vector<PixelRect> refreshScene(const StationModel& model, SceneSurfaces& surfaces,
                                    int columns) {
    Surface& back = surfaces.picture1[0];
    const PixelRect seen{0, 0, std::clamp(columns, 0, back.width), back.height};
    FrameKey key = frameKey(model, surfaces, seen);
    std::vector<PixelRect> changed = changedAreas(surfaces.composed, key);
    // The still scene is rebuilt only when something changed and either none exists or more than
    // trains differ from its frame.
    if (!changed.empty() && !(surfaces.still && differInTrainsOnly(surfaces.still->frame, key)))
        surfaces.still = makeStillScene(model, surfaces, key);
    for (const PixelRect& area : changed)
        composeOverStillScene(*surfaces.still, model, surfaces, area);
    surfaces.composed = std::move(key);
    return changed;
}
