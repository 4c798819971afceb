#include "train_rig.h"

#include "scene/sprite_places.h"
#include "trains/startup_placement.h"

#include <gtest/gtest.h>

namespace {

// Timetable t with an hour row without trains as a station file gives it: minute 0, no mark and
// type id 0 in every column. Type id 1 ("one") is what a type id 0 runs as; the trains are of
// type id 6 ("red"). L = 60 and run-in 30 for both.
struct EmptyHour {
    TrainRig rig;
    TrainType* one;
    TrainType* red;

    explicit EmptyHour(int t) {
        one = &rig.addType(t, 0, 1, "one");
        red = &rig.addType(t, 1, 6, "red");
        for (TrainType* type : {one, red}) {
            type->topSpeed = 2;
            type->runInSeconds = 30;
            type->entryDistance = 1800;
            type->spriteX = -1800;
            type->doorMode = "開";
            type->timedSoundOffset = 5;
        }
        rig.model.arrivalLeadSeconds = 60;
        rig.model.platformFlag = "左空";
    }

    void emptyRow(int t, int row, int hour) {
        Timetable& tt = rig.model.timetable(t);
        tt.hours[row] = hour;
        for (int column = 1; column <= kColumns; ++column) {
            tt.marks[flatIndex(row, column)] = "";
            tt.minutes[flatIndex(row, column)] = 0;
            tt.slotTypeId[flatIndex(row, column)] = 0;
        }
    }
};

// 08:20 and 08:50, no train in the 09 row, 10:10. Run from before the 08:50 train's pick to
// after the road that an 09:00 train would have had: the 08:50 train comes and goes, and
// nothing is loaded, sounded or moved from then on.
TEST(HourWithoutTrainsTest, AnEmptyHourBetweenTwoHoursWithTrainsRunsNoTrain) {
    for (int t = 1; t <= 2; ++t) {
        SCOPED_TRACE(testing::Message() << "timetable " << t);
        EmptyHour station(t);
        TrainRig& rig = station.rig;
        rig.putTrain(t, 1, 1, 8, 20, 6);
        const int last = rig.putTrain(t, 1, 2, 8, 50, 6);
        station.emptyRow(t, 2, 9);
        rig.putTrain(t, 3, 1, 10, 10, 6);
        rig.makeCurrent(t, 1);
        rig.setClock(8, 48, 50);

        const int nine = 9 * 3600;
        rig.runUntil(nine - 63, 10);
        ASSERT_FALSE(rig.events.empty());
        ASSERT_EQ(rig.events.back().what, "play " + std::to_string(t == 1 ? 41 : 61));
        const std::size_t before = rig.events.size();
        rig.runUntil(nine + 40, 10);

        EXPECT_EQ(rig.events.size(), before);
        EXPECT_EQ(rig.model.timetable(t).state.currentSlot, last);
        EXPECT_EQ(station.one->spriteX, -1800);
        EXPECT_EQ(station.red->spriteX, -1800);
        EXPECT_EQ(rig.heldPicture(t), "red.bmp");
    }
}

// A start within the road that an 09:00 train would have had: the 08:50 train has left and
// slot 1 stays current, without a train placed.
TEST(HourWithoutTrainsTest, AStartInAnEmptyHourPlacesNoTrain) {
    for (int second : {9 * 3600 - 61, 9 * 3600 - 30, 9 * 3600 - 10, 9 * 3600 - 1}) {
        SCOPED_TRACE(second);
        EmptyHour station(1);
        TrainRig& rig = station.rig;
        rig.putTrain(1, 1, 1, 8, 20, 6);
        rig.putTrain(1, 1, 2, 8, 50, 6);
        station.emptyRow(1, 2, 9);
        rig.putTrain(1, 3, 1, 10, 10, 6);
        rig.setClock(second / 3600, second / 60 % 60, second % 60);
        rig.readClock();

        placeStartupTrain(rig.ctx, 1);

        EXPECT_EQ(rig.model.timetable(1).state.currentSlot, 1);
        EXPECT_EQ(station.one->spriteX, -1800);
        EXPECT_EQ(station.red->spriteX, -1800);
        EXPECT_EQ(rig.heldPicture(1), "");
    }
}

// An empty first row leaves slot 1, the current slot of a start with no train in service,
// without a train: nothing is placed, run, sounded or drawn for it in its hour's seconds.
TEST(HourWithoutTrainsTest, AnEmptyFirstRowIsNoTrainAsTheStartsCurrentSlot) {
    EmptyHour station(2);
    TrainRig& rig = station.rig;
    station.emptyRow(2, 1, 5);
    rig.model.timetable(2).slotTypeId[1] = 1; // as the start-up's fix-up leaves it
    rig.putTrain(2, 2, 1, 6, 30, 6);
    rig.setClock(4, 59, 50);
    rig.readClock();

    placeStartupTrain(rig.ctx, 2);
    EXPECT_EQ(rig.model.timetable(2).state.slotTypeIndex[1], kTrainTypes);
    rig.runUntil(5 * 3600 + 40);

    const TimetableState& state = rig.model.timetable(2).state;
    EXPECT_EQ(state.currentSlot, 1);
    EXPECT_EQ(state.slotTypeIndex[1], kTrainTypes);
    EXPECT_FALSE(trainPlace(rig.model, 2));
    EXPECT_TRUE(rig.events.empty());
    EXPECT_EQ(station.one->spriteX, -1800);
}

} // namespace
