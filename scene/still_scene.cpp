/*
 * Draws the parts of a frame that do not move once, then composes each changed area from them and
 * the trains. makeStillScene draws plain surfaces and two collapsed runs for a frame key;
 * composeOverStillScene cuts the area into pieces by the trains' columns and fills each piece by
 * the path that fits which trains cover it.
 */
#include "scene/still_scene.h"

#include "platform/blockwise.h"
#include "scene/compositor.h"
#include "scene/scene_setup.h"
#include "scene/scene_surfaces.h"
#include "scene/sprite_places.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <initializer_list>

namespace {

// The still parts `parts` drawn in their order onto `onto` inside `area`.
void composeParts(const StationModel& model, const SceneSurfaces& surfaces,
                  std::initializer_list<StillPart> parts, Surface& onto, const PixelRect& area) {
    for (const StillPart part : parts)
        composeStillPart(model, surfaces, part, onto, area);
}

// Draws the parts once over all zeros and once over all ones; flip is the zeros result and keep
// the XOR of both, so for transfers acting on each bit alone a bit goes from 0 to flip and from 1
// to keep ^ flip.
CollapsedRun collapse(const StationModel& model, const SceneSurfaces& surfaces,
                      std::initializer_list<StillPart> parts, const PixelRect& area) {
    // Both start at the buffer's corner; outside area they stay all zeros and all ones, which
    // gives keep all ones and flip zero there.
    Surface zeros(area.right, area.bottom, 0);
    Surface ones(area.right, area.bottom, ~std::uint32_t(0));
    composeParts(model, surfaces, parts, zeros, area);
    composeParts(model, surfaces, parts, ones, area);
    for (std::size_t i = 0; i < ones.pixels.size(); ++i)
        ones.pixels[i] ^= zeros.pixels[i];
    CollapsedRun run{std::move(ones), std::move(zeros), {}};
    run.changing.resize(std::size_t(area.bottom));
    for (int y = area.top; y < area.bottom; ++y) {
        const auto changes = [&](int x) {
            // A pixel counts as changed unless keep is all ones and flip zero, where the run
            // leaves it alone.
            return run.keep.at(x, y) != ~std::uint32_t(0) || run.flip.at(x, y) != 0;
        };
        for (int x = area.left; x < area.right;) {
            if (!changes(x)) {
                ++x;
                continue;
            }
            const int first = x;
            while (x < area.right && changes(x))
                ++x;
            // Changes at columns 5 to 9 and 12 give the ranges [5, 10) and [12, 13).
            run.changing[std::size_t(y)].push_back({first, x});
        }
    }
    return run;
}

void copyArea(Surface& dst, const Surface& src, const PixelRect& area) {
    const std::size_t bytes = std::size_t(area.right - area.left) * sizeof(std::uint32_t);
    for (int y = area.top; y < area.bottom; ++y)
        std::memcpy(&dst.at(area.left, y), &src.pixels[std::size_t(y) * src.width + area.left],
                    bytes);
}

// The rows are captured by value, so that the compiler still knows that they do not overlap.
void drawRunRow(std::uint32_t* __restrict d, const std::uint32_t* __restrict keep,
                const std::uint32_t* __restrict flip, std::int64_t n) {
    blockwise(n, [d, keep, flip](std::int64_t i) { d[i] = (d[i] & keep[i]) ^ flip[i]; });
}

void drawRun(Surface& dst, const CollapsedRun& run, const PixelRect& area) {
    for (int y = area.top; y < area.bottom; ++y) {
        // Only ranges where the run changes something are visited, each clipped to area.
        for (const auto& [first, last] : run.changing[std::size_t(y)]) {
            const int left = std::max(first, area.left);
            const int right = std::min(last, area.right);
            if (left >= right)
                continue;
            const std::size_t at = std::size_t(y) * run.keep.width + left;
            drawRunRow(&dst.at(left, y), &run.keep.pixels[at], &run.flip.pixels[at], right - left);
        }
    }
}

// One piece of the frame that each train covers wholly or not at all.
void composePiece(const StillScene& still, const StationModel& model, SceneSurfaces& surfaces,
                  const PixelRect& piece, bool train1, bool train2) {
    // Where both trains lie no surface drawn in advance fits, so the piece is cleared and composed
    // from scratch.
    Surface& back = surfaces.picture1[0];
    if (train1 && train2) {
        back.fill(piece, toPixel(kBackBufferColour));
        composeSceneArea(model, surfaces, piece);
    } else if (train1) {
        copyArea(back, still.below, piece);
        drawTrain(model, surfaces, 1, back, piece);
        // aboveTrain1 is the between and above parts collapsed without train 2, which is right
        // here only because train 2 does not reach this piece.
        drawRun(back, still.aboveTrain1, piece);
    } else if (train2) {
        copyArea(back, still.belowTrain2, piece);
        drawTrain(model, surfaces, 2, back, piece);
        drawRun(back, still.aboveTrain2, piece);
    } else {
        copyArea(back, still.withoutTrains, piece);
    }
}

} // namespace

