#include "bench/scene_view_size.h"
#include "scene/compositor.h"
#include "scene/scene_setup.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// A masked bitmap of w x h with a mask that lets every other pixel through.
Surface sprite(int w, int h, std::uint32_t colour) {
    Surface s(2 * w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool shows = (x + y) % 2 == 0;
            s.at(x, y) = shows ? colour : 0;
            s.at(w + x, y) = shows ? 0 : 0x00FFFFFF;
        }
    return s;
}

// 17 transfers over a full frame: every layer and both trains as wide as the back buffer.
// The whole frame, or only the columns the scene view shows.
void measureComposition(benchmark::State& state, int columns) {
    auto model = std::make_unique<StationModel>();
    SceneSurfaces surfaces;
    const int w = kBackBufferWidth;
    const int h = kSceneHeight;
    surfaces.picture1[0] = Surface(w, h);
    surfaces.picture1[1] = Surface(w, h, 0x00404040);
    surfaces.picture1[2] = Surface(w, h, 0x00806040);
    model->scene.overlayY = std::int16_t(h - 20);
    for (int n = 1; n <= kSceneLayers; ++n) {
        SceneLayer& layer = model->scene.layers[n];
        layer.width = std::int16_t(w);
        layer.height = std::int16_t(h);
        surfaces.picture1[layerSurface(n)] = sprite(w, h, 0x00102030u * std::uint32_t(n));
    }
    for (int t = 1; t <= 2; ++t) {
        TimetableState& tt = model->timetable(t).state;
        tt.currentSlot = 1;
        tt.slotTypeIndex[1] = 0;
        TrainType& type = model->timetable(t).trainTypes[0];
        type.spriteX = -3.5;
        type.spriteY = 40.5;
        type.spriteWidth = std::int16_t(w);
        type.spriteHeight = 100;
        surfaces.picture1[t == 1 ? 6 : 7] = sprite(w, 100, 0x00A0B0C0);
    }
    for (auto _ : state) {
        composeSceneArea(*model, surfaces, {0, 0, columns, h});
        benchmark::DoNotOptimize(surfaces.picture1[0].pixels.data());
        benchmark::ClobberMemory();
    }
}

void BM_ComposeScene(benchmark::State& state) {
    measureComposition(state, kBackBufferWidth);
}
BENCHMARK(BM_ComposeScene)->Unit(benchmark::kMicrosecond);

void BM_ComposeSceneSeenColumns(benchmark::State& state) {
    measureComposition(state, kSceneWidth);
}
BENCHMARK(BM_ComposeSceneSeenColumns)->Unit(benchmark::kMicrosecond);

} // namespace
