/*
 * Checks latchReachedTrains, which records in reachedIndex and reachedSlot the trains whose
 * departure second equals nowSeconds. Each case sets hours and slots on timetable 1, fills the
 * boards once, then runs the latch once for each listed second. Only a pass on a train's exact
 * second latches it: 8:14:59 latches nothing, and minute 5.01 (8:05:00.6) is never met by
 * whole-second passes. A record made stays after its second and across 03:00:00, while rows never
 * latched keep 1 and timetable 2 keeps all its starting values of 1.
 */
#include "highlight/reached_train_latch.h"
#include "highlight_station.h"
#include "tests/support/case_name.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

// A slot to lay out; the mark defaults to 普, and cases pass "" to test an empty mark.
struct SlotMinute {
    int row;
    int column;
    double minute;
    std::string mark = "普";
};

struct LatchCase {
    const char* name;
    std::vector<SlotMinute> slots;
    std::map<int, int> hours; // rows whose hour differs from r + 3
    std::vector<double> passes;
    std::map<int, int> reachedIndex; // rows latched; every other row keeps 1
    // Expected reachedSlot: the column of the last latch, or 1 when nothing latched.
    int reachedSlot;
};

// Row 5 holds the hour 8, row 6 the hour 9, row 22 the hour 25.
const LatchCase kLatchCases[] = {
    {"the second before the train", {{5, 3, 15}}, {}, {at(8, 14, 59)}, {}, 1},
    {"the train's second", {{5, 3, 15}}, {}, {at(8, 15)}, {{5, 123}}, 3},
    {"every pass of the second", {{5, 3, 15}}, {}, {at(8, 15), at(8, 15)}, {{5, 123}}, 3},
    {"the record stays after the second",
     {{5, 3, 15}},
     {},
     {at(8, 15), at(8, 15, 1)},
     {{5, 123}},
     3},
    {"minute 0 is no train", {{5, 3, 0}}, {}, {at(8, 0)}, {}, 1},
    {"columns 1 and 30 are never latched", {{5, 1, 15}, {5, 30, 15}}, {}, {at(8, 15)}, {}, 1},
    {"an empty mark with a minute is latched", {{5, 3, 15, ""}}, {}, {at(8, 15)}, {{5, 123}}, 3},
    {"minute 7.5 latches half a minute in", {{5, 3, 7.5}}, {}, {at(8, 7, 30)}, {{5, 123}}, 3},
    {"minute 5.01 never latches", {{5, 3, 5.01}}, {}, {at(8, 5), at(8, 5, 1)}, {}, 1},
    {"a negative minute latches before the hour", {{5, 3, -5}}, {}, {at(7, 55)}, {{5, 123}}, 3},
    {"of two slots with one minute the higher column wins",
     {{5, 3, 15}, {5, 7, 15}},
     {},
     {at(8, 15)},
     {{5, 127}},
     7},
    {"two rows in one second: each its own slot, the later row's column",
     {{5, 3, 15}, {6, 9, 15}},
     {{6, 8}},
     {at(8, 15)},
     {{5, 123}, {6, 159}},
     9},
    {"a row keeps 1 until its own first latch",
     {{5, 3, 15}, {6, 4, 30}},
     {},
     {at(8, 15), at(9, 29, 59)},
     {{5, 123}},
     3},
    {"the day's last latch stays over 03:00:00",
     {{22, 2, 30}},
     {},
     {at(25, 30), at(3, 0)},
     {{22, 632}},
     2},
};

void PrintTo(const LatchCase& c, std::ostream* os) {
    *os << c.name;
}

class LatchTable : public testing::TestWithParam<LatchCase> {};

TEST_P(LatchTable, RecordsTheTrainsOfTheSecond) {
    const LatchCase& c = GetParam();
    HighlightStation station;
    // Hours are set before the slots are laid out and the boards are filled.
    for (auto [row, hour] : c.hours)
        station.model.timetable(1).hours[row] = hour;
    for (const SlotMinute& s : c.slots)
        station.slot(1, s.row, s.column, s.minute, s.mark);
    // Runs once, after every slot is laid out; latchReachedTrains reads these cells together with
    // the model.
    station.fillBoards();
    for (double second : c.passes) {
        station.model.nowSeconds = second;
        latchReachedTrains(station.model, station.cells, 1);
    }

    const TimetableState& state = station.model.timetable(1).state;
    for (int row = 1; row <= kRows; ++row) {
        const auto latched = c.reachedIndex.find(row);
        // reachedIndex uses the same (row - 1) * 30 + column index, so row 5 column 3 gives 123
        // and row 22 column 2 gives 632.
        EXPECT_EQ(state.reachedIndex[row], latched == c.reachedIndex.end() ? 1 : latched->second)
            << "row " << row;
    }
    EXPECT_EQ(state.reachedSlot, c.reachedSlot);
    // The other timetable's records are not touched.
    const TimetableState& other = station.model.timetable(2).state;
    for (int row = 1; row <= kRows; ++row)
        EXPECT_EQ(other.reachedIndex[row], 1) << "timetable 2, row " << row;
    EXPECT_EQ(other.reachedSlot, 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, LatchTable, testing::ValuesIn(kLatchCases), caseName<LatchCase>);

} // namespace
