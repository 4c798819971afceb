#include "core/compositor.h"

#include "core/scene_setup.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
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
bool coversBand(const Transfer& t, int width, int top, int bottom) {
    const std::int64_t left = std::int64_t(t.sx) - t.dx;   // source column of buffer column 0
    const std::int64_t topRow = std::int64_t(t.sy) - t.dy; // source row of buffer row 0
    return t.op == RasterOp::SrcCopy && t.dx <= 0 && t.dy <= top &&
           std::int64_t(t.dx) + t.w >= width && std::int64_t(t.dy) + t.h >= bottom && left >= 0 &&
           left + width <= t.src->width && topRow + top >= 0 && topRow + bottom <= t.src->height;
}

// The transfers of one frame onto the back buffer, in their order.
class TransferList {
public:
    void add(const Transfer& t) { list_[size_++] = t; }

    // A masked sprite: its mask half ANDed, then its picture half XORed.
    void addMasked(int x, int y, int w, int h, const Surface& sprite) {
        add({x, y, w, h, &sprite, w, 0, RasterOp::SrcAnd});
        add({x, y, w, h, &sprite, 0, 0, RasterOp::SrcInvert});
    }

    // Draws band after band of rows, each with every transfer in order: every pixel sees the
    // same transfers in the same order as when each transfer covered the frame whole, while
    // the band being drawn stays in the cache. A band starts at the last copy that covers it
    // whole, since what lies below that copy does not show.
    void drawOnto(Surface& back) const {
        constexpr int kBandRows = 4;
        for (int top = 0; top < back.height; top += kBandRows) {
            const int bottom = std::min(back.height, top + kBandRows);
            int first = size_ - 1;
            while (first > 0 && !coversBand(list_[first], back.width, top, bottom))
                --first;
            for (int i = first; i < size_; ++i) {
                const Transfer& t = list_[i];
                blitClipped(back, {0, top, back.width, bottom}, t.dx, t.dy, t.w, t.h, *t.src, t.sx,
                            t.sy, t.op);
            }
        }
    }

private:
    std::array<Transfer, 16> list_{};
    int size_ = 0;
};

void addLayer(TransferList& list, const StationModel& model, const SceneSurfaces& surfaces, int n) {
    const SceneLayer& layer = model.scene.layers[n];
    list.addMasked(layer.x, layer.y, layer.width, layer.height, surfaces.picture1[layerSurface(n)]);
}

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

void addTrain(TransferList& list, const StationModel& model, const SceneSurfaces& surfaces, int t) {
    const TimetableState& state = model.timetable(t).state;
    if (state.currentSlot < 1 || state.currentSlot > kSlots)
        return;
    const int k = state.slotTypeIndex[state.currentSlot];
    if (k < 0 || k >= kTrainTypes) // no record holds the slot's type id: no train
        return;
    const TrainType& type = model.timetable(t).trainTypes[k];
    const std::optional<int> x = drawnPixel(type.spriteX);
    const std::optional<int> y = drawnPixel(type.spriteY);
    if (!x || !y)
        return;
    list.addMasked(*x, *y, type.spriteWidth, type.spriteHeight, surfaces.picture1[t == 1 ? 6 : 7]);
}

} // namespace

void composeScene(const StationModel& model, SceneSurfaces& surfaces) {
    Surface& back = surfaces.picture1[0];
    const int w = back.width;
    const int h = back.height;
    TransferList list;
    list.add({0, 0, w, h, &surfaces.picture1[2], 0, 0, RasterOp::SrcCopy});
    addLayer(list, model, surfaces, 1);
    addTrain(list, model, surfaces, 1);
    addLayer(list, model, surfaces, 2);
    addTrain(list, model, surfaces, 2);
    addLayer(list, model, surfaces, 3);
    list.add({model.scene.overlayX, model.scene.overlayY, w, h, &surfaces.picture1[1], 0, 0,
              RasterOp::SrcCopy});
    addLayer(list, model, surfaces, 5);
    addLayer(list, model, surfaces, 4);
    list.drawOnto(back);
}
