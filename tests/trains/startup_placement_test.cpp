/*
 * Tests stoppingPosition's table per platform flag and placeStartupTrain, which at start-up makes
 * the train in service at the clock's time current. The train is placed at its stopping position
 * once its run in is over, and its picture is loaded, with the "開" variant while its doors stand
 * open. PlacementTest::setUp builds type id 5, "red", at record 1 and a 10:00 train in row 2,
 * column 1. The cases vary the clock second, door mode, lead, flag and type ids. The last tests
 * check that the runner carries on from a placement second by second as in a station running since
 * before the pick.
 */
#include "train_rig.h"

#include "platform/failure.h"
#include "tests/support/case_name.h"
#include "trains/startup_placement.h"
#include "trains/stopping_position.h"
#include "trains/train_outputs.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

struct PositionCase {
    const char* platformFlag;
    int spriteWidth;
    int topSpeed;
    double entryDistance;
    std::optional<double> expected;
};

// The flag must match exactly: "", "左" and "右空 " with a trailing space give no position, nor does
// a top speed of 0; at "右空" widths 1499 and 1500 fall into different rows.
TEST(StoppingPositionTest, TablesOfThePlatforms) {
    const PositionCase cases[] = {
        {"左空", 100, -7, 1000, -2650},        {"左空", 100, -1, 1000, -2650},
        {"左空", 1600, 1, 1000, 650},          {"左空", 100, 2, 1800, -200},
        {"左空", 100, 3, 1000, 630},           {"左空", 100, 9, 1000, 630},
        {"左空", 100, 0, 1000, std::nullopt},  {"右空", 1500, -3, 1000, -3830},
        {"右空", 1600, -9, 1000, -3830},       {"右空", 1600, -2, -2400, -200},
        {"右空", 1500, -1, 1000, -3770},       {"右空", 1500, 1, 1000, -400},
        {"右空", 1499, -3, 1000, -3970},       {"右空", 1499, -2, 1000, -2510},
        {"右空", 1200, -1, -1700, 250},        {"右空", 1200, 5, 900, -300},
        {"右空", 1700, 5, 900, -300},          {"右空", 1499, 0, 1000, std::nullopt},
        {"", 100, 2, 1000, std::nullopt},      {"左", 100, 2, 1000, std::nullopt},
        {"右空 ", 100, 2, 1000, std::nullopt},
    };
    for (const PositionCase& c : cases) {
        TrainType type;
        type.spriteWidth = static_cast<std::int16_t>(c.spriteWidth);
        type.topSpeed = static_cast<std::int16_t>(c.topSpeed);
        type.entryDistance = c.entryDistance;
        // Comparing optionals checks presence as well as the value.
        EXPECT_EQ(stoppingPosition(c.platformFlag, type), c.expected)
            << c.platformFlag << " w=" << c.spriteWidth << " V=" << c.topSpeed;
    }
}

// L = 60 and a train at 10:00:00 of run-in 30 in row 2, column 1: in service from 09:58:59
// (the second before its run in) to 09:59:59, first window 09:59:01 .. 09:59:42, second
// 09:59:43 .. 09:59:59; the doors of "開" stand open from 09:59:40 to 09:59:55. The train's
// surface holds "old.bmp" before the start.
struct PlacementCase {
    const char* name;
    int hour, minute, second;
    const char* doorMode;
    bool current;
    bool placed;
    const char* picture;
};

void PrintTo(const PlacementCase& c, std::ostream* os) {
    *os << c.name;
}

