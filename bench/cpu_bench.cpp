#include "platform/drive.h"
#include "platform/sdl_sound.h"
#include "window/quorral2.h"

#include <QApplication>
#include <QElapsedTimer>
#include <benchmark/benchmark.h>

#include <ctime>
#include <fstream>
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

// A demo station running in its main window on the system clock and tick counter for two
// seconds a round, five rounds: the paced loop, the clock tick and the repaints. `core_percent` is
// the processor time of the whole program as a share of one core; `resident_mb` its resident memory
// with the station loaded.
void BM_RunningStationProcessorUse(benchmark::State& state) {
    const Drive drive = Drive::programDrive();
    const SystemWallClock clock;
    const SystemTickCounter ticks;
    SdlSoundSystem sound;
    Quorral2 window({drive, clock, ticks, sound}, [] {});
    window.loadStation("くおらる中央.CSV");
    QApplication::processEvents();

    double busy = 0;
    double wall = 0;
    long passes = 0;
    for (auto _ : state) {
        const long passesBefore = window.loopDriver().passesMade();
        const double before = processSeconds();
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 2000)
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        busy += processSeconds() - before;
        wall += double(timer.nsecsElapsed()) / 1e9;
        passes += window.loopDriver().passesMade() - passesBefore;
    }
    state.counters["core_percent"] = 100.0 * busy / wall;
    state.counters["passes_per_second"] = double(passes) / wall;
    state.counters["resident_mb"] = residentMegabytes();
}
BENCHMARK(BM_RunningStationProcessorUse)->Iterations(5)->Unit(benchmark::kSecond);

} // namespace
