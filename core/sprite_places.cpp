#include "core/sprite_places.h"

#include <cmath>
#include <limits>

namespace {

// The pixel a coordinate is drawn at: nearest, a half to the even neighbour (the default
// rounding mode), held within int; nothing for a coordinate that is not a number.
std::optional<int> drawnPixel(double v) {
    if (std::isnan(v))
        return std::nullopt;
    const double r = std::nearbyint(v);
    if (r <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    if (r >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    return int(r);
}

} // namespace

SpritePlace layerPlace(const StationModel& model, int n) {
    const SceneLayer& layer = model.scene.layers[n];
    return {layer.x, layer.y, layer.width, layer.height};
}

std::optional<SpritePlace> trainPlace(const StationModel& model, int t) {
    const TimetableState& state = model.timetable(t).state;
    if (state.currentSlot < 1 || state.currentSlot > kSlots)
        return std::nullopt;
    const int k = state.slotTypeIndex[state.currentSlot];
    if (k < 0 || k >= kTrainTypes) // no record holds the slot's type id: no train
        return std::nullopt;
    const TrainType& type = model.timetable(t).trainTypes[k];
    const std::optional<int> x = drawnPixel(type.spriteX);
    const std::optional<int> y = drawnPixel(type.spriteY);
    if (!x || !y)
        return std::nullopt;
    return SpritePlace{*x, *y, type.spriteWidth, type.spriteHeight};
}
