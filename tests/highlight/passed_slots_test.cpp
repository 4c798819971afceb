/*
 * Checks computePassedSlots against a table of cases. Each case lays out trains on a
 * HighlightStation, sets nowSeconds and runs the computation for timetable 1. The test then
 * compares passedIndexByPage for every page and row, expecting 0 where no record is listed, and
 * passedSlotByPage for every page, and requires timetable 2 to keep slot 1 and index 0 throughout.
 * Every expected index equals (row - 1) * 30 + column, so row 5 column 3 gives 123. A separate
 * test runs the computation for timetable 2 instead.
 */
#include "highlight/passed_slots.h"
#include "highlight_station.h"
#include "tests/support/case_name.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <vector>

namespace {

// One expected passedIndexByPage entry, keyed by page and row.
struct Record {
    int page;
    int row;
    int index;
};

struct PassedCase {
    const char* name;
    std::function<void(HighlightStation&)> trains; // of timetable 1 unless it says otherwise
    double now;
    std::vector<Record> records;   // of timetable 1; every other element stays 0
    std::array<int, kPages> slots; // passedSlotByPage 1..5 of timetable 1
};

// Gives each case its name in failure messages.
void PrintTo(const PassedCase& c, std::ostream* os) {
    *os << c.name;
}

// Row 1 holds the hour 4, row 5 the hour 8, row 6 the hour 9.
const PassedCase kPassedCases[] = {
    {"nothing has left at 03:00:00",
     [](HighlightStation& s) { s.trains(1, 5, 1, 30, 8, 0, 2); },
     at(3, 0),
     {},
     {1, 1, 1, 1, 1}},
    {"a train whose second is now has left",
     [](HighlightStation& s) { s.slot(1, 5, 3, 20); },
     at(8, 20),
     {{1, 5, 123}},
     {3, 1, 1, 1, 1}},
    {"a train one second ahead has not",
     [](HighlightStation& s) { s.slot(1, 5, 3, 20); },
     at(8, 19, 59),
     {},
     {1, 1, 1, 1, 1}},
    {"minute 0 and columns 1 and 30 are never recorded",
     [](HighlightStation& s) {
         // Minute 0 and the trains in columns 1 and 30 have all passed by 12:00, yet every index
         // stays 0 and every slot 1.
         s.slot(1, 5, 3, 0);
         s.train(1, 5, 1, 8, 10);
         s.train(1, 5, 30, 8, 50);
     },
     at(12, 0),
     {},
     {1, 1, 1, 1, 1}},
    {"the highest passed column wins, not the latest train",
     [](HighlightStation& s) {
         // At 8:45 both column 3 (8:10) and column 2 (8:30) have passed; column 3 is recorded
         // although column 2 left later.
         s.slot(1, 5, 2, 30);
         s.slot(1, 5, 3, 10);
     },
     at(8, 45),
     {{1, 5, 123}},
     {3, 1, 1, 1, 1}},
    {"a train still to come does not stop a later column",
     [](HighlightStation& s) {
         // At 8:20 column 3 (8:50) is still to come, yet column 4 with its earlier minute has
         // passed and is recorded as 124.
         s.slot(1, 5, 2, 5);
         s.slot(1, 5, 3, 50);
         s.slot(1, 5, 4, 15);
     },
     at(8, 20),
     {{1, 5, 124}},
     {4, 1, 1, 1, 1}},
    {"a column's group is the page of the column after it",
     [](HighlightStation& s) {
         // Pages are six columns wide, and a column counts for the page of the column after it.
         // Column 6 counts for page 2, so page 2 records 11 over 6. At 4:30 the minute-59 trains
         // in columns 17, 23 and 29 have not left, which leaves 12, 18 and 24.
         s.slot(1, 1, 5, 10);
         s.slot(1, 1, 6, 20);
         s.slot(1, 1, 11, 1);
         s.slot(1, 1, 12, 2);
         s.slot(1, 1, 17, 59);
         s.slot(1, 1, 18, 3);
         s.slot(1, 1, 23, 59);
         s.slot(1, 1, 24, 4);
         s.slot(1, 1, 29, 59);
     },
     at(4, 30),
     {{1, 1, 5}, {2, 1, 11}, {3, 1, 12}, {4, 1, 18}, {5, 1, 24}},
     {5, 11, 12, 18, 24}},
    {"a group's column follows the highest row",
     [](HighlightStation& s) {
         // At 9:30 row 5 has passed up to column 4 but row 6 only column 2, because its 9:50 is
         // still ahead. Page 1's slot takes row 6's column 2, not row 5's 4.
         s.slot(1, 5, 2, 5);
         s.slot(1, 5, 3, 20);
         s.slot(1, 5, 4, 40);
         s.slot(1, 6, 2, 10);
         s.slot(1, 6, 3, 50);
     },
     at(9, 30),
     {{1, 5, 124}, {1, 6, 152}},
     {2, 1, 1, 1, 1}},
    {"an empty mark with a minute and a negative minute count",
     [](HighlightStation& s) {
         s.slot(1, 5, 2, 10, "");
         // Minute -5 in row 6 (hour 9) means 8:55, which has passed at 8:56; column 8 counts for
         // page 2 because column 9 lies there.
         s.slot(1, 6, 8, -5);
     },
     at(8, 56),
     {{1, 5, 122}, {2, 6, 158}},
     {2, 8, 1, 1, 1}},
    {"hours as held: 2 has always passed, 27 never does",
     [](HighlightStation& s) {
         // The hours are used as written: 2:05 lies before the reading 26:59:59 and 27:05 after
         // it.
         s.model.timetable(1).hours[21] = 2;
         s.model.timetable(1).hours[22] = 27;
         s.slot(1, 21, 2, 5);
         s.slot(1, 22, 2, 5);
     },
     at(26, 59, 59),
     {{1, 21, 602}},
     {2, 1, 1, 1, 1}},
    {"timetable 2 keeps its own records",
     [](HighlightStation& s) {
         s.slot(1, 5, 3, 20);
         s.slot(2, 5, 9, 20);
         s.slot(2, 7, 13, 1);
     },
     at(9, 0),
     {{1, 5, 123}},
     {3, 1, 1, 1, 1}},
};

class PassedTable : public testing::TestWithParam<PassedCase> {};

TEST_P(PassedTable, RecordsTheLastPassedSlotPerRowAndPageGroup) {
    const PassedCase& c = GetParam();
    HighlightStation station;
    c.trains(station);
    station.model.nowSeconds = c.now;
    computePassedSlots(station.model, 1);

    const TimetableState& state = station.model.timetable(1).state;
    for (int page = 1; page <= kPages; ++page) {
        for (int row = 1; row <= kRows; ++row) {
            int expected = 0;
            for (const Record& r : c.records)
                if (r.page == page && r.row == row)
                    expected = r.index;
            EXPECT_EQ(state.passedIndexByPage[page][row], expected)
                << "page " << page << ", row " << row;
        }
        EXPECT_EQ(state.passedSlotByPage[page], c.slots[page - 1]) << "page " << page;
    }
    const TimetableState& other = station.model.timetable(2).state;
    for (int page = 1; page <= kPages; ++page) {
        EXPECT_EQ(other.passedSlotByPage[page], 1) << "timetable 2, page " << page;
        for (int row = 1; row <= kRows; ++row)
            EXPECT_EQ(other.passedIndexByPage[page][row], 0) << "timetable 2";
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, PassedTable, testing::ValuesIn(kPassedCases), caseName<PassedCase>);

// Timetable 2's call reads timetable 2's hours and minutes with the same now.
TEST(PassedSlots, TimetableTwoRecordsItsOwnTrains) {
    HighlightStation station;
    station.slot(1, 5, 3, 20);
    station.slot(2, 5, 9, 20);
    station.slot(2, 7, 13, 1);
    station.model.nowSeconds = at(10, 1);
    // At 10:01 row 5 column 9 (8:20) and row 7 column 13 (hour 10, minute 1) have both passed, the
    // second exactly on the second. They count for pages 2 and 3 because columns 10 and 14 lie
    // there, and timetable 1 is left untouched.
    computePassedSlots(station.model, 2);

    const TimetableState& state = station.model.timetable(2).state;
    EXPECT_EQ(state.passedIndexByPage[2][5], 129);
    EXPECT_EQ(state.passedIndexByPage[3][7], 193);
    EXPECT_EQ(state.passedSlotByPage[2], 9);
    EXPECT_EQ(state.passedSlotByPage[3], 13);
    EXPECT_EQ(station.model.timetable(1).state.passedIndexByPage[1][5], 0);
}

} // namespace
