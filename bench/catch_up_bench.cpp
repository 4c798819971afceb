#include "bench/scene_view_size.h"
#include "core/clock_face.h"
#include "platform/drive.h"
#include "platform/sdl_sound.h"
#include "window/station.h"

#include <benchmark/benchmark.h>

namespace {

// A pass that finds that seconds went by since the one before it, on a demo station from
// 07:00: the clock jumps on by 61 seconds before every pass, so each pass first brings the
// station up to its second (boards recoloured, trains placed, pictures from the station's
// picture cache) and then runs and composes the columns the scene view shows: every pass is
// a frame of the screen here.
void BM_PassAfterMissedSeconds(benchmark::State& state) {
    const Drive drive = Drive::programDrive();
    FixedWallClock clock(ClockReading{7, 0, 0, 2024, 1, 8, 2});
    ManualTickCounter ticks(1000);
    SdlSoundSystem sound;
    Station station({drive, clock, ticks, sound});
    station.startUp("くおらる中央.CSV", kSceneHeight, kSceneWidth);
    station.enterMainLoop(100);
    for (auto _ : state) {
        clock.advanceSeconds(61);
        tickClock(station.model(), clock.now());
        ticks.advance(10);
        station.pass();
    }
    benchmark::DoNotOptimize(station.surfaces().picture1[0].pixels.data());
}
BENCHMARK(BM_PassAfterMissedSeconds)->Unit(benchmark::kMicrosecond);

} // namespace
