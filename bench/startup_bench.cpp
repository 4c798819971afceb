#include "platform/drive.h"
#include "platform/sdl_sound.h"
#include "window/quorral2.h"
#include "window/station.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// The demo stations that the build writes on the program's drive, by file name.
std::vector<std::string> demoStations(const Drive& drive) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(drive.folder(folders::stations)))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

struct System {
    Drive drive = Drive::programDrive();
    SystemWallClock clock;
    SystemTickCounter ticks;
    SdlSoundSystem sound;
    StationServices services() { return {drive, clock, ticks, sound}; }
};

// The whole start-up sequence of a demo station on the model, boards and scene: the station
// file, the scene pictures, 120 sounds decoded on the dummy audio driver, the board fills,
// the start-up train and the highlight. The stations alternate, so each start replaces all.
void BM_StartUpSequence(benchmark::State& state) {
    System system;
    const std::vector<std::string> stations = demoStations(system.drive);
    Station station(system.services());
    std::size_t next = 0;
    for (auto _ : state) {
        station.startUp(stations[next], 183);
        next = (next + 1) % stations.size();
    }
}
BENCHMARK(BM_StartUpSequence)->Unit(benchmark::kMillisecond);

// The same in the main window, whose boards, header boxes and scene view follow every
// change, until the window has shown the new station.
void BM_StartUpInTheMainWindow(benchmark::State& state) {
    System system;
    const std::vector<std::string> stations = demoStations(system.drive);
    Quorral2 window(system.services(), [] {});
    std::size_t next = 0;
    for (auto _ : state) {
        window.loadStation(stations[next]);
        QApplication::processEvents();
        next = (next + 1) % stations.size();
    }
}
BENCHMARK(BM_StartUpInTheMainWindow)->Unit(benchmark::kMillisecond);

} // namespace
