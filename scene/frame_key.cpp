/*
 * Sums up a frame as a FrameKey of the places, overlay offset, slots and picture counts its
 * composition reads, and compares two keys to name the rectangles of the back buffer that may
 * differ: none, each changed train's old and new rectangle, or the whole area.
 */
#include "scene/frame_key.h"

#include "scene/scene_surfaces.h"

#include <algorithm>

namespace {

TrainKey trainKey(const StationModel& model, const SceneSurfaces& surfaces, int t) {
    const TimetableState& state = model.timetable(t).state;
    const int slot = state.currentSlot;
    // A slot outside 1..kSlots is never used to index slotTypeIndex; its type index is stored as
    // -1 instead.
    return {slot, slot >= 1 && slot <= kSlots ? state.slotTypeIndex[slot] : -1,
            trainPlace(model, t), surfaces.trainPicturesGiven[t - 1]};
}

// An empty rectangle adds nothing, so a train that appears or vanishes gives only the rectangle it
// covers.
PixelRect enclosing(const PixelRect& a, const PixelRect& b) {
    if (a.empty())
        return b;
    if (b.empty())
        return a;
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

} // namespace

FrameKey frameKey(const StationModel& model, const SceneSurfaces& surfaces, const PixelRect& area) {
    FrameKey key;
    key.area = area;
    key.overlayX = model.scene.overlayX;
    key.overlayY = model.scene.overlayY;
    for (int n = 1; n <= kSceneLayers; ++n)
        key.layers[n] = layerPlace(model, n);
    for (int t = 1; t <= 2; ++t)
        key.trains[t - 1] = trainKey(model, surfaces, t);
    return key;
}

bool differInTrainsOnly(const FrameKey& a, const FrameKey& b) {
    return a.area == b.area && a.overlayX == b.overlayX && a.overlayY == b.overlayY &&
           a.layers == b.layers;
}

std::vector<PixelRect> changedAreas(const std::optional<FrameKey>& before, const FrameKey& now) {
    if (now.area.empty())
        return {};
    if (!before || !differInTrainsOnly(*before, now))
        return {now.area};
    std::vector<PixelRect> areas;
    for (int i = 0; i < 2; ++i) {
        const TrainKey& was = before->trains[i];
        const TrainKey& is = now.trains[i];
        if (was == is)
            continue;
        // Both places are clipped to now.area: a train 50 wide that moved from x 100 to 110 gives
        // columns 100 to 160.
        const PixelRect changed =
            enclosing(coveredPart(was.place, now.area), coveredPart(is.place, now.area));
        if (!changed.empty())
            areas.push_back(changed);
    }
    return areas;
}
