#include "train_rig.h"

#include "platform/failure.h"
#include "tests/support/case_name.h"
#include "trains/startup_placement.h"
#include "trains/stopping_position.h"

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
        EXPECT_EQ(stoppingPosition(c.platformFlag, type), c.expected)
            << c.platformFlag << " w=" << c.spriteWidth << " V=" << c.topSpeed;
    }
}

// L = 60 and a train at 10:00:00 of run-in 30 in row 2, column 1: in service from 09:59:01
// to 09:59:56, first window 09:59:02 .. 09:59:42, second 09:59:43 .. 09:59:59.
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

const PlacementCase kPlacementCases[] = {
    {"TwoSecondsBeforeService", 9, 58, 59, "開", false, false, ""},
    {"LastSecondBeforeService", 9, 59, 0, "開", false, false, ""},
    {"FirstSecondInServiceBeforeTheWindows", 9, 59, 1, "開", true, false, ""},
    {"FirstWindowStarts", 9, 59, 2, "開", true, true, "red.bmp"},
    {"InTheFirstWindow", 9, 59, 40, "開", true, true, "red.bmp"},
    {"FirstWindowEnds", 9, 59, 42, "開", true, true, "red.bmp"},
    {"SecondWindowDoorsOpen", 9, 59, 43, "開", true, true, "red開.bmp"},
    {"SecondWindowDoorsClosed", 9, 59, 43, "閉", true, true, "red.bmp"},
    {"SecondWindowWithoutDoorMode", 9, 59, 43, "", true, true, ""},
    {"LastSecondInService", 9, 59, 56, "開", true, true, "red開.bmp"},
    {"FirstSecondAfterService", 9, 59, 57, "開", false, false, ""},
    {"AtTheTrainsSecond", 10, 0, 0, "開", false, false, ""},
};