// 09:58:58 is T - 62, the pick second, which start-up leaves to the pick, so nothing becomes
// current.
const PlacementCase kPlacementCases[] = {
    {"PickSecondIsLeftToThePick", 9, 58, 58, "開", false, false, "old.bmp"},
    {"SecondBeforeTheRunInWaitsAtTheEntry", 9, 58, 59, "開", true, false, "red.bmp"},
    {"RunInSecondWaitsAtTheEntry", 9, 59, 0, "開", true, false, "red.bmp"},
    {"FirstSecondAfterTheRunInStands", 9, 59, 1, "開", true, true, "red.bmp"},
    {"FirstWindowStarts", 9, 59, 2, "開", true, true, "red.bmp"},
    {"InTheFirstWindow", 9, 59, 39, "開", true, true, "red.bmp"},
    {"DoorsOpenAsInARunningStation", 9, 59, 40, "開", true, true, "red開.bmp"},
    {"FirstWindowEnds", 9, 59, 42, "開", true, true, "red開.bmp"},
    {"SecondWindowDoorsOpen", 9, 59, 43, "開", true, true, "red開.bmp"},
    {"SecondWindowDoorsClosed", 9, 59, 43, "閉", true, true, "red.bmp"},
    {"SecondWindowWithoutDoorMode", 9, 59, 43, "", true, true, "red.bmp"},
    {"SecondWindowWithAnotherDoorMode", 9, 59, 45, "無", true, true, "red.bmp"},
    {"LastSecondWithDoorsOpen", 9, 59, 55, "開", true, true, "red開.bmp"},
    {"DoorsClosedFromTMinus4", 9, 59, 56, "開", true, true, "red.bmp"},
    {"LastSecondBeforeTheDeparture", 9, 59, 59, "開", true, true, "red.bmp"},
    {"AnotherDoorModeBeforeTheDeparture", 9, 59, 59, "無", true, true, "red.bmp"},
    {"AtTheTrainsSecond", 10, 0, 0, "開", false, false, "old.bmp"},
};

class PlacementTest : public ::testing::TestWithParam<PlacementCase> {
protected:
    // The train stands at 1600 - 1800 = -200 at the "左空" platform.
    TrainType& setUp(TrainRig& rig, int t, const std::string& flag) {
        // Record index 1 holding type id 5, which the 10:00 train names.
        TrainType& type = rig.addType(t, 1, 5, "red");
        type.topSpeed = 2;
        type.runInSeconds = 30;
        type.entryDistance = 1800;
        type.spriteX = -1800;
        type.spriteWidth = 1000;
        rig.putTrain(t, 2, 1, 10, 0, 5);
        rig.model.arrivalLeadSeconds = 60;
        rig.model.platformFlag = flag;
        return type;
    }
};

