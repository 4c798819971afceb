/*
 * Checks the train runner on a TrainRig that holds timetable 1 with one train at kSlot. It covers
 * lookUpTrainType's search over a Timetable's type records, and runCurrentTrain's updates to the
 * slot's speed and the type's sprite. Each speed case sets the type's top speed, run-in and
 * departure mode, the model's lead seconds, the clock's offset from kT and a starting slotSpeed.
 * It then runs the given number of passes at that one second and bounds the speed left. Other
 * tests cover the end of the departure run, type id 0 and a picture that fails to load.
 */
#include "train_rig.h"

#include "platform/failure.h"
#include "tests/support/case_name.h"
#include "trains/train_runner.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The train at 10:00:00 in row 2, column 1 of timetable 1, of type index 2.
constexpr int kT = 36000;
// Every test reads and writes slotSpeed and slotTypeIndex at this one flat index, the same index
// passed to makeCurrent.
const int kSlot = flatIndex(2, 1);

struct LookUpCase {
    std::vector<int> typeIds; // records 0.. in order; the others hold id 99
    int slotTypeId;
    // The index the lookup should return is the first record holding slotTypeId, so {5, 6, 6} with
    // 6 gives 1. When no record matches, as with 8, it is kTrainTypes.
    int expected;
};

TEST(LookUpTrainTypeTest, FirstRecordWithTheIdOrOnePastTheLast) {
    const LookUpCase cases[] = {
        {{5, 6, 7}, 6, 1}, {{5, 6, 6}, 6, 1}, {{5, 6, 7}, 8, kTrainTypes},
        {{5, 0, 7}, 0, 1}, {{-3, 5}, -3, 0},
    };
    for (const LookUpCase& c : cases) {
        Timetable tt;
        // Filling every record with 99 first keeps the records past typeIds from matching, since
        // no case looks up 99.
        for (int k = 0; k < kTrainTypes; ++k)
            tt.trainTypes[k].typeId = 99;
        for (std::size_t k = 0; k < c.typeIds.size(); ++k)
            tt.trainTypes[k].typeId = static_cast<std::int16_t>(c.typeIds[k]);
        EXPECT_EQ(lookUpTrainType(tt, c.slotTypeId), c.expected) << c.slotTypeId;
    }
}

struct SpeedCase {
    const char* name;
    int topSpeed;
    const char* departureMode;
    int lead, runIn;
    int offset; // the second, from T
    // The slotSpeed before the first pass, so a case can start in the middle of a run with a
    // leftover speed.
    double before;
    // The number of runCurrentTrain calls, all made at the same second.
    int passes;
    double low, high; // the speed after the passes lies in [low, high]
};

// Lets googletest print a failing parameter by its case name alone.
void PrintTo(const SpeedCase& c, std::ostream* os) {
    *os << c.name;
}

