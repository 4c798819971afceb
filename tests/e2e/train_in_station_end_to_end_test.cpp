#include "scene/scene_surfaces.h"
#include "tests/e2e/running_program.h"
#include "tests/support/case_name.h"
#include "tests/support/station_fixture.h"
#include "tests/support/window_fixture.h"

#include <QAction>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

namespace {

// Both boards' trains of 10:20:00 in pair (6, 3), with a lead of 24 s and a run-in of 2 s: picked
// at T - 26, closed doors loaded at T - 25, run in from T - 24, standing from T - 15, doors open
// at T - 12 and closed at T - 4, away at T. A start stands them at their platform from T - 23,
// with the doors they show there. Board 1's train leaves its type empty (type id 0), which runs as
// type id 1; board 2's names type id 1.
constexpr int kT = 10 * 3600 + 20 * 60;
constexpr int kLead = 24;
const int kSlot = flatIndex(6, 3);
constexpr int kTrainY[2] = {40, 90};

// A platform layout: where the trains enter, how fast and where they stand. On "左空" they come
// from the left at 8 pixels a pass; on "右空" from the right at 2, short trains.
struct Layout {
    const char* file;
    const char* platformFlag;
    int topSpeed;
    double entryDistance;
    int stopX;
};

const Layout kLayouts[] = {{"左.CSV", "左空", 8, 1000, 630}, {"右.CSV", "右空", -2, -2000, 490}};

StationModel layoutStation(const Layout& layout) {
    StationModel m = WindowFixture::station(layout.file);
    m.arrivalLeadSeconds = kLead;
    m.platformFlag = layout.platformFlag;
    m.scene.overlayY = 150;
    for (int t = 1; t <= 2; ++t)
        for (TrainType& type : m.timetable(t).trainTypes) {
            type.entryDistance = layout.entryDistance;
            type.topSpeed = std::int16_t(layout.topSpeed);
            type.spriteY = kTrainY[t - 1];
            type.runInSeconds = 2;
            type.departureMode = "直";
        }
    m.timetable(1).slotTypeId[kSlot] = 0;
    return m;
}

ClockReading at(int second) {
    return clockAt(2024, 1, 6, 7, second / 3600, second / 60 % 60, second % 60);
}

// What a timetable's train looks like after the first pass of a second.
struct Shown {
    bool current;
    double x;
    char doors;
};

Shown shown(Station& station, int t) {
    const TimetableState& state = station.model().timetable(t).state;
    return {state.currentSlot == kSlot,
            station.model().timetable(t).trainTypes.at(state.slotTypeIndex[kSlot]).spriteX,
            doorLetter(trainSprite(station.surfaces(), t))};
}

struct SecondsCase {
    const char* name;
    const Layout& layout;
    bool held;
};

void PrintTo(const SecondsCase& c, std::ostream* os) {
    *os << c.name;
}

const SecondsCase kSecondsCases[] = {{"left platform at a start", kLayouts[0], false},
                                     {"left platform after a modal hold", kLayouts[0], true},
                                     {"right platform at a start", kLayouts[1], false},
                                     {"right platform after a modal hold", kLayouts[1], true}};

// The doors a start shows at a second from T - 23 on, after its first pass: those of a running
// station, open from T - 12 until they close at T - 4.
char doorsOfAStart(int second) {
    return second >= kT - 12 && second < kT - 4 ? 'O' : 'C';
}

// Seconds from T - 27 to T + 1: the station started in that second (the start-up sequence), or
// running from T - 30 and held by a modal window until that second (the catch-up), shows after
// its first pass the train as current from T - 26 to T - 1: running in at T - 25 and T - 24
// exactly as in the station that ran, then standing at its platform with its doors.
class TrainInStationEndToEnd : public testing::TestWithParam<SecondsCase> {};

TEST_P(TrainInStationEndToEnd, EverySecondAroundATrainShowsItAsARunningStationDoes) {
    const Layout& layout = GetParam().layout;
    const bool held = GetParam().held;
    ProgramDrive drive;
    writeStationFile(drive.drive.folder(folders::stations), layout.file, layoutStation(layout));

    std::map<int, Shown> running[2];
    {
        RunningProgram program(drive);
        program.boardAt(layout.file, at(kT - 30));
        for (int second = kT - 29; second <= kT - 24; ++second) {
            program.runSeconds(1);
            for (int t = 1; t <= 2; ++t)
                running[t - 1][second] = shown(program.station(), t);
        }
    }

    for (int second = kT - 27; second <= kT + 1; ++second) {
        SCOPED_TRACE(testing::Message() << "T" << second - kT);
        RunningProgram program(drive);
        if (held) {
            program.boardAt(layout.file, at(kT - 31));
            program.runSeconds(1);
            program.holdWithMenu("staf", [&] {
                program.setClock(at(second));
                drive.ticks.advance(3000);
            });
            program.nextPass();
        } else {
            program.boardAt(layout.file, at(second));
        }
        ASSERT_EQ(program.station().model().nowSeconds, second);

        const QImage view = sceneViewImage(program.window());
        for (int t = 1; t <= 2; ++t) {
            SCOPED_TRACE(testing::Message() << "timetable " << t);
            const Shown s = shown(program.station(), t);
            EXPECT_EQ(s.current, second >= kT - 26 && second < kT);
            if (second == kT - 25 || second == kT - 24) {
                const Shown& ran = running[t - 1].at(second);
                EXPECT_EQ(s.x, ran.x);
                EXPECT_EQ(s.doors, ran.doors);
                EXPECT_EQ(s.doors, 'C');
            } else if (s.current && second > kT - 24) {
                const char doors = doorsOfAStart(second);
                EXPECT_NEAR(s.x, layout.stopX, 0.5);
                EXPECT_EQ(s.doors, doors);
                EXPECT_EQ(view.pixelColor(layout.stopX + 20, kTrainY[t - 1] + 5),
                          storedColour(doors == 'O' ? kOpenDoors : kClosedDoors));
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, TrainInStationEndToEnd, testing::ValuesIn(kSecondsCases),
                         caseName<SecondsCase>);

// Started at T - 24, the train runs in second by second as in the station that ran from T - 30;
// started at T - 1, it stands with closed doors and then leaves at T.
TEST(TrainInStationEndToEnd, AStartedTrainRunsOnAndLeavesAsARunningOne) {
    ProgramDrive drive;
    const Layout& layout = kLayouts[0];
    writeStationFile(drive.drive.folder(folders::stations), layout.file, layoutStation(layout));
    const auto road = [&](int start, int last) {
        RunningProgram program(drive);
        program.boardAt(layout.file, at(start));
        std::map<int, double> x;
        for (int second = start; second < last; ++second) {
            program.runSeconds(1);
            x[second + 1] = shown(program.station(), 1).x;
        }
        return x;
    };
    const std::map<int, double> ran = road(kT - 30, kT - 16);
    const std::map<int, double> started = road(kT - 24, kT - 16);
    for (const auto& [second, x] : started)
        EXPECT_EQ(x, ran.at(second)) << "T" << second - kT;
    const std::map<int, double> leaving = road(kT - 1, kT + 2);
    EXPECT_EQ(leaving.at(kT), layout.stopX + 0.001);
    EXPECT_GT(leaving.at(kT + 2), leaving.at(kT + 1));
}

// "無.CSV": the "左.CSV" station whose board-1 train of 10:20 is of a type with door mode "無",
// which never shows its doors open, after a train of 10:10 in pair (6, 2) whose doors open
// from 10:09:48 to 10:09:55.
StationModel doorlessStation() {
    StationModel m = layoutStation(kLayouts[0]);
    m.stationName = "無駅";
    Timetable& tt = m.timetable(1);
    tt.trainTypes[1].typeId = 2;
    tt.trainTypes[1].doorMode = "無";
    tt.slotTypeId[kSlot] = 2;
    const int earlier = flatIndex(6, 2);
    tt.marks[earlier] = "普";
    tt.minutes[earlier] = 10;
    tt.slotTypeId[earlier] = 1;
    return m;
}

struct DoorlessCase {
    const char* name;
    // Brings the program to "無.CSV" in the second T - 7; where a train showed before, its open
    // doors are in the surface.
    std::function<void(RunningProgram&, ProgramDrive&)> reach;
};

void PrintTo(const DoorlessCase& c, std::ostream* os) {
    *os << c.name;
}

const DoorlessCase kDoorlessCases[] = {
    {"a start",
     [](RunningProgram& program, ProgramDrive&) { program.boardAt("無.CSV", at(kT - 7)); }},
    {"a catch-up after the doors of the train before opened",
     [](RunningProgram& program, ProgramDrive& drive) {
         program.boardAt("無.CSV", at(kT - 600 - 7));
         ASSERT_EQ(doorLetter(trainSprite(program.station().surfaces(), 1)), 'O');
         program.holdWithMenu("staf", [&] {
             program.setClock(at(kT - 7));
             drive.ticks.advance(3000);
         });
     }},
    {"a station change from a train with its doors open",
     [](RunningProgram& program, ProgramDrive&) {
         program.boardAt("E.CSV", at(kT - 7));
         ASSERT_EQ(doorLetter(trainSprite(program.station().surfaces(), 1)), 'O');
         program.window().findChild<QAction*>("IDMNew")->trigger();
         program.board("無.CSV");
     }},
};

class DoorlessTrainEndToEnd : public testing::TestWithParam<DoorlessCase> {};

// In the seconds where a start shows a standing train with the doors it shows there, a door mode
// other than "開" and "閉" shows the train's own closed doors, whatever the surface held.
TEST_P(DoorlessTrainEndToEnd, StandsWithItsOwnClosedDoors) {
    ProgramDrive drive;
    writeStationFile(drive.drive.folder(folders::stations), "無.CSV", doorlessStation());
    RunningProgram program(drive);
    GetParam().reach(program, drive);
    program.nextPass();
    ASSERT_EQ(program.station().model().nowSeconds, kT - 7);
    ASSERT_EQ(program.station().model().stationName, "無駅");

    const Shown s = shown(program.station(), 1);
    EXPECT_TRUE(s.current);
    EXPECT_EQ(s.x, kLayouts[0].stopX);
    EXPECT_EQ(s.doors, 'C');
    EXPECT_EQ(sceneViewImage(program.window()).pixelColor(kLayouts[0].stopX + 20, kTrainY[0] + 5),
              storedColour(kClosedDoors));
}

INSTANTIATE_TEST_SUITE_P(Cases, DoorlessTrainEndToEnd, testing::ValuesIn(kDoorlessCases),
                         caseName<DoorlessCase>);

} // namespace