TEST_P(PlacementTest, PlacesTheTrainInService) {
    const PlacementCase& c = GetParam();
    for (int t = 1; t <= 2; ++t) {
        TrainRig rig;
        TrainType& type = setUp(rig, t, "左空");
        type.doorMode = c.doorMode;
        // A picture loaded beforehand shows which cases load nothing.
        loadTrainPicture(rig.ctx, t, "old.bmp");
        rig.setClock(c.hour, c.minute, c.second);
        rig.readClock();

        placeStartupTrain(rig.ctx, t);

        const TimetableState& state = rig.model.timetable(t).state;
        // Slot 1 is what stays current when no train is in service.
        const int slot = c.current ? flatIndex(2, 1) : 1;
        EXPECT_EQ(state.currentSlot, slot);
        EXPECT_EQ(state.currentRow, c.current ? 2 : 1);
        if (c.current) {
            // Type id 5 resolves to record index 1.
            EXPECT_EQ(state.slotTypeIndex[slot], 1);
        }
        EXPECT_EQ(type.spriteX, c.placed ? -200 : -1800);
        EXPECT_EQ(rig.heldPicture(t), c.picture);
        // The other timetable's surface is never loaded.
        EXPECT_EQ(rig.heldPicture(3 - t), "");
        // A placed or waiting train starts with speed 0.
        EXPECT_EQ(rig.model.timetable(t).state.slotSpeed[slot], 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Seconds, PlacementTest, ::testing::ValuesIn(kPlacementCases),
                         caseName<PlacementCase>);

TEST_F(PlacementTest, SlotOneIsPlacedByAFirstWindowThatReachesPastItsDeparture) {
    struct Case {
        int hour, minute, second;
        bool placed;
    };
    // Run-in 50 of lead 60: the first window holds up to T + 2, after the train has left.
    const Case cases[] = {{9, 59, 59, true}, {10, 0, 0, true}, {10, 0, 2, true}, {10, 0, 3, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hour << ":" << c.minute << ":" << c.second);
        TrainRig rig;
        TrainType& type = rig.addType(1, 0, 5, "red");
        type.topSpeed = -1;
        type.runInSeconds = 50;
        type.entryDistance = 100;
        type.spriteX = -100;
        type.doorMode = "開";
        // The train is in row 1, column 1, flat slot 1, so the current slot is 1 in every case and
        // only the placement tells them apart.
        rig.putTrain(1, 1, 1, 10, 0, 5);
        rig.model.arrivalLeadSeconds = 60;
        rig.model.platformFlag = "左空";
        rig.setClock(c.hour, c.minute, c.second);
        rig.readClock();

        placeStartupTrain(rig.ctx, 1);

        EXPECT_EQ(rig.model.timetable(1).state.currentSlot, 1);
        // Placed at -1750, the "左空" stop for this type.
        EXPECT_EQ(type.spriteX, c.placed ? -1750 : -100);
        EXPECT_EQ(rig.heldPicture(1), c.placed ? "red.bmp" : "");
    }
}

TEST_F(PlacementTest, OverlappingServiceWindowsAndShortLeads) {
    struct Case {
        int lead;
        int second; // of 09:59
        int expectedSlot;
    };
    // Trains at 10:00 (column 1) and 10:00:30 (column 2); with lead 0 a train is in service in
    // the second before it leaves only.
    const Case cases[] = {{60, 50, flatIndex(2, 2)},
                          {60, 0, flatIndex(2, 1)},
                          {60, 1, flatIndex(2, 1)},
                          {60, 57, flatIndex(2, 2)},
                          {30, 20, 1},
                          {30, 40, flatIndex(2, 1)},
                          {4, 56, flatIndex(2, 1)},
                          {5, 56, flatIndex(2, 1)},
                          {0, 58, 1},
                          {0, 59, flatIndex(2, 1)}};
    for (const Case& c : cases) {
        TrainRig rig;
        setUp(rig, 1, "左空");
        rig.putTrain(1, 2, 2, 10, 0.5, 5);
        rig.model.arrivalLeadSeconds = static_cast<std::int16_t>(c.lead);
        rig.setClock(9, 59, c.second);
        rig.readClock();
        placeStartupTrain(rig.ctx, 1);
        EXPECT_EQ(rig.model.timetable(1).state.currentSlot, c.expectedSlot)
            << "L=" << c.lead << " at 09:59:" << c.second;
    }
}

TEST_F(PlacementTest, PlatformFlagsAndSpeedsThatPlaceNothing) {
    struct Case {
        const char* flag;
        int topSpeed;
        int second; // of 09:59
        const char* picture;
    };
    // Before its run in the train waits at its entry, on any platform or none.
    const Case cases[] = {{"", 2, 10, ""},
                          {"中空", 2, 10, ""},
                          {"左空", 0, 10, "red.bmp"},
                          {"右空", 0, 10, "red.bmp"},
                          {"", 2, 0, "red.bmp"},
                          {"中空", 2, 0, "red.bmp"}};
    for (const Case& c : cases) {
        TrainRig rig;
        TrainType& type = setUp(rig, 1, c.flag);
        type.topSpeed = static_cast<std::int16_t>(c.topSpeed);
        rig.setClock(9, 59, c.second);
        rig.readClock();
        placeStartupTrain(rig.ctx, 1);
        EXPECT_EQ(rig.model.timetable(1).state.currentSlot, flatIndex(2, 1)) << c.flag;
        EXPECT_EQ(rig.model.timetable(1).state.slotTypeIndex[flatIndex(2, 1)], 1) << c.flag;
        EXPECT_EQ(type.spriteX, -1800) << c.flag;
        EXPECT_EQ(rig.heldPicture(1), c.picture) << c.flag;
    }
}

TEST_F(PlacementTest, TypeIdsAreLookedUpAsTheRunnerLooksThemUp) {
    struct Case {
        int slotTypeId;
        bool withTypeOne; // a record of type id 1 at index 3
        int expectedIndex;
        int typeIdAfter;
        const char* picture;
    };
    // Records: index 1 holds id 5 (the train), index 2 id 0; the rest id 3 or, at index 3, 1.
    // A slot that leaves its type empty (id 0) runs as type id 1, never as a record of id 0.
    const Case cases[] = {{0, true, 3, 1, "one.bmp"},
                          {0, false, kTrainTypes, 1, ""},
                          {1, true, 3, 1, "one.bmp"},
                          {5, true, 1, 5, "red.bmp"},
                          {4, true, kTrainTypes, 4, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "type id " << c.slotTypeId << ", type 1 " << c.withTypeOne);
        TrainRig rig;
        setUp(rig, 1, "左空");
        // Every record but index 1 first takes id 3; index 2 is then given id 0 and, when asked,
        // index 3 id 1.
        for (int k = 0; k < kTrainTypes; ++k) {
            if (k != 1)
                rig.addType(1, k, 3, "other").runInSeconds = 30;
        }
        rig.addType(1, 2, 0, "zero").runInSeconds = 30;
        if (c.withTypeOne)
            rig.addType(1, 3, 1, "one").runInSeconds = 30;
        // The slot's type id is set directly, bypassing putTrain's.
        rig.model.timetable(1).slotTypeId[flatIndex(2, 1)] =
            static_cast<std::int16_t>(c.slotTypeId);
        rig.setClock(9, 59, 10);
        rig.readClock();

        placeStartupTrain(rig.ctx, 1);

        const Timetable& tt = rig.model.timetable(1);
        EXPECT_EQ(tt.state.slotTypeIndex[flatIndex(2, 1)], c.expectedIndex);
        // A type id of 0 is rewritten to 1 whether or not a record of id 1 exists.
        EXPECT_EQ(tt.slotTypeId[flatIndex(2, 1)], c.typeIdAfter);
        EXPECT_EQ(rig.heldPicture(1), c.picture);
        for (int k = 0; k < kTrainTypes; ++k) {
            if (k != c.expectedIndex) {
                // No other record moves: index 1 keeps its entry -1800 and records from addType
                // keep sprite 0.
                EXPECT_EQ(tt.trainTypes[k].spriteX, k == 1 ? -1800 : 0) << k;
            }
        }
    }
}

TEST_F(PlacementTest, RefreshesTheClockValuesButNotNowSeconds) {
    TrainRig rig;
    setUp(rig, 1, "左空");
    // 24:30:30 is 88230; with lead 60 the train is in service from 88169 to 88229.
    const int slot = rig.putTrain(1, 20, 1, 24, 30.5, 5); // T = 88230
    // 88200 and the clock's 00:30:05, read as hour 24, both fall within the train's service.
    rig.model.nowSeconds = 88200;                         // read at 00:30:00
    rig.setClock(0, 30, 5);

    placeStartupTrain(rig.ctx, 1);

    EXPECT_EQ(rig.model.nowHour, 24);
    EXPECT_EQ(rig.model.nowMinute, 30);
    EXPECT_EQ(rig.model.nowSecond, 5);
    // The clock values are refreshed; nowSeconds stays as it was set.
    EXPECT_EQ(rig.model.nowSeconds, 88200);
    EXPECT_EQ(rig.model.timetable(1).state.currentSlot, slot);
}

TEST_F(PlacementTest, APictureThatCannotBeLoadedEndsTheStart) {
    TrainRig rig;
    setUp(rig, 2, "左空");
    // At 09:59:02 the train is placed and needs red.bmp, so its failed load must throw Failure.
    rig.failingPictures = {"red.bmp"};
    rig.setClock(9, 59, 2);
    rig.readClock();

    EXPECT_THROW(placeStartupTrain(rig.ctx, 2), Failure);
}

TEST_F(PlacementTest, TheRunnerCarriesOnFromThePlacement) {
    // Placed at 09:59:20, inside the arrival run: the train creeps on from its stopping
    // position while it brakes, stands from 09:59:37 and reloads its closed doors at T - 4.
    TrainRig rig;
    TrainType& type = setUp(rig, 1, "左空");
    type.doorMode = "開";
    rig.setClock(9, 59, 20);
    rig.readClock();
    placeStartupTrain(rig.ctx, 1);
    ASSERT_EQ(type.spriteX, -200);

    // Runs through T - 1, the last second before the train leaves.
    rig.runUntil(36000 - 1);

    EXPECT_EQ(rig.model.timetable(1).state.slotSpeed[flatIndex(2, 1)], 0);
    // 700 creeping passes of 0.1 from the stop.
    EXPECT_NEAR(type.spriteX, -200 + 700 * 0.1, 1e-6);
    // 35960 is T - 40, the placement's load; 35980 (T - 20) loads the open doors and 35996 (T - 4)
    // the closed ones.
    EXPECT_EQ(rig.distinctEvents(), std::vector<TrainEvent>({{35960, "load red.bmp"},
                                                             {35978, "play 1"},
                                                             {35980, "load red開.bmp"},
                                                             {35994, "play 21"},
                                                             {35996, "load red.bmp"}}));
}

// Every second from three before a train's run in to one after it leaves, on both platforms: L =
// 60 and run-in 30, so T - 61 is the second before the run in, T - 20 the first with the doors
// open and T - 4 the first with them closed again. The surfaces start empty.
TEST_F(PlacementTest, EverySecondAroundATrainOnBothPlatforms) {
    struct Platform {
        const char* flag;
        int topSpeed, width;
        double entryDistance, stop;
    };
    // "右空" with top speed -1, width 1200 and entry -1700 stops at 250, as in the position table.
    const Platform platforms[] = {{"左空", 2, 1000, 1800, -200}, {"右空", -1, 1200, -1700, 250}};
    struct Span {
        int from, to; // seconds from T
        bool current, placed;
        const char* picture;
    };
    // Seconds from T: T - 63 and T - 62 are left to the pick, T - 61 and T - 60 wait at the entry,
    // the train stands from T - 59, and from T it has left.
    const Span spans[] = {{-63, -62, false, false, ""},      {-61, -60, true, false, "red.bmp"},
                          {-59, -21, true, true, "red.bmp"}, {-20, -5, true, true, "red開.bmp"},
                          {-4, -1, true, true, "red.bmp"},   {0, 1, false, false, ""}};
    constexpr int kT = 36000;
    for (const Platform& p : platforms) {
        for (const Span& span : spans) {
            for (int offset = span.from; offset <= span.to; ++offset) {
                SCOPED_TRACE(testing::Message() << p.flag << " T" << offset);
                TrainRig rig;
                TrainType& type = setUp(rig, 2, p.flag);
                type.doorMode = "開";
                type.topSpeed = static_cast<std::int16_t>(p.topSpeed);
                type.spriteWidth = static_cast<std::int16_t>(p.width);
                type.entryDistance = p.entryDistance;
                type.spriteX = -p.entryDistance;
                // The train's second T plus the span's offset, set as hour, minute and second.
                const int now = kT + offset;
                rig.setClock(now / 3600, now / 60 % 60, now % 60);
                rig.readClock();

                placeStartupTrain(rig.ctx, 2);

                const TimetableState& state = rig.model.timetable(2).state;
                EXPECT_EQ(state.currentSlot, span.current ? flatIndex(2, 1) : 1);
                EXPECT_EQ(type.spriteX, span.placed ? p.stop : -p.entryDistance);
                EXPECT_EQ(rig.heldPicture(2), span.picture);
            }
        }
    }
}

// Started in the pick second, the second before the run in or the run-in second itself, the
// train runs in, stands, opens and closes its doors, sounds and leaves second by second as in a
// station that has run since before its pick, on any platform.
TEST_F(PlacementTest, AStartBeforeTheRunInRunsTheTrainInAsARunningStationDoes) {
    // One second's sprite x and held picture of timetable 1.
    struct Seen {
        double x;
        std::string picture;
        bool operator==(const Seen&) const = default;
    };
    constexpr int kT = 36000;
    // Starts the rig at `start`, places both timetables, runs each second to T + 31 and records
    // what is seen each second and the distinct sound events.
    const auto road = [&](const char* flag, int start) {
        TrainRig rig;
        TrainType& type = setUp(rig, 1, flag);
        type.doorMode = "開";
        type.timedSoundOffset = 3;
        rig.setClock(start / 3600, start / 60 % 60, start % 60);
        rig.readClock();
        placeStartupTrain(rig.ctx, 1);
        placeStartupTrain(rig.ctx, 2);
        std::vector<Seen> seen;
        for (int second = start; second <= kT + 31; ++second) {
            rig.runSecond();
            seen.push_back({type.spriteX, rig.heldPicture(1)});
        }
        std::vector<TrainEvent> sounds;
        for (const TrainEvent& e : rig.distinctEvents())
            if (e.what.starts_with("play"))
                sounds.push_back(e);
        return std::pair(seen, sounds);
    };
    // The empty flag is run too: the rule holds on any platform.
    for (const char* flag : {"左空", "右空", ""}) {
        // T - 65 lies before the pick second T - 62, so this run picks the train as a running
        // station does.
        const int running = kT - 65;
        const auto [runningSeen, runningSounds] = road(flag, running);
        for (int start = kT - 62; start <= kT - 60; ++start) {
            SCOPED_TRACE(testing::Message() << flag << " started at T" << start - kT);
            const auto [seen, sounds] = road(flag, start);
            // The later start must see exactly the tail of the running station's seconds, offset
            // by start - running.
            EXPECT_EQ(seen, std::vector<Seen>(runningSeen.begin() + (start - running),
                                              runningSeen.end()));
            EXPECT_EQ(sounds, runningSounds);
        }
    }
}

} // namespace