// L = 60, R = 30 unless a case says otherwise: entry at -60, braking -30 .. -24, standing -23,
// departure 0 .. 29.
const SpeedCase kSpeedCases[] = {
    {"entry V=1, one pass", 1, "直", 60, 30, -60, 0, 1, 0.3, 0.3},
    {"entry V=1, three passes", 1, "直", 60, 30, -60, 0, 3, 0.9, 0.9},
    {"entry V=1, four passes reach the top", 1, "直", 60, 30, -60, 0, 4, 1, 1},
    {"entry V=3, a whole second", 3, "直", 60, 30, -60, 0, 100, 3, 3},
    {"entry V=4, two passes only", 4, "直", 60, 30, -60, 0, 2, 0.6, 0.6},
    {"entry V=-1, at once", -1, "直", 60, 30, -60, 0, 1, -1, -1},
    {"entry V=0, no move", 0, "直", 60, 30, -60, 0, 100, 0, 0},
    {"entry adds to a leftover speed", 2, "直", 60, 30, -60, 1.5, 1, 1.8, 1.8},
    {"braking V=2, one pass", 2, "直", 60, 30, -30, 2, 1, 1.998, 1.998},
    {"braking V=2, whole window", 2, "直", 60, 30, -30, 2, 700, 0.6, 0.6},
    {"braking V=1 creeps at 0.1", 1, "直", 60, 30, -30, 1, 700, 0.1, 0.1},
    {"braking V=-1, one pass", -1, "直", 60, 30, -30, -1, 1, -0.998, -0.998},
    {"braking V=-1 saw-tooth", -1, "直", 60, 30, -30, -1, 700, -0.1, 0},
    {"braking V=0 jumps to -0.1", 0, "直", 60, 30, -30, 0, 1, -0.1, -0.1},
    {"braking V=0 saw-tooth", 0, "直", 60, 30, -30, 0, 337, -0.1, 0},
    {"before braking nothing changes", 2, "直", 60, 30, -31, 2, 50, 2, 2},
    {"standing", 2, "直", 60, 30, -23, 0.6, 1, 0, 0},
    {"standing to departure unchanged", 2, "直", 60, 30, -1, 0, 100, 0, 0},
    {"depart 直 V=2, one pass", 2, "直", 60, 30, 0, 0, 1, 0.001, 0.001},
    {"depart 直 V=1 to 1.5", 1, "直", 60, 30, 0, 0, 3000, 1.5, 1.5},
    {"depart 直 V=2 to 2", 2, "直", 60, 30, 0, 0, 3000, 2, 2},
    {"depart 直 V=-1 to -1.5", -1, "直", 60, 30, 0, 0, 3000, -1.5, -1.5},
    {"depart 直 V=-2 to -2", -2, "直", 60, 30, 0, 0, 3000, -2, -2},
    {"depart 直 V=0 stays", 0, "直", 60, 30, 0, 0, 3000, 0, 0},
    {"depart reversed V=2, one pass", 2, "逆", 60, 30, 0, 0, 1, -0.001, -0.001},
    {"depart reversed V=1 to -1.5", 1, "", 60, 30, 0, 0, 3000, -1.5, -1.5},
    {"depart reversed V=2 to -2", 2, "", 60, 30, 0, 0, 3000, -2, -2},
    {"depart reversed V=-1 to 1.5", -1, "", 60, 30, 0, 0, 3000, 1.5, 1.5},
    {"depart reversed V=-2 to 2", -2, "戻", 60, 30, 0, 0, 3000, 2, 2},
    {"depart reversed V=0 stays", 0, "", 60, 30, 0, 0, 3000, 0, 0},
    {"after the departure run nothing changes", 2, "直", 60, 30, 31, 1.2, 10, 1.2, 1.2},
    {"R=0: entry, then braking", 1, "直", 60, 0, -60, 0, 1, 0.298, 0.298},
    {"R>L-7: braking, then departure at T", 2, "直", 10, 5, 0, 1, 1, 0.999, 0.999},
    {"R>L-7: standing, then departure", 2, "直", 10, 5, 2, 1, 1, 0.001, 0.001},
    {"L=0: entry, then departure", 2, "直", 0, 30, 0, 0, 1, 0.301, 0.301},
};

class SpeedTest : public ::testing::TestWithParam<SpeedCase> {};

