#include "scene/compositor.h"

#include "scene/scene_setup.h"
#include "scene/sprite_places.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

namespace {

struct Transfer {
    int dx, dy, w, h;
    const Surface* src;
    int sx, sy;
    RasterOp op;
};

// A copy writes every pixel of the band when both its rectangle and its source picture reach
// over the whole band.
bool coversBand(const Transfer& t, const PixelRect& band) {
    const std::int64_t left = std::int64_t(t.sx) - t.dx;   // source column of buffer column 0
    const std::int64_t topRow = std::int64_t(t.sy) - t.dy; // source row of buffer row 0
    return t.op == RasterOp::SrcCopy && t.dx <= band.left && t.dy <= band.top &&
           std::int64_t(t.dx) + t.w >= band.right && std::int64_t(t.dy) + t.h >= band.bottom &&
           left + band.left >= 0 && left + band.right <= t.src->width && topRow + band.top >= 0 &&
           topRow + band.bottom <= t.src->height;
}

// The transfers of one frame onto the back buffer, in their order.
class TransferList {
public:
    void add(const Transfer& t) { list_[size_++] = t; }

    // A masked sprite: its mask half ANDed, then its picture half XORed.
    void addMasked(const SpritePlace& p, const Surface& sprite) {
        add({p.x, p.y, p.width, p.height, &sprite, p.width, 0, RasterOp::SrcAnd});
        add({p.x, p.y, p.width, p.height, &sprite, 0, 0, RasterOp::SrcInvert});
    }

    // Draws band after band of rows, each with every transfer in order: every pixel sees the
    // same transfers in the same order as when each transfer covered the frame whole, while
    // the band being drawn stays in the cache. A band starts at the last copy that covers it
    // whole, since what lies below that copy does not show.
    void drawOnto(Surface& back, const PixelRect& area) const {
        constexpr int kBandRows = 4;
        const PixelRect inside = intersection(area, {0, 0, back.width, back.height});
        if (inside.empty())
            return;
        for (int top = inside.top; top < inside.bottom; top += kBandRows) {
            const PixelRect band{inside.left, top, inside.right,
                                 std::min(inside.bottom, top + kBandRows)};
            int first = size_ - 1;
            while (first > 0 && !coversBand(list_[first], band))
                --first;
            for (int i = first; i < size_; ++i) {
                const Transfer& t = list_[i];
                blitClipped(back, band, t.dx, t.dy, t.w, t.h, *t.src, t.sx, t.sy, t.op);
            }
        }
    }

private:
    std::array<Transfer, 16> list_{};
    int size_ = 0;
};

void addLayer(TransferList& list, const StationModel& model, const SceneSurfaces& surfaces, int n) {
    list.addMasked(layerPlace(model, n), surfaces.picture1[layerSurface(n)]);
}

void addTrain(TransferList& list, const StationModel& model, const SceneSurfaces& surfaces, int t) {
    if (const std::optional<SpritePlace> place = trainPlace(model, t))
        list.addMasked(*place, trainSprite(surfaces, t));
}

void addStillPart(TransferList& list, const StationModel& model, const SceneSurfaces& surfaces,
                  StillPart part) {
    const Surface& back = surfaces.picture1[0];
    switch (part) {
    case StillPart::BelowTrains:
        list.add({0, 0, back.width, back.height, &surfaces.picture1[2], 0, 0, RasterOp::SrcCopy});
        addLayer(list, model, surfaces, 1);
        break;
    case StillPart::BetweenTrains:
        addLayer(list, model, surfaces, 2);
        break;
    case StillPart::AboveTrains:
        addLayer(list, model, surfaces, 3);
        list.add({model.scene.overlayX, model.scene.overlayY, back.width, back.height,
                  &surfaces.picture1[1], 0, 0, RasterOp::SrcCopy});
        addLayer(list, model, surfaces, 5);
        addLayer(list, model, surfaces, 4);
        break;
    }
}

} // namespace

void composeScene(const StationModel& model, SceneSurfaces& surfaces) {
    const Surface& back = surfaces.picture1[0];
    composeSceneArea(model, surfaces, {0, 0, back.width, back.height});
}

void composeSceneArea(const StationModel& model, SceneSurfaces& surfaces, const PixelRect& area) {
    TransferList list;
    addStillPart(list, model, surfaces, StillPart::BelowTrains);
    addTrain(list, model, surfaces, 1);
    addStillPart(list, model, surfaces, StillPart::BetweenTrains);
    addTrain(list, model, surfaces, 2);
    addStillPart(list, model, surfaces, StillPart::AboveTrains);
    list.drawOnto(surfaces.picture1[0], area);
}

void composeStillPart(const StationModel& model, const SceneSurfaces& surfaces, StillPart part,
                      Surface& onto, const PixelRect& area) {
    TransferList list;
    addStillPart(list, model, surfaces, part);
    list.drawOnto(onto, area);
}

void drawTrain(const StationModel& model, const SceneSurfaces& surfaces, int t, Surface& onto,
               const PixelRect& area) {
    TransferList list;
    addTrain(list, model, surfaces, t);
    list.drawOnto(onto, area);
}
