/*
 * Draws the still parts of a frame once and rebuilds later frames from them around the two trains.
 * makeStillScene composes the parts below, between and above the trains, the upper two as
 * keep/flip runs, plus their mixes for one train or none. composeOverStillScene splits the area
 * into row bands and column pieces, and composePiece draws each piece in the order below, train 1,
 * between, train 2, above.
 */
#include "core/still_scene.h"

#include "core/compositor.h"
#include "core/scene_setup.h"
#include "core/scene_surfaces.h"
#include "core/sprite_places.h"
#include "platform/blockwise.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace {

// A part that copies source bit s gives s over 0 and over 1, so keep 0 and flip s. One that XORs s
// gives s and not s, so keep 1 and flip s. A pixel the part leaves alone gets keep all ones and
// flip 0.
CollapsedRun collapse(const StationModel& model, const SceneSurfaces& surfaces, StillPart part,
                      const PixelRect& area) {
    const Surface& back = surfaces.picture1[0];
    Surface zeros(back.width, back.height, 0);
    Surface ones(back.width, back.height, ~std::uint32_t(0));
    composeStillPart(model, surfaces, part, zeros, area);
    composeStillPart(model, surfaces, part, ones, area);
    for (std::size_t i = 0; i < ones.pixels.size(); ++i)
        ones.pixels[i] ^= zeros.pixels[i];
    return {std::move(ones), std::move(zeros)};
}

// `first`, then `then`, as one run.
CollapsedRun chain(const CollapsedRun& first, const CollapsedRun& then) {
    // Drawing first, then then, over x gives ((x & k1) ^ f1) & k2 ^ f2. AND distributes over XOR,
    // so that is x & (k1 & k2) ^ ((f1 & k2) ^ f2).
    CollapsedRun run = first;
    for (std::size_t i = 0; i < run.keep.pixels.size(); ++i) {
        run.keep.pixels[i] &= then.keep.pixels[i];
        run.flip.pixels[i] = (run.flip.pixels[i] & then.keep.pixels[i]) ^ then.flip.pixels[i];
    }
    return run;
}

// The area must lie inside both surfaces, and the rows of src step by src's own width.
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
        const std::size_t first = std::size_t(y) * dst.width + area.left;
        drawRunRow(&dst.pixels[first], &run.keep.pixels[first], &run.flip.pixels[first],
                   area.right - area.left);
    }
}

// One piece of the frame, with or without each train: where a train draws nothing, the part
// it lies in collapses with the next.
void composePiece(const StillScene& still, const StationModel& model, SceneSurfaces& surfaces,
                  const PixelRect& piece, bool train1, bool train2) {
    Surface& back = surfaces.picture1[0];
    if (!train1 && !train2) {
        copyArea(back, still.withoutTrains, piece);
        return;
    }
    // With train 1 the piece starts from the part below the trains; with train 2 alone it starts
    // from belowTrain2, in which between is already drawn.
    copyArea(back, train1 ? still.below : still.belowTrain2, piece);
    if (train1)
        drawTrain(model, surfaces, 1, back, piece);
    if (train1 && train2)
        drawRun(back, still.between, piece);
    if (train2)
        drawTrain(model, surfaces, 2, back, piece);
    // Above train 2 only the above part is left; above train 1 alone, aboveTrain1 draws between
    // and above in one pass.
    drawRun(back, train2 ? still.above : still.aboveTrain1, piece);
}

} // namespace

StillScene makeStillScene(const StationModel& model, const SceneSurfaces& surfaces,
                          const FrameKey& key) {
    const Surface& back = surfaces.picture1[0];
    StillScene still;
    still.frame = key;
    // Below starts from the clear colour, as the back buffer does before the main loop composes
    // it.
    still.below = Surface(back.width, back.height, toPixel(kBackBufferColour));
    composeStillPart(model, surfaces, StillPart::BelowTrains, still.below, key.area);
    still.between = collapse(model, surfaces, StillPart::BetweenTrains, key.area);
    still.above = collapse(model, surfaces, StillPart::AboveTrains, key.area);
    still.belowTrain2 = still.below;
    drawRun(still.belowTrain2, still.between, key.area);
    still.aboveTrain1 = chain(still.between, still.above);
    still.withoutTrains = still.belowTrain2;
    drawRun(still.withoutTrains, still.above, key.area);
    return still;
}

void composeOverStillScene(const StillScene& still, const StationModel& model,
                           SceneSurfaces& surfaces, const PixelRect& area) {
    // Band after band of rows, so that the band stays in the cache; each band in pieces of
    // columns that each train covers wholly or not at all.
    constexpr int kBandRows = 4;
    const Surface& back = surfaces.picture1[0];
    // Only the part of the area that lies on the back buffer is drawn; an area wholly off it draws
    // nothing.
    const PixelRect inside = intersection(area, {0, 0, back.width, back.height});
    if (inside.empty())
        return;
    const std::optional<SpritePlace> train1 = trainPlace(model, 1);
    const std::optional<SpritePlace> train2 = trainPlace(model, 2);
    for (int top = inside.top; top < inside.bottom; top += kBandRows) {
        const PixelRect band{inside.left, top, inside.right,
                             std::min(inside.bottom, top + kBandRows)};
        const PixelRect covered1 = coveredPart(train1, band);
        const PixelRect covered2 = coveredPart(train2, band);
        // The cuts are the band's ends and the ends of each train's covered span, so no piece
        // between neighbouring cuts lies partly inside a span. An empty span's ends move to
        // band.left and only make pieces of no width.
        std::array<int, 6> cuts = {band.left,      band.right,    covered1.left,
                                   covered1.right, covered2.left, covered2.right};
        if (covered1.empty())
            cuts[2] = cuts[3] = band.left;
        if (covered2.empty())
            cuts[4] = cuts[5] = band.left;
        // For example, a band 0..100 with train 1 covering 20..50 and no train 2 sorts to 0, 0, 0,
        // 20, 50, 100. That gives the piece 20..50 with train 1, and 0..20 and 50..100 without.
        std::sort(cuts.begin(), cuts.end());
        for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
            const int left = cuts[i];
            const int right = cuts[i + 1];
            if (left == right)
                continue;
            const auto covers = [&](const PixelRect& c) {
                return !c.empty() && c.left <= left && right <= c.right;
            };
            composePiece(still, model, surfaces, {left, band.top, right, band.bottom},
                         covers(covered1), covers(covered2));
        }
    }
}
