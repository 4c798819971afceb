#include "platform/drive.h"
#include "platform/sdl_sound.h"
#include "window/quorral2.h"

#include <QApplication>
#include <QElapsedTimer>
#include <benchmark/benchmark.h>

#include <ctime>
#include <fstream>
#include <optional>
#include <string>

namespace {

double processSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// The resident memory of the process in megabytes, from /proc/self/status.
double residentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

// The time of day from `start` on, at the pace of the computer's clock: a chosen moment of
// the timetable, running as a real one.
class ClockFrom : public WallClock {
public:
    explicit ClockFrom(const ClockReading& start) : start_(start) { elapsed_.start(); }
    ClockReading now() const override {
        FixedWallClock clock(start_);
        clock.advanceSeconds(int(elapsed_.elapsed() / 1000));
        return clock.now();
    }

private:
    ClockReading start_;
    QElapsedTimer elapsed_;
};

void processEventsFor(int ms) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// What the trains do while a benchmark measures: it fails when they do otherwise, as when the
// demo timetable has changed.
enum class Trains { Any, Still, BothRunning };

// The demo station くおらる中央 running in its main window on the computer's tick counter:
// the paced loop, the clock tick and the repaints, for `roundMs` a round after `settleMs`.
// `core_percent` is the processor time of the whole program as a share of one core;
// `resident_mb` its resident memory with the station loaded.
void measureRunningStation(benchmark::State& state, const WallClock& clock, int settleMs,
                           int roundMs, Trains trains) {
    const Drive drive = Drive::programDrive();
    const SystemTickCounter ticks;
    SdlSoundSystem sound;
    Quorral2 window({drive, clock, ticks, sound}, [] {});
    window.loadStation("くおらる中央.CSV");
    processEventsFor(settleMs);

    double busy = 0;
    double wall = 0;
    long passes = 0;
    const std::optional<FrameKey> frameBefore = window.station().surfaces().composed;
    for (auto _ : state) {
        const long passesBefore = window.loopDriver().passesMade();
        const double before = processSeconds();
        QElapsedTimer timer;
        timer.start();
        processEventsFor(roundMs);
        busy += processSeconds() - before;
        wall += double(timer.nsecsElapsed()) / 1e9;
        passes += window.loopDriver().passesMade() - passesBefore;
    }
    const std::optional<FrameKey> frameAfter = window.station().surfaces().composed;
    const auto moved = [&](int i) {
        return frameBefore && frameAfter &&
               frameBefore->trains[i].place != frameAfter->trains[i].place;
    };
    if (trains == Trains::Still && frameBefore != frameAfter)
        state.SkipWithError("the scene changed: a train moved or took a picture");
    if (trains == Trains::BothRunning && !(moved(0) && moved(1)))
        state.SkipWithError("the trains of both boards did not run");
    state.counters["core_percent"] = 100.0 * busy / wall;
    state.counters["passes_per_second"] = double(passes) / wall;
    state.counters["resident_mb"] = residentMegabytes();
}

// At whatever time of day it is run: five rounds of two seconds.
void BM_RunningStationProcessorUse(benchmark::State& state) {
    const SystemWallClock clock;
    measureRunningStation(state, clock, 0, 2000, Trains::Any);
}
BENCHMARK(BM_RunningStationProcessorUse)->Iterations(5)->Unit(benchmark::kSecond);

// In the longest pause of the morning between trains, from half a second after a start at
// 06:54:00, once the first pass has composed the scene: no train moves and no picture is
// loaded. Three rounds of ten seconds.
void BM_StillStationProcessorUse(benchmark::State& state) {
    const ClockFrom clock(ClockReading{6, 54, 0, 2024, 1, 8, 2});
    measureRunningStation(state, clock, 500, 10000, Trains::Still);
}
BENCHMARK(BM_StillStationProcessorUse)->Iterations(3)->Unit(benchmark::kSecond);

// From 10:10:00 to 10:10:20, while the trains of both boards run in side by side: the
// station starts at 10:09:58, so that both trains take their pictures first.
void BM_ArrivingTrainsProcessorUse(benchmark::State& state) {
    const ClockFrom clock(ClockReading{10, 9, 58, 2024, 1, 8, 2});
    measureRunningStation(state, clock, 2000, 20000, Trains::BothRunning);
}
BENCHMARK(BM_ArrivingTrainsProcessorUse)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
