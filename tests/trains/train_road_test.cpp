/*
 * Runs one train through its arrival with TrainRig and checks the service seconds at which
 * pictures load, sounds start and the sprite moves. The parameterised test covers both timetables
 * and two type indices. The other tests vary the door mode, run-in, timed sound offset, a second
 * pick during departure, a skipped second, an unknown type id, the midnight crossing, and trains
 * closer together than the lead. RoadTrain builds the shared setup, and `at` states the expected
 * events relative to kT. Each test runs the rig up to chosen seconds and compares distinctEvents
 * or the sprite state.
 */
#include "train_rig.h"

#include "tests/support/case_name.h"
#include "tools/demo_calibration.h"
#include "trains/stopping_position.h"

#include <gtest/gtest.h>

namespace {

// L = 60 and a train at 10:00:00 (T = 36000) of run-in 30: picked at 35938, picture at 35939,
// entry at 35940, braking 35970 .. 35976, standing from 35977, stop sound at 35978, door
// picture at 35980, warning at 35994, doors closed at 35996, departure 36000 .. 36029, back
// at the start at 36030.
constexpr int kT = 36000;

struct RoadTrain {
    TrainRig rig;
    TrainType* type = nullptr;
    int slot = 0;

    // spriteX starts at -entryDistance, the value the main test expects again from T + 30.
    RoadTrain(int t, int k, const std::string& name, const std::string& doorMode, int offset) {
        type = &rig.addType(t, k, 6, name);
        type->topSpeed = 3;
        type->runInSeconds = 30;
        type->doorMode = doorMode;
        type->departureMode = "直";
        type->timedSoundOffset = static_cast<std::int16_t>(offset);
        type->entryDistance = 2000;
        type->spriteX = -2000;
        // Row 2 at hour 10, minute 0 gives T = 36000. The clock starts at 09:58:50 (35930), eight
        // seconds before the pick at 35938.
        slot = rig.putTrain(t, 2, 1, 10, 0, 6);
        rig.model.arrivalLeadSeconds = 60;
        rig.setClock(9, 58, 50);
    }
};

// Offsets are relative to kT: {-61, "load red.bmp"} becomes second 35939.
std::vector<TrainEvent> at(std::initializer_list<std::pair<int, std::string>> relative) {
    std::vector<TrainEvent> events;
    for (const auto& [offset, what] : relative)
        events.push_back({kT + offset, what});
    return events;
}

// stop, warning and timed are the sound places expected for the case's timetable and type index.
struct RoadCase {
    int timetable;
    int typeIndex;
    int stop, warning, timed;
};

// Gives gtest a readable parameter description, which the instantiation's name generator also
// turns into the test name.
void PrintTo(const RoadCase& c, std::ostream* os) {
    *os << "timetable " << c.timetable << ", type " << c.typeIndex;
}

class RoadTest : public ::testing::TestWithParam<RoadCase> {};

TEST_P(RoadTest, PicturesSoundsAndSpriteAtTheirSeconds) {
    const RoadCase& c = GetParam();
    RoadTrain train(c.timetable, c.typeIndex, "red", "開", 5);
    TrainRig& rig = train.rig;
    const TimetableState& state = rig.model.timetable(c.timetable).state;

    // kT - 63 is the last second before the pick, so slot 1 is still current; the pick at kT - 62
    // does not move the sprite yet.
    rig.runUntil(kT - 63);
    EXPECT_EQ(state.currentSlot, 1);
    rig.runUntil(kT - 62);
    EXPECT_EQ(state.currentSlot, train.slot);
    EXPECT_EQ(train.type->spriteX, -2000);
    rig.runUntil(kT - 60);
    // The ramp 0.3, 0.6 .. 2.7 of the entry second's first nine passes, then 91 passes at 3.
    EXPECT_NEAR(train.type->spriteX, -2000 + 13.5 + 91 * 3, 1e-9);
    // The train is still departing at T + 29, and at T + 30 it returns to its entry position and
    // stays there.
    rig.runUntil(kT + 29);
    const double leaving = train.type->spriteX;
    EXPECT_GT(leaving, 0);
    rig.runUntil(kT + 30);
    EXPECT_EQ(train.type->spriteX, -2000);
    rig.runUntil(kT + 40);
    EXPECT_EQ(train.type->spriteX, -2000);

    // The offset 5 given to RoadTrain puts the timed sound at T + 5.
    EXPECT_EQ(rig.distinctEvents(), at({{-61, loadEvent("red.bmp")},
                                        {-22, playEvent(c.stop)},
                                        {-20, loadEvent("red開.bmp")},
                                        {-6, playEvent(c.warning)},
                                        {-4, loadEvent("red.bmp")},
                                        {5, playEvent(c.timed)}}));
    EXPECT_EQ(rig.heldPicture(c.timetable), "red.bmp");
    // 3 - c.timetable is the other timetable, whose sprite surface never loads a picture.
    EXPECT_EQ(rig.heldPicture(3 - c.timetable), "");
}

INSTANTIATE_TEST_SUITE_P(Timetables, RoadTest,
                         ::testing::Values(RoadCase{1, 0, 0, 20, 40}, RoadCase{1, 7, 7, 27, 47},
                                           RoadCase{2, 0, 80, 100, 60},
                                           RoadCase{2, 19, 99, 119, 79}),
                         [](const auto& info) {
                             return testName(testing::PrintToString(info.param));
                         });

// At 37 passes of 27 ms, a 300 ms sound ends by the twelfth pass, so a second start within the
// same second would raise its count above 1.
TEST(RoadTest, PicturesLoadOnEveryPassOfTheirSecondAndEachSoundStartsOnce) {
    // The rig's sounds end after 0.3 s, long before their second does.
    for (int passes : {37, 100}) {
        RoadTrain train(1, 0, "red", "開", 5);
        train.rig.runUntil(kT + 10, passes);
        for (const TrainEvent& e : train.rig.distinctEvents()) {
            const auto n = std::count(train.rig.events.begin(), train.rig.events.end(), e);
            // A load repeats on every pass of its second, so its count equals the number of
            // passes.
            EXPECT_EQ(n, e.what.starts_with("play") ? 1 : passes)
                << e.what << " at " << e.second << ", " << passes << " passes a second";
        }
    }
}

struct DoorCase {
    std::string doorMode;
    int runIn;
    std::vector<TrainEvent> loads;
    // An empty value stands for "red.bmp", as the check below shows.
    std::string held; // the picture shown while the train stands, after T - 4
};

TEST(RoadTest, DoorModesChooseThePictures) {
    const DoorCase cases[] = {
        {"開", 30, at({{-61, "load red.bmp"}, {-20, "load red開.bmp"}, {-4, "load red.bmp"}}), ""},
        {"閉", 30, at({{-61, "load red.bmp"}, {-20, "load red.bmp"}, {-4, "load red.bmp"}}), ""},
        {"", 30, at({{-61, "load red.bmp"}, {-4, "load red.bmp"}}), ""},
        {"あ", 30, at({{-61, "load red.bmp"}, {-4, "load red.bmp"}}), ""},
        // Run-in L - 14: door picture and closed doors fall in one second, closed wins.
        {"開", 46, at({{-61, "load red.bmp"}, {-4, "load red開.bmp"}, {-4, "load red.bmp"}}), ""},
        // Run-in beyond L - 14: the door picture comes after T - 4 and stays.
        {"開", 50, at({{-61, "load red.bmp"}, {-4, "load red.bmp"}, {0, "load red開.bmp"}}),
         "red開.bmp"},
    };
    for (const DoorCase& c : cases) {
        // The offset 1000 puts the timed sound past T + 40, so it never plays during the run.
        RoadTrain train(1, 0, "red", c.doorMode, 1000);
        train.type->runInSeconds = static_cast<std::int16_t>(c.runIn);
        train.rig.runUntil(kT + 40);
        std::vector<TrainEvent> loads;
        for (const TrainEvent& e : train.rig.distinctEvents()) {
            if (e.what.starts_with("load"))
                loads.push_back(e);
        }
        EXPECT_EQ(loads, c.loads) << c.doorMode << " " << c.runIn;
        EXPECT_EQ(train.rig.heldPicture(1), c.held.empty() ? "red.bmp" : c.held);
    }
}

// "閉" keeps the door picture out of the way; the offset -63 falls before the pick at T - 62 and is
// never heard, while -62 plays in the pick second itself.
TEST(RoadTest, TimedSoundOffsets) {
    struct Case {
        int offset;
        std::vector<TrainEvent> plays; // in their order within the first pass of a second
    };
    const Case cases[] = {
        {0, at({{-22, "play 0"}, {-6, "play 20"}, {0, "play 40"}})},
        {-6, at({{-22, "play 0"}, {-6, "play 20"}, {-6, "play 40"}})},
        {-22, at({{-22, "play 0"}, {-22, "play 40"}, {-6, "play 20"}})},
        {-62, at({{-62, "play 40"}, {-22, "play 0"}, {-6, "play 20"}})},
        {-63, at({{-22, "play 0"}, {-6, "play 20"}})}, // before the pick: never heard
        {35, at({{-22, "play 0"}, {-6, "play 20"}, {35, "play 40"}})},
    };
    for (const Case& c : cases) {
        RoadTrain train(1, 0, "red", "閉", c.offset);
        train.rig.runUntil(kT + 40);
        std::vector<TrainEvent> plays;
        for (const TrainEvent& e : train.rig.distinctEvents()) {
            if (e.what.starts_with("play"))
                plays.push_back(e);
        }
        EXPECT_EQ(plays, c.plays) << c.offset;
    }
}

// Minute 1.2 is 72 s, so the blue train's T is 36072 and its pick at T - 62 is 36010.
TEST(RoadTest, ANextPickBeforeTPlus30LeavesTheTrainWhereItWas) {
    // A second train of another type at 10:01:12 is picked at 36010, ten seconds into the
    // first train's departure run.
    RoadTrain train(1, 0, "red", "閉", 1000);
    TrainRig& rig = train.rig;
    TrainType& blue = rig.addType(1, 1, 8, "blue");
    blue.topSpeed = 2;
    blue.runInSeconds = 30;
    blue.entryDistance = 900;
    blue.spriteX = -900;
    const int second = rig.putTrain(1, 2, 2, 10, 1.2, 8);

    rig.runUntil(kT + 9);
    const double left = train.type->spriteX;
    const double leftover = rig.model.timetable(1).state.slotSpeed[train.slot];
    // The speed left over at T + 9 must stay frozen once the next pick takes the timetable.
    EXPECT_NEAR(leftover, 1.0, 1e-9);
    rig.runUntil(kT + 10);
    EXPECT_EQ(rig.model.timetable(1).state.currentSlot, second);
    EXPECT_EQ(blue.spriteX, -900);
    rig.runUntil(kT + 100);

    // After the blue pick, the red sprite keeps the position and speed it had at T + 9.
    EXPECT_EQ(train.type->spriteX, left);
    EXPECT_EQ(rig.model.timetable(1).state.slotSpeed[train.slot], leftover);
    EXPECT_EQ(rig.heldPicture(1), "blue.bmp");
}

TEST(RoadTest, ASkippedTPlus30LeavesTheTrainRunning) {
    RoadTrain train(1, 0, "red", "閉", 1000);
    TrainRig& rig = train.rig;
    rig.runUntil(kT + 29);
    const double x = train.type->spriteX;
    // Clock reads T + 30 here; skipping it means the return to the entry position never happens.
    rig.clock.advanceSeconds(1); // no pass sees T + 30
    rig.runUntil(kT + 40);

    // Seconds T + 31 .. T + 40 are 10 seconds of 100 passes at top speed 3: 3000 pixels.
    EXPECT_NEAR(train.type->spriteX, x + 10 * 100 * 3.0, 1e-6);
}

TEST(RoadTest, ATypeIdThatNoRecordHoldsIsNoTrain) {
    RoadTrain train(1, 0, "red", "開", 5);
    TrainRig& rig = train.rig;
    // Type id 9 matches no type record, so the pick marks the slot with kTrainTypes, speed 0, and
    // loads and plays nothing.
    rig.model.timetable(1).slotTypeId[train.slot] = 9;
    rig.runUntil(kT + 40);

    const TimetableState& state = rig.model.timetable(1).state;
    EXPECT_EQ(state.currentSlot, train.slot);
    EXPECT_EQ(state.slotTypeIndex[train.slot], kTrainTypes);
    EXPECT_EQ(state.slotSpeed[train.slot], 0);
    EXPECT_EQ(train.type->spriteX, -2000);
    EXPECT_TRUE(rig.events.empty());
    EXPECT_EQ(rig.heldPicture(1), "");
}

TEST(RoadTest, AcrossMidnight) {
    // A train at 00:01 in row 20, hour 24, is picked at 23:59:58 and stops its sound at 00:00:08
    // of the next calendar day.
    RoadTrain train(1, 0, "red", "閉", 1000);
    TrainRig& rig = train.rig;
    // Blanks the row-2 train's minute, type id and row hour so that only the row-20 train is
    // picked.
    rig.model.timetable(1).minutes[train.slot] = 0;
    rig.model.timetable(1).slotTypeId[train.slot] = 0;
    rig.model.timetable(1).hours[2] = 0;
    // Hour 24, minute 1 gives T = 86460, picked at 86398 (T - 62).
    const int slot = rig.putTrain(1, 20, 1, 24, 1, 6);
    rig.model.arrivalLeadSeconds = 60;
    // Run-in 0 makes entry, stop and doors follow the pick closely in the expected events.
    train.type->runInSeconds = 0;
    rig.setClock(23, 59, 50);

    // The clock crosses midnight here; serviceHour keeps the seconds counting past 86400.
    rig.runUntil(86398);
    EXPECT_EQ(rig.model.timetable(1).state.currentSlot, slot);
    rig.runUntil(86400 + 60 + 10);
    EXPECT_EQ(rig.distinctEvents(), std::vector<TrainEvent>({{86399, "load red.bmp"},
                                                             {86408, "play 0"},
                                                             {86410, "load red.bmp"},
                                                             {86454, "play 20"},
                                                             {86456, "load red.bmp"}}));
}

TEST(RoadTest, TrainsOfOneTypeCloserThanTheLeadEachStandAtTheirStoppingPosition) {
    // Trains at 10:00, 10:01, 10:02 and 10:03 with L = 60: each is picked two seconds before
    // the one before it leaves, which is then gone, and runs in from its entry.
    TrainRig rig;
    // One pixel a pass brakes to a creep within the braking window.
    TrainType& type = rig.addType(1, 0, 6, "red");
    type.topSpeed = 1;
    type.spriteWidth = 1000;
    type.entryDistance = 1800;
    type.doorMode = "開";
    rig.model.arrivalLeadSeconds = 60;
    rig.model.platformFlag = "左空";
    // Requires calibrateRunIn to find a run-in for "左空" with L = 60 in the range 0 .. 45 given;
    // the stop is then checked against stoppingPosition.
    const std::optional<int> runIn = calibrateRunIn("左空", 60, type, 0, 45);
    ASSERT_TRUE(runIn);
    type.runInSeconds = static_cast<std::int16_t>(*runIn);
    type.spriteX = -type.entryDistance;
    const double stop = *stoppingPosition("左空", type);
    // Column c gets minute c - 1, so the trains are at 10:00 .. 10:03, each 60 s apart.
    for (int column = 1; column <= 4; ++column)
        rig.putTrain(1, 2, column, 10, column - 1, 6);
    rig.setClock(9, 58, 50);
    for (int column = 1; column <= 4; ++column) {
        SCOPED_TRACE(testing::Message() << "train " << column);
        // Five seconds before each train's time it must be current, standing within kStopTolerance
        // of the stop, with the door picture held.
        rig.runUntil(kT + 60 * (column - 1) - 5);
        EXPECT_EQ(rig.model.timetable(1).state.currentSlot, flatIndex(2, column));
        EXPECT_NEAR(type.spriteX, stop, kStopTolerance);
        EXPECT_EQ(rig.heldPicture(1), "red開.bmp");
    }
}

} // namespace
