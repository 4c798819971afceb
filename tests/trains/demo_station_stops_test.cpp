/*
 * For each demo station file and each type record that runs and has a stopping position, compares
 * an arriving train with a started one. A one-train rig placed by placeStartupTrain at 09:59:50
 * gives the position a started train stands at. A second rig runs the train in from kT - L - 3,
 * one second before its pick second, under each pattern of seenSecondRounds. It must come in at
 * full speed, creep by six seconds after braking begins, stand on the seventh, and stop within
 * kStopTolerance of the started train.
 */
#include "train_rig.h"

#include "core/station_file.h"
#include "platform/drive.h"
#include "tools/demo_calibration.h"
#include "trains/startup_placement.h"
#include "trains/stopping_position.h"
#include "trains/train_runner.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Lists every entry of the stations folder in the order directory_iterator gives.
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
    int slot;

    // Copies the station's lead, flag and type records of timetable t, resets each sprite to its
    // entry, and lays one train of the chosen type at 10:00 in row 2, column 1.
    OneTrain(const StationModel& station, int t, int k) {
        rig.model.arrivalLeadSeconds = station.arrivalLeadSeconds;
        rig.model.platformFlag = station.platformFlag;
        auto& types = rig.model.timetable(t).trainTypes;
        types = station.timetable(t).trainTypes;
        for (TrainType& each : types)
            each.spriteX = -each.entryDistance;
        type = &types[k];
        slot = rig.putTrain(t, 2, 1, 10, 0, type->typeId);
    }

    double speed(int t) const { return rig.model.timetable(t).state.slotSpeed[slot]; }
};

// 10:00:00 in seconds, the one train's scheduled second.
constexpr int kT = 36000;

TEST(DemoStationStopsTest, ArrivingTrainsBrakeToTheirCreepAndStopWhereTheStartUpPlacesThem) {
    const auto files = demoStationFiles();
    ASSERT_GE(files.size(), 2u);
    for (const auto& file : files) {
        StationModel station;
        readStationFile(station, file);
        // Fixed up as the program's data would be before running.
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
                // Braking starts at T - L + run-in and the train stands 7 seconds later, so run-in
                // + 7 < L puts the stop before T.
                ASSERT_LT(type.runInSeconds + 7, L) << "the train stands before it leaves";

                OneTrain started(station, t, k);
                started.rig.setClock(9, 59, 50);
                started.rig.readClock();
                placeStartupTrain(started.rig.ctx, t);
                // A placement inside the standing time moves the sprite off its entry.
                EXPECT_NE(started.type->spriteX, -type.entryDistance);

                // With L 60 and run-in 30 this is 36000 - 60 + 30 = 35970.
                const int braking = kT - L + type.runInSeconds;
                for (const SeenSeconds& seconds : seenSecondRounds()) {
                    SCOPED_TRACE("passes in turn " + ::testing::PrintToString(seconds));
                    OneTrain arriving(station, t, k);
                    const int start = kT - L - 3;
                    arriving.rig.setClock(start / 3600, start / 60 % 60, start % 60);
                    std::size_t n = 0;
                    // Each call goes on from the second the previous one reached; n counts seconds
                    // run and picks the pattern's entry cyclically.
                    const auto runThrough = [&](int last) {
                        for (int second = start + int(n); second <= last; ++second)
                            arriving.rig.runSecond(seconds[n++ % seconds.size()]);
                    };
                    runThrough(braking - 1);
                    EXPECT_EQ(arriving.speed(t), type.topSpeed) << "comes in at full speed";
                    runThrough(braking + 6);
                    EXPECT_LE(std::abs(arriving.speed(t)), kCreepSpeed) << "creeps before it stops";
                    runThrough(braking + 7);
                    EXPECT_EQ(arriving.speed(t), 0);
                    // A train that ran in must stand where start-up would have placed it.
                    EXPECT_NEAR(arriving.type->spriteX, started.type->spriteX, kStopTolerance);
                }
            }
        }
    }
}

} // namespace