StillScene makeStillScene(const StationModel& model, const SceneSurfaces& surfaces,
                          const FrameKey& key) {
    using enum StillPart;
    const PixelRect& area = key.area;
    StillScene still;
    still.frame = key;
    still.below = Surface(area.right, area.bottom, toPixel(kBackBufferColour));
    composeParts(model, surfaces, {BelowTrains}, still.below, area);
    still.aboveTrain1 = collapse(model, surfaces, {BetweenTrains, AboveTrains}, area);
    // Each surface starts as a copy of the one before, so the plain surfaces get each still part
    // drawn only once.
    still.belowTrain2 = still.below;
    composeParts(model, surfaces, {BetweenTrains}, still.belowTrain2, area);
    still.aboveTrain2 = collapse(model, surfaces, {AboveTrains}, area);
    still.withoutTrains = still.belowTrain2;
    composeParts(model, surfaces, {AboveTrains}, still.withoutTrains, area);
    return still;
}

void composeOverStillScene(const StillScene& still, const StationModel& model,
                           SceneSurfaces& surfaces, const PixelRect& area) {
    // Band after band of rows, so that the band stays in the cache; each band in pieces of
    // columns that each train covers wholly or not at all.
    constexpr int kBandRows = 4;
    const PixelRect inside = intersection(area, still.frame.area);
    if (inside.empty())
        return;
    const std::optional<SpritePlace> train1 = trainPlace(model, 1);
    const std::optional<SpritePlace> train2 = trainPlace(model, 2);
    for (int top = inside.top; top < inside.bottom; top += kBandRows) {
        const PixelRect band{inside.left, top, inside.right,
                             std::min(inside.bottom, top + kBandRows)};
        const PixelRect covered1 = coveredPart(train1, band);
        const PixelRect covered2 = coveredPart(train2, band);
        std::array<int, 6> cuts = {band.left,      band.right,    covered1.left,
                                   covered1.right, covered2.left, covered2.right};
        // An empty covered part puts both its cuts at band.left, where they make only zero-width
        // pieces that are skipped.
        if (covered1.empty())
            cuts[2] = cuts[3] = band.left;
        if (covered2.empty())
            cuts[4] = cuts[5] = band.left;
        // Band 0..1600 with train 1 at 100..300 and train 2 at 250..500 gives pieces without
        // trains, train 1, both, train 2, then 500..1600 without trains.
        std::sort(cuts.begin(), cuts.end());
        for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
            const int left = cuts[i];
            const int right = cuts[i + 1];
            if (left == right)
                continue;
            // Every edge of a covered part is a cut, so a piece lies wholly inside or outside each
            // train's columns; a train reaching only some rows of the band still counts, and on
            // its other rows its path gives the no-train pixels.
            const auto covers = [&](const PixelRect& c) {
                return !c.empty() && c.left <= left && right <= c.right;
            };
            composePiece(still, model, surfaces, {left, band.top, right, band.bottom},
                         covers(covered1), covers(covered2));
        }
    }
}