class PlacementTest : public ::testing::TestWithParam<PlacementCase> {
protected:
    // The train stands at 1600 - 1800 = -200 at the "左空" platform.
    TrainType& setUp(TrainRig& rig, int t, const std::string& flag) {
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
        rig.setClock(c.hour, c.minute, c.second);
        rig.readClock();

        placeStartupTrain(rig.ctx, t);

        const TimetableState& state = rig.model.timetable(t).state;
        const int slot = c.current ? flatIndex(2, 1) : 1;
        EXPECT_EQ(state.currentSlot, slot);
        EXPECT_EQ(state.currentRow, c.current ? 2 : 1);
        if (c.current) {
            EXPECT_EQ(state.slotTypeIndex[slot], 1);
        }
        EXPECT_EQ(type.spriteX, c.placed ? -200 : -1800);
        EXPECT_EQ(rig.heldPicture(t), c.picture);
        EXPECT_EQ(rig.heldPicture(3 - t), "");
        EXPECT_EQ(rig.model.timetable(t).state.slotSpeed[slot], 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Seconds, PlacementTest, ::testing::ValuesIn(kPlacementCases),
                         caseName<PlacementCase>);

TEST_F(PlacementTest, SlotOneIsPlacedByItsWindowsWhenNoTrainIsInService) {
    struct Case {
        int hour, minute, second;
        bool placed;
    };
    // Out of service from T - 3; the second window holds up to T - 1, not at T.
    const Case cases[] = {{9, 59, 58, true}, {9, 59, 59, true}, {10, 0, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hour << ":" << c.minute << ":" << c.second);
        TrainRig rig;
        TrainType& type = rig.addType(1, 0, 5, "red");
        type.topSpeed = -1;
        type.runInSeconds = 30;
        type.entryDistance = 100;
        type.spriteX = -100;
        type.doorMode = "開";
        rig.putTrain(1, 1, 1, 10, 0, 5);
        rig.model.arrivalLeadSeconds = 60;
        rig.model.platformFlag = "左空";
        rig.setClock(c.hour, c.minute, c.second);
        rig.readClock();

        placeStartupTrain(rig.ctx, 1);

        EXPECT_EQ(rig.model.timetable(1).state.currentSlot, 1);
        EXPECT_EQ(type.spriteX, c.placed ? -1750 : -100);
        EXPECT_EQ(rig.heldPicture(1), c.placed ? "red開.bmp" : "");
    }
}

TEST_F(PlacementTest, OverlappingServiceWindowsAndShortLeads) {
    struct Case {
        int lead;
        int second; // of 09:59
        int expectedSlot;
    };
    // Trains at 10:00 (column 1) and 10:00:30 (column 2); lead 0..4 leaves the window empty.
    const Case cases[] = {{60, 50, flatIndex(2, 2)},
                          {60, 0, 1},
                          {60, 1, flatIndex(2, 1)},
                          {60, 57, flatIndex(2, 2)},
                          {30, 20, 1},
                          {30, 40, flatIndex(2, 1)},
                          {4, 56, 1},
                          {5, 56, flatIndex(2, 1)}};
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
        const char* picture;
    };
    const Case cases[] = {
        {"", 2, ""}, {"中空", 2, ""}, {"左空", 0, "red.bmp"}, {"右空", 0, "red.bmp"}};
    for (const Case& c : cases) {
        TrainRig rig;
        TrainType& type = setUp(rig, 1, c.flag);
        type.topSpeed = static_cast<std::int16_t>(c.topSpeed);
        rig.setClock(9, 59, 10);
        rig.readClock();
        placeStartupTrain(rig.ctx, 1);
        EXPECT_EQ(rig.model.timetable(1).state.currentSlot, flatIndex(2, 1)) << c.flag;
        EXPECT_EQ(rig.model.timetable(1).state.slotTypeIndex[flatIndex(2, 1)], 1) << c.flag;
        EXPECT_EQ(type.spriteX, -1800) << c.flag;
        EXPECT_EQ(rig.heldPicture(1), c.picture) << c.flag;
    }
}

TEST_F(PlacementTest, TypeIdsAreLookedUpUnchanged) {
    struct Case {
        int slotTypeId;
        int expectedIndex;
        const char* picture;
    };
    // Records: index 0 holds id 3, index 1 id 5 (the train), index 2 id 0; the rest id 3.
    const Case cases[] = {{0, 2, "zero.bmp"}, {5, 1, "red.bmp"}, {4, kTrainTypes, ""}};
    for (const Case& c : cases) {
        TrainRig rig;
        setUp(rig, 1, "左空");
        for (int k = 0; k < kTrainTypes; ++k) {
            if (k != 1)
                rig.addType(1, k, 3, "other").runInSeconds = 30;
        }
        rig.addType(1, 2, 0, "zero").runInSeconds = 30;
        rig.model.timetable(1).slotTypeId[flatIndex(2, 1)] =
            static_cast<std::int16_t>(c.slotTypeId);
        rig.setClock(9, 59, 10);
        rig.readClock();

        placeStartupTrain(rig.ctx, 1);

        const Timetable& tt = rig.model.timetable(1);
        EXPECT_EQ(tt.state.slotTypeIndex[flatIndex(2, 1)], c.expectedIndex) << c.slotTypeId;
        EXPECT_EQ(tt.slotTypeId[flatIndex(2, 1)], c.slotTypeId);
        EXPECT_EQ(rig.heldPicture(1), c.picture) << c.slotTypeId;
        for (int k = 0; k < kTrainTypes; ++k) {
            if (k != c.expectedIndex) {
                EXPECT_EQ(tt.trainTypes[k].spriteX, k == 1 ? -1800 : 0) << k;
            }
        }
    }
}

TEST_F(PlacementTest, RefreshesTheClockValuesButNotNowSeconds) {
    TrainRig rig;
    setUp(rig, 1, "左空");
    const int slot = rig.putTrain(1, 20, 1, 24, 30.5, 5); // T = 88230
    rig.model.nowSeconds = 88200;                         // read at 00:30:00
    rig.setClock(0, 30, 5);

    placeStartupTrain(rig.ctx, 1);

    EXPECT_EQ(rig.model.nowHour, 24);
    EXPECT_EQ(rig.model.nowMinute, 30);
    EXPECT_EQ(rig.model.nowSecond, 5);
    EXPECT_EQ(rig.model.nowSeconds, 88200);
    EXPECT_EQ(rig.model.timetable(1).state.currentSlot, slot);
}

TEST_F(PlacementTest, APictureThatCannotBeLoadedEndsTheStart) {
    TrainRig rig;
    setUp(rig, 2, "左空");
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

    rig.runUntil(36000 - 1);

    EXPECT_EQ(rig.model.timetable(1).state.slotSpeed[flatIndex(2, 1)], 0);
    EXPECT_NEAR(type.spriteX, -200 + 700 * 0.1, 1e-6);
    EXPECT_EQ(rig.distinctEvents(), std::vector<TrainEvent>({{35960, "load red.bmp"},
                                                             {35978, "play 1"},
                                                             {35980, "load red開.bmp"},
                                                             {35994, "play 21"},
                                                             {35996, "load red.bmp"}}));
}

} // namespace
