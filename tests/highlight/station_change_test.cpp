#include "core/clock_face.h"
#include "station_drive.h"

#include <gtest/gtest.h>

namespace {

// Station A's next train at 19:26 is (16, 14), on page 3 of the lower rows. Station B, whose
// row 13 holds the hour 19, has its next train at 19:27 in (13, 10), on page 2 of the upper
// rows.
TEST(StationChange, TheNewStationsHighlightAndScrollReplaceTheOld) {
    StationDrive drive;
    HighlightStation a;
    a.trains(1, 16, 1, 20, 19, 0, 2);
    drive.addStation("A.CSV", a);
    HighlightStation b;
    for (int row = 1; row <= kRows; ++row)
        b.model.timetable(1).hours[row] = row + 6;
    b.trains(1, 13, 1, 12, 19, 0, 3);
    drive.addStation("B.CSV", b);

    drive.setTime(19, 25, 45);
    Station station(drive.services());
    station.startUp("A.CSV", StationDrive::kSceneHeight);
    ASSERT_EQ(station.cells().cell(cellPair(1, 16, 14).mark).backColour, kHighlightColour);
    ASSERT_EQ(station.scroll().value(ScrollBarId::HScroll1), -11506);
    ASSERT_EQ(station.scroll().value(ScrollBarId::VScroll1), -3000);

    // A runs until its train has left: the latch, tracker and blink leave records.
    station.enterMainLoop();
    for (int pass = 0; pass < 1600; ++pass) {
        if (pass % 100 == 0) {
            drive.clock.advanceSeconds(pass == 0 ? 0 : 1);
            tickClock(station.model(), drive.clock.now());
        }
        station.pass();
        drive.ticks.advance(10);
    }
    const TimetableState before = station.model().timetable(1).state;
    ASSERT_EQ(before.reachedIndex[16], flatIndex(16, 14));
    ASSERT_EQ(before.imminentIndex[16], flatIndex(16, 14));
    ASSERT_NE(before.blinkPhase, 0);

    station.startUp("B.CSV", StationDrive::kSceneHeight);

    EXPECT_EQ(pairsIn(station.cells(), 1, kHighlightColour), (Pairs{{13, 10}}));
    EXPECT_EQ(station.scroll().value(ScrollBarId::HScroll1), -5808);
    EXPECT_EQ(station.scroll().value(ScrollBarId::VScroll1), 0);
    EXPECT_EQ(station.scroll().boardTop(1), 0);

    // The reached records start again; the imminent records and the phase are kept.
    const TimetableState& after = station.model().timetable(1).state;
    for (int row = 1; row <= kRows; ++row) {
        EXPECT_EQ(after.reachedIndex[row], 1) << "row " << row;
        EXPECT_EQ(after.imminentIndex[row], before.imminentIndex[row]) << "row " << row;
    }
    EXPECT_EQ(after.reachedSlot, 1);
    EXPECT_EQ(after.imminentSlot, before.imminentSlot);
    EXPECT_EQ(after.blinkPhase, before.blinkPhase);
}

} // namespace
