#include "scene/sprite_places.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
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

PixelRect coveredPart(const std::optional<SpritePlace>& place, const PixelRect& area) {
    if (!place || place->width <= 0 || place->height <= 0)
        return {};
    // Held to the area in 64 bits: a place may lie as far out as int reaches.
    const auto held = [](std::int64_t v, int low, int high) {
        return int(std::clamp<std::int64_t>(v, low, high));
    };
    return {held(place->x, area.left, area.right), held(place->y, area.top, area.bottom),
            held(std::int64_t(place->x) + place->width, area.left, area.right),
            held(std::int64_t(place->y) + place->height, area.top, area.bottom)};
}
