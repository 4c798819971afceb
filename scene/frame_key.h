#pragma once

#include "core/station_model.h"
#include "platform/pixel_rect.h"
#include "scene/sprite_places.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

struct SceneSurfaces;

// What a train adds to a frame: its current slot and that slot's type index, where it is drawn
// and which picture its sprite surface holds.
struct TrainKey {
    int slot = 0;
    int typeIndex = 0;
    std::optional<SpritePlace> place;
    std::uint64_t picture = 0;

    bool operator==(const TrainKey&) const = default;
};

// Everything a composed frame is made of besides the scene pictures, which stay as they are
// from one start-up to the next: two frames with equal keys are equal pixel for pixel.
struct FrameKey {
    PixelRect area; // the part of the back buffer that is composed
    int overlayX = 0;
    int overlayY = 0;
    std::array<SpritePlace, kSceneLayers + 1> layers{}; // 1..5
    std::array<TrainKey, 2> trains{};                   // timetables 1 and 2

    bool operator==(const FrameKey&) const = default;
};

FrameKey frameKey(const StationModel& model, const SceneSurfaces& surfaces, const PixelRect& area);

// Whether two frames differ in their trains at the most.
bool differInTrainsOnly(const FrameKey& a, const FrameKey& b);

// The parts of now.area that may differ between the frame `before` describes and the frame
// `now` describes: nothing when they are the same; when only trains changed, for each such
// train the rectangle around where it was drawn and where it is drawn; otherwise, and when no
// frame was composed before, the whole area.
std::vector<PixelRect> changedAreas(const std::optional<FrameKey>& before, const FrameKey& now);