TEST_P(SpeedTest, FollowsTheRoad) {
    const SpeedCase& c = GetParam();
    TrainRig rig;
    TrainType& type = rig.addType(1, 2, 4, "red");
    type.topSpeed = static_cast<std::int16_t>(c.topSpeed);
    type.runInSeconds = static_cast<std::int16_t>(c.runIn);
    type.departureMode = c.departureMode;
    type.entryDistance = 500;
    type.spriteX = -500;
    type.timedSoundOffset = 1000;
    // The last argument 4 matches the id given to addType, whose type index 2 is checked after the
    // passes.
    rig.putTrain(1, 2, 1, 10, 0, 4);
    rig.model.arrivalLeadSeconds = static_cast<std::int16_t>(c.lead);
    TimetableState& state = rig.model.timetable(1).state;
    rig.makeCurrent(1, kSlot);
    // Seeding the speed lets entry add to a leftover value: the leftover case goes 1.5 + 0.3 = 1.8
    // in one pass.
    state.slotSpeed[kSlot] = c.before;
    // The clock stays at this second through every pass, so a case tests repeated passes within
    // one phase of the run.
    rig.model.nowSeconds = kT + c.offset;

    // low and high start at the seeded speed and record the range over all passes. moved sums the
    // per-pass speeds, which is the sprite's net travel.
    double low = c.before, high = c.before, moved = 0;
    for (int pass = 0; pass < c.passes; ++pass) {
        const double x = type.spriteX;
        runCurrentTrain(rig.ctx, 1);
        const double v = state.slotSpeed[kSlot];
        EXPECT_EQ(type.spriteX, x + v) << "the sprite moves by the new speed on every pass";
        low = std::min(low, v);
        high = std::max(high, v);
        moved += v;
    }
    const double v = state.slotSpeed[kSlot];
    // Absorbs rounding from repeated steps, such as three entry passes of 0.3 summing to 0.9.
    const double slack = 1e-9;
    EXPECT_GE(v, c.low - slack);
    EXPECT_LE(v, c.high + slack);
    if (c.low != c.high) { // a saw-tooth stays within its teeth and drifts towards smaller x
        // In the V=0 saw-tooth the floor is -0.1; with V=-1, which starts at -1, the floor is the
        // seed itself.
        EXPECT_GE(low, std::min(c.before, -0.1) - slack);
        EXPECT_LE(high, 0.0);
        // A mean per-pass speed below -0.01 shows that the saw-tooth carries the sprite left
        // rather than hovering at zero.
        EXPECT_LT(moved / c.passes, -0.01);
    }
    EXPECT_EQ(state.slotTypeIndex[kSlot], 2);
    // The entry cases climb by accelStep per pass: with V=1 the speed goes 0.3, 0.6, 0.9, then is
    // held at the top speed 1 on the fourth pass.
    EXPECT_EQ(state.accelStep, 0.3);
    EXPECT_EQ(state.brakeStep, 0.02);
    EXPECT_EQ(state.departStep, 0.01);
}

INSTANTIATE_TEST_SUITE_P(Cases, SpeedTest, ::testing::ValuesIn(kSpeedCases), caseName<SpeedCase>);

// At kT + 30 the departure run (0 .. 29) is over. Instead of moving by 1.5, the sprite is put at
// minus entryDistance and the speed is zeroed.
TEST(TrainRunnerTest, ReturnsTheSpriteAtTPlus30AfterMoving) {
    TrainRig rig;
    TrainType& type = rig.addType(1, 0, 1, "red");
    type.topSpeed = 2;
    type.entryDistance = 700;
    type.spriteX = 120;
    rig.putTrain(1, 2, 1, 10, 0, 1);
    TimetableState& state = rig.model.timetable(1).state;
    rig.makeCurrent(1, kSlot);
    state.slotSpeed[kSlot] = 1.5;
    rig.model.nowSeconds = kT + 30;

    runCurrentTrain(rig.ctx, 1);

    EXPECT_EQ(type.spriteX, -700);
    EXPECT_EQ(state.slotSpeed[kSlot], 0);
}

TEST(TrainRunnerTest, ReplacesTypeIdZeroByOne) {
    TrainRig rig;
    rig.addType(1, 0, 0, "zero");
    rig.addType(1, 3, 1, "one");
    rig.putTrain(1, 2, 1, 10, 0, 0);
    TimetableState& state = rig.model.timetable(1).state;
    rig.makeCurrent(1, kSlot);
    // With a lead of 60 the entry begins at kT - 60, so kT - 61 is the second before it.
    rig.model.arrivalLeadSeconds = 60;
    rig.model.nowSeconds = kT - 61; // the closed-door picture's second

    runCurrentTrain(rig.ctx, 1);

    // The timetable's id 0 is rewritten to 1. Id 1 is the record added at index 3, and that
    // record's picture is the one then held.
    EXPECT_EQ(rig.model.timetable(1).slotTypeId[kSlot], 1);
    EXPECT_EQ(state.slotTypeIndex[kSlot], 3);
    EXPECT_EQ(rig.heldPicture(1), "one.bmp");
}

TEST(TrainRunnerTest, APictureThatCannotBeLoadedEndsThePass) {
    TrainRig rig;
    rig.addType(1, 0, 1, "red");
    rig.putTrain(1, 2, 1, 10, 0, 1);
    rig.makeCurrent(1, kSlot);
    // Only red.bmp fails to load, so the Failure expected below comes from this train's own
    // picture.
    rig.failingPictures = {"red.bmp"};
    rig.model.nowSeconds = kT - 4;

    EXPECT_THROW(runCurrentTrain(rig.ctx, 1), Failure);
}

} // namespace
