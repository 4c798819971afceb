#include "bench/scene_view_size.h"
#include "core/clock_face.h"
#include "platform/drive.h"
#include "platform/sdl_sound.h"
#include "window/station.h"

#include <benchmark/benchmark.h>

namespace {

// One whole pass of the main loop on a demo station, the composition of the frame included:
// both picks and runners (with the train-picture loads and sound plays of their seconds),
// both latches, the gated group on its 100-ms grid and the composition into the back buffer.
// The clock moves on a second every 100 passes through the busy hours from 07:00, as the
// clock tick would move it. The frames of a 60-frame screen compose what changed since the last
// frame in the columns the scene view shows. `composeWhole`: every pass clears and composes all
// 1600 columns, as each pass did before it composed only what changed, and only with a frame.
void measurePass(benchmark::State& state, bool composeWhole) {
    const Drive drive = Drive::programDrive();
    FixedWallClock clock(ClockReading{7, 0, 0, 2024, 1, 8, 2});
    ManualTickCounter ticks(1000);
    SdlSoundSystem sound;
    Station station({drive, clock, ticks, sound});
    station.startUp("くおらる中央.CSV", kSceneHeight,
                    composeWhole ? kBackBufferWidth : kSceneWidth);
    station.enterMainLoop(composeWhole ? 100 : kFramesPerSecond); // 100: a frame on every pass
    int pass = 0;
    for (auto _ : state) {
        if (++pass % 100 == 0) {
            clock.advanceSeconds(1);
            tickClock(station.model(), clock.now());
        }
        ticks.advance(10);
        if (composeWhole)
            station.surfaces().composed.reset();
        station.pass();
    }
    benchmark::DoNotOptimize(station.surfaces().picture1[0].pixels.data());
}

void BM_PassWithComposition(benchmark::State& state) {
    measurePass(state, true);
}
BENCHMARK(BM_PassWithComposition)->Unit(benchmark::kMicrosecond);

void BM_PassComposingWhatChanged(benchmark::State& state) {
    measurePass(state, false);
}
BENCHMARK(BM_PassComposingWhatChanged)->Unit(benchmark::kMicrosecond);

} // namespace
