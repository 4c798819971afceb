#pragma once

#include "core/station_model.h"
#include "platform/pixel_rect.h"

#include <optional>

// Where a masked sprite is drawn on the back buffer: the corner and size its transfers receive.
// A width or height of 0 or less draws nothing.
struct SpritePlace {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const SpritePlace&) const = default;
};

// Scene layer n (1..5).
SpritePlace layerPlace(const StationModel& model, int n);

// Timetable t's train: its current slot's type at spriteX, spriteY rounded to the nearest pixel,
// a half to the even one. None when the slot holds no train type or a coordinate is not a
// number: no train is drawn.
std::optional<SpritePlace> trainPlace(const StationModel& model, int t);

// The part of `area` a sprite at `place` covers; empty when there is none.
PixelRect coveredPart(const std::optional<SpritePlace>& place, const PixelRect& area);
