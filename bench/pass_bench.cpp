#include "boards/cell_store.h"
#include "core/sound_requests.h"
#include "core/station_file.h"
#include "highlight/board_follow.h"
#include "highlight/imminent_tracker.h"
#include "platform/drive.h"
#include "platform/picture_file.h"
#include "platform/wall_clock.h"
#include "scene/scene_surfaces.h"
#include "trains/arriving_train_pick.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

namespace {

// A demo station running through its busiest hours: the clock moves on by one second every
// 100 passes, from 07:00, so that trains are picked, run, stand and leave while it is
// measured. Pictures come from memory, one shared picture for every file as the picture
// cache gives them: a pass's own work is measured, not the file reads of the seconds that
// load a train picture.
class RunningStation {
public:
    RunningStation() {
        const auto folder = Drive::programDrive().folder(folders::stations);
        std::filesystem::path first;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            if (first.empty() || entry.path() < first)
                first = entry.path();
        }
        readStationFile(model, first);
        fixUpStationData(model);
        for (int t = 1; t <= 2; ++t) {
            model.timetable(t).state.currentSlot = 1;
            model.timetable(t).state.currentRow = 1;
            for (TrainType& type : model.timetable(t).trainTypes)
                type.spriteX = -type.entryDistance;
        }
    }

    // The second of the coming pass.
    void tick(int pass) { model.nowSeconds = 7 * 3600 + pass / 100 % 7200; }

    StationModel model;
    SceneSurfaces surfaces;
    CellStore cells;
    BoardScroll scroll;
    FixedWallClock clock;
    const std::shared_ptr<const Surface> picture = std::make_shared<const Surface>(8, 4);
    TrainContext ctx{model, surfaces, [this](const std::filesystem::path&) { return picture; },
                     clock};
};

void BM_TrainPass(benchmark::State& state) {
    RunningStation station;
    int pass = 0;
    for (auto _ : state) {
        station.tick(pass++);
        beginSoundPass(station.model);
        pickArrivingTrain(station.ctx, 1);
        pickArrivingTrain(station.ctx, 2);
    }
    benchmark::DoNotOptimize(station.model.timetable(1).trainTypes[0].spriteX);
}
BENCHMARK(BM_TrainPass);

// Both picks and runners, both latches with their painters and their boards' follow, and the
// gated group, as if its grid step came on every pass.
void BM_PassWithoutComposition(benchmark::State& state) {
    RunningStation station;
    int pass = 0;
    for (auto _ : state) {
        station.tick(pass++);
        beginSoundPass(station.model);
        for (int t = 1; t <= 2; ++t)
            pickArrivingTrain(station.ctx, t);
        for (int t = 1; t <= 2; ++t)
            latchAndFollow(station.model, station.cells, station.scroll, t);
        for (int t = 1; t <= 2; ++t)
            trackImminentTrains(station.model, station.cells, t);
    }
    benchmark::DoNotOptimize(station.model.timetable(1).trainTypes[0].spriteX);
}
BENCHMARK(BM_PassWithoutComposition);

// A train picture read from its file, as the picture cache does once per file and station
// start, for the widest train of the station.
void BM_TrainPictureLoad(benchmark::State& state) {
    RunningStation station;
    const TrainType* widest = &station.model.timetable(1).trainTypes[0];
    for (const TrainType& type : station.model.timetable(1).trainTypes) {
        if (type.spriteWidth > widest->spriteWidth)
            widest = &type;
    }
    const auto file =
        Drive::resolve(Drive::programDrive().folder(folders::pictures), widest->imageName + ".bmp");
    for (auto _ : state)
        station.surfaces.picture1[6] = loadPicture(file);
    state.SetLabel(file.filename().string());
}
BENCHMARK(BM_TrainPictureLoad)->Unit(benchmark::kMicrosecond);

} // namespace
