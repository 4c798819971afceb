#include "core/compositor.h"

#include "core/scene_setup.h"

#include <cmath>
#include <limits>
#include <optional>

namespace {

void drawMasked(Surface& back, int x, int y, int w, int h, const Surface& sprite) {
    blit(back, x, y, w, h, sprite, w, 0, RasterOp::SrcAnd);
    blit(back, x, y, w, h, sprite, 0, 0, RasterOp::SrcInvert);
}

void drawLayer(const StationModel& model, SceneSurfaces& surfaces, int n) {
    const SceneLayer& layer = model.scene.layers[n];
    drawMasked(surfaces.picture1[0], layer.x, layer.y, layer.width, layer.height,
               surfaces.picture1[layerSurface(n)]);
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

void drawTrain(const StationModel& model, SceneSurfaces& surfaces, int t) {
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
    drawMasked(surfaces.picture1[0], *x, *y, type.spriteWidth, type.spriteHeight,
               surfaces.picture1[t == 1 ? 6 : 7]);
}

} // namespace

void composeScene(const StationModel& model, SceneSurfaces& surfaces) {
    Surface& back = surfaces.picture1[0];
    const int w = back.width;
    const int h = back.height;
    blit(back, 0, 0, w, h, surfaces.picture1[2], 0, 0, RasterOp::SrcCopy);
    drawLayer(model, surfaces, 1);
    drawTrain(model, surfaces, 1);
    drawLayer(model, surfaces, 2);
    drawTrain(model, surfaces, 2);
    drawLayer(model, surfaces, 3);
    blit(back, model.scene.overlayX, model.scene.overlayY, w, h, surfaces.picture1[1], 0, 0,
         RasterOp::SrcCopy);
    drawLayer(model, surfaces, 5);
    drawLayer(model, surfaces, 4);
}
