/*
 * Tests pickArrivingTrain, which makes a timetable slot current when nowSeconds equals the slot's
 * scheduled second minus the arrival lead minus 2, and which runs the current train on every call.
 * Parameterised cases lay slots into a TrainRig, set the lead and the time, pick in both
 * timetables and check that only the named one moved. Further tests cover a skipped pick second, a
 * pick second before the service day, and how a new current train's sprite and speed are reset.
 * The slot that stays current when nothing is picked is slot 1 in row 1.
 */
#include "train_rig.h"

#include "tests/support/case_name.h"
#include "trains/arriving_train_pick.h"

#include <gtest/gtest.h>

namespace {

// The minute is a double, so a fraction of a minute sets seconds; the mark defaults to "普" and an
// empty one can be given.
struct Slot {
    int row, column, hour;
    double minute;
    const char* mark = "普";
};

struct PickCase {
    const char* name;
    int timetable;
    std::vector<Slot> slots;
    int lead;
    double now;
    int expectedSlot;
};

void PrintTo(const PickCase& c, std::ostream* os) {
    *os << c.name;
}

// The pick second is T - lead - 2: 07:00 with lead 60 gives 25200 - 62 = 25138. 10:30.5 is 37830,
// picked at 37828 with lead 0. 10:30.01 gives 37798.6, which no whole second equals. An expected
// slot of 1 means nothing was picked.
const PickCase kPickCases[] = {
    {"minute 00 stands in column 1", 1, {{3, 1, 7, 0}}, 60, 25138, flatIndex(3, 1)},
    {"one second before the pick", 1, {{3, 1, 7, 0}}, 60, 25137, 1},
    {"minute 00 outside column 1 is no train", 1, {{3, 1, 7, 30}, {3, 5, 7, 0}}, 60, 25138, 1},
    {"minute 00 in column 1 without a mark is an hour without trains",
     1,
     {{3, 1, 7, 0, ""}},
     60,
     25138,
     1},
    {"a minute in column 1 without a mark counts",
     1,
     {{3, 1, 7, 5, ""}},
     60,
     25438,
     flatIndex(3, 1)},
    {"a minute in another column without a mark counts",
     1,
     {{3, 1, 7, 0, ""}, {3, 2, 7, 5, ""}},
     60,
     25438,
     flatIndex(3, 2)},
    {"a non-zero minute counts, negative too",
     1,
     {{2, 1, 10, 30}, {2, 2, 10, -1}},
     60,
     35878,
     flatIndex(2, 2)},
    {"one minute in two columns: the later slot",
     1,
     {{2, 1, 9, 10}, {2, 4, 9, 10}},
     60,
     32938,
     flatIndex(2, 4)},
    {"one hour in two rows: the later row",
     1,
     {{2, 1, 9, 10}, {5, 1, 9, 10}},
     60,
     32938,
     flatIndex(5, 1)},
    {"across midnight", 1, {{20, 1, 24, 1}}, 60, 86398, flatIndex(20, 1)},
    {"a half minute is a whole second", 1, {{2, 1, 10, 30.5}}, 0, 37828, flatIndex(2, 1)},
    {"a fraction of a second never matches (below)", 1, {{2, 1, 10, 30.01}}, 0, 37798, 1},
    {"a fraction of a second never matches (above)", 1, {{2, 1, 10, 30.01}}, 0, 37799, 1},
    {"lead 120: 10:00 picked first",
     1,
     {{2, 1, 10, 0}, {2, 2, 10, 1}},
     120,
     35878,
     flatIndex(2, 1)},
    {"lead 120: 10:01 takes over a minute later",
     1,
     {{2, 1, 10, 0}, {2, 2, 10, 1}},
     120,
     35938,
     flatIndex(2, 2)},
    {"timetable 2 picks on its own", 2, {{4, 1, 12, 15}}, 30, 43200 + 900 - 32, flatIndex(4, 1)},
};

class PickTest : public ::testing::TestWithParam<PickCase> {};

TEST_P(PickTest, MakesTheLastMatchingSlotCurrent) {
    const PickCase& c = GetParam();
    TrainRig rig;
    for (const Slot& s : c.slots) {
        // putTrain returns the slot's flat index; the mark is then set as the case gives it.
        const int g = rig.putTrain(c.timetable, s.row, s.column, s.hour, s.minute, 1);
        rig.model.timetable(c.timetable).marks[g] = s.mark;
    }
    rig.model.arrivalLeadSeconds = static_cast<std::int16_t>(c.lead);
    rig.model.nowSeconds = c.now;

    // Both timetables are picked, so the untouched one can be checked to stay at slot 1.
    pickArrivingTrain(rig.ctx, 1);
    pickArrivingTrain(rig.ctx, 2);

    const TimetableState& picked = rig.model.timetable(c.timetable).state;
    EXPECT_EQ(picked.currentSlot, c.expectedSlot);
    // The row follows from the slot: (g - 1) / kColumns + 1.
    EXPECT_EQ(picked.currentRow, (c.expectedSlot - 1) / kColumns + 1);
    const TimetableState& other = rig.model.timetable(3 - c.timetable).state;
    EXPECT_EQ(other.currentSlot, 1);
    EXPECT_EQ(other.currentRow, 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, PickTest, ::testing::ValuesIn(kPickCases), caseName<PickCase>);

TEST(PickTest, KeepsTheCurrentTrainThroughSkippedAndLaterSeconds) {
    TrainRig rig;
    rig.putTrain(1, 2, 1, 10, 0, 1);
    rig.putTrain(1, 2, 2, 10, 5, 1);
    rig.model.arrivalLeadSeconds = 60;
    // 36000 - 60 - 2 = 35938, the 10:00 train's pick second.
    rig.model.nowSeconds = 35938; // 10:00 picked
    pickArrivingTrain(rig.ctx, 1);
    ASSERT_EQ(rig.model.timetable(1).state.currentSlot, flatIndex(2, 1));

    // The 10:05 pick second 36238 is skipped: the 10:00 train stays current.
    for (double now : {36237.0, 36239.0, 50000.0}) {
        rig.model.nowSeconds = now;
        pickArrivingTrain(rig.ctx, 1);
        EXPECT_EQ(rig.model.timetable(1).state.currentSlot, flatIndex(2, 1)) << now;
    }
}

TEST(PickTest, APickSecondBeforeTheServiceDayNeverComes) {
    // With lead 60 the train at 03:00:30 would be picked at 10768, before the service day
    // begins at 10800; the clock's 02:59:28 is 97168 of the day before. The train at 03:01:30
    // is picked at 10828.
    TrainRig rig;
    const int early = rig.putTrain(1, 2, 1, 3, 0.5, 1);
    const int later = rig.putTrain(1, 2, 2, 3, 1.5, 1);
    rig.model.arrivalLeadSeconds = 60;
    // 02:59:00 lies before the service day; 120 seconds carry the clock past 03:00:28, the second
    // 10828 at which the later train is picked.
    rig.setClock(2, 59, 0);
    for (int second = 0; second < 120; ++second) {
        rig.runSecond(2);
        EXPECT_NE(rig.model.timetable(1).state.currentSlot, early) << rig.model.nowSeconds;
    }
    // After the run the later train is current and the early one never was.
    EXPECT_EQ(rig.model.timetable(1).state.currentSlot, later);
}

TEST(PickTest, EveryCallRunsTheCurrentTrain) {
    TrainRig rig;
    rig.putTrain(2, 2, 15, 10, 30, 0);
    rig.makeCurrent(2, 45);
    // No slot's pick second is 40000, yet the current train still runs.
    rig.model.nowSeconds = 40000; // no slot matches

    pickArrivingTrain(rig.ctx, 2);

    const Timetable& tt = rig.model.timetable(2);
    EXPECT_EQ(tt.state.currentSlot, 45);
    EXPECT_EQ(tt.state.accelStep, 0.3);
    // Type id 0 is replaced by 1 as the train is run.
    EXPECT_EQ(tt.slotTypeId[45], 1); // the runner's replacement of type id 0
    // The other timetable's train is not run.
    EXPECT_EQ(rig.model.timetable(1).state.accelStep, 0.0);
}

// Type records: index 0 holds id 0, index 1 id 1, index 2 id 5; each sprite stands somewhere
// along its road. The train of 10:00 in row 2, column 1 is picked at 35938 with L = 60.
struct ResetCase {
    const char* name;
    int slotTypeId;
    int currentBefore;
    int resetIndex; // the type index whose sprite goes back to its entry; -1: none
};

void PrintTo(const ResetCase& c, std::ostream* os) {
    *os << c.name;
}

// The two cases that reset nothing leave the slot speed at 1.5; the others set it to 0.
const ResetCase kResetCases[] = {
    {"a new current train starts at its type's entry", 5, 1, 2},
    {"type id 0 starts as type id 1", 0, 1, 1},
    {"a type id no record holds resets nothing", 7, 1, -1},
    {"the current train picked again is left on its road", 5, flatIndex(2, 1), -1},
};

class PickResetTest : public ::testing::TestWithParam<ResetCase> {};

TEST_P(PickResetTest, TheNewCurrentTrainStartsStandingAtItsEntry) {
    const ResetCase& c = GetParam();
    TrainRig rig;
    const int ids[] = {0, 1, 5};
    for (int k = 0; k < 3; ++k) {
        // Three records of ids 0, 1 and 5 at indices 0 to 2.
        TrainType& type = rig.addType(1, k, ids[k], "type" + std::to_string(k));
        type.topSpeed = 2;
        type.runInSeconds = 30;
        // Entries 100, 200, 300 and sprites at 7, 47, 87 make each reset visible in its record
        // alone.
        type.entryDistance = 100.0 * (k + 1);
        type.spriteX = 40.0 * k + 7;
    }
    const int g = rig.putTrain(1, 2, 1, 10, 0, c.slotTypeId);
    TimetableState& state = rig.model.timetable(1).state;
    // A speed left on the slot, which a new current train's start sets to 0.
    state.slotSpeed[g] = 1.5;
    rig.makeCurrent(1, c.currentBefore);
    rig.model.arrivalLeadSeconds = 60;
    rig.model.nowSeconds = 35938;

    pickArrivingTrain(rig.ctx, 1);

    ASSERT_EQ(state.currentSlot, g);
    const int running = state.slotTypeIndex[g];
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(testing::Message() << "type index " << k);
        const TrainType& type = rig.model.timetable(1).trainTypes[k];
        // The runner moves its type's sprite by the speed the slot has after the pick.
        const double moved = k == running ? state.slotSpeed[g] : 0;
        EXPECT_EQ(type.spriteX, (k == c.resetIndex ? -type.entryDistance : 40.0 * k + 7) + moved);
    }
    EXPECT_EQ(state.slotSpeed[g], c.resetIndex >= 0 ? 0 : 1.5);
}

INSTANTIATE_TEST_SUITE_P(Cases, PickResetTest, ::testing::ValuesIn(kResetCases),
                         caseName<ResetCase>);

TEST(PickResetTest, RulesOfThePickSecondActOnFromItsFirstPass) {
    // Run-in -2: the train brakes from its pick second on, creeping at 0.1 pixel a pass; only
    // the pass that makes it current puts it back at its entry.
    TrainRig rig;
    TrainType& type = rig.addType(1, 0, 1, "red");
    type.topSpeed = 2;
    type.runInSeconds = -2;
    type.entryDistance = 500;
    // Starts away from its entry so the reset to -500 shows.
    type.spriteX = 80;
    rig.putTrain(1, 2, 1, 10, 0, 1);
    rig.model.arrivalLeadSeconds = 60;
    // 09:58:58 is 35938, the pick second of the 10:00 train with lead 60.
    rig.setClock(9, 58, 58);

    // 100 passes in one second: the first resets the sprite to -500, and each of the 100 moves it
    // 0.1.
    rig.runSecond(100);

    EXPECT_EQ(rig.model.timetable(1).state.currentSlot, flatIndex(2, 1));
    EXPECT_NEAR(type.spriteX, -500 + 100 * 0.1, 1e-9);
}

} // namespace
