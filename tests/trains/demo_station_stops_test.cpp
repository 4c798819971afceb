#include "train_rig.h"

#include "core/station_file.h"
#include "platform/drive.h"
#include "trains/startup_placement.h"
#include "trains/stopping_position.h"
#include "trains/train_runner.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

std::vector<std::filesystem::path> demoStationFiles() {
    std::vector<std::filesystem::path> files;
    const auto folder = Drive::programDrive().folder(folders::stations);
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        files.push_back(entry.path());
    return files;
}

// A rig that holds one train of type k of timetable t of `station` at 10:00:00, alone in its
// timetable, with every sprite at its start.
struct OneTrain {
    TrainRig rig;
    TrainType* type;

    OneTrain(const StationModel& station, int t, int k) {
        rig.model.arrivalLeadSeconds = station.arrivalLeadSeconds;
        rig.model.platformFlag = station.platformFlag;
        auto& types = rig.model.timetable(t).trainTypes;
        types = station.timetable(t).trainTypes;
        for (TrainType& each : types)
            each.spriteX = -each.entryDistance;
        type = &types[k];
        rig.putTrain(t, 2, 1, 10, 0, type->typeId);
    }
};

constexpr int kT = 36000;

// The demo types' run-ins are whole seconds, calibrated to within this many pixels of the
// stopping positions.
constexpr double kCalibrationPixels = 21;

TEST(DemoStationStopsTest, ArrivingTrainsStopWhereTheStartUpPlacesThem) {
    const auto files = demoStationFiles();
    ASSERT_GE(files.size(), 2u);
    for (const auto& file : files) {
        StationModel station;
        readStationFile(station, file);
        fixUpStationData(station);
        const int L = station.arrivalLeadSeconds;
        for (int t = 1; t <= 2; ++t) {
            for (int k = 0; k < kTrainTypes; ++k) {
                const TrainType& type = station.timetable(t).trainTypes[k];
                // Only the first record of an id ever runs, and a top speed of 0 has no
                // stopping position.
                if (lookUpTrainType(station.timetable(t), type.typeId) != k ||
                    !stoppingPosition(station.platformFlag, type))
                    continue;
                SCOPED_TRACE(file.filename().string() + " timetable " + std::to_string(t) +
                             " type " + std::to_string(k));
                ASSERT_LT(type.runInSeconds + 7, L) << "the train stands before it leaves";

                OneTrain arriving(station, t, k);
                const int start = kT - L - 3;
                arriving.rig.setClock(start / 3600, start / 60 % 60, start % 60);
                arriving.rig.runUntil(kT - 1);

                OneTrain started(station, t, k);
                started.rig.setClock(9, 59, 50);
                started.rig.readClock();
                placeStartupTrain(started.rig.ctx, t);

                EXPECT_NEAR(arriving.type->spriteX, started.type->spriteX, kCalibrationPixels);
                EXPECT_NE(started.type->spriteX, -type.entryDistance);
            }
        }
    }
}

} // namespace
