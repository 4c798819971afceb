/*
 * Checks where each hour row's label sits in the CellStore, what text each hour shows, and how
 * fillHourLabels copies both timetables' row hours into those cells. Rows 1 to 21 of timetable 1
 * take indices 0 to 20, and those of timetable 2 take 21 to 41. Row 22 of each board comes after
 * both strips.
 */
#include "boards/hour_labels.h"

#include <gtest/gtest.h>

namespace {

// For example, timetable 2 row 1 is 21 (row 1 offset by 21), but row 22 goes to 42 for timetable 1
// and 43 for timetable 2.
TEST(HourLabels, LabelIndexOfEachStripRow) {
    const struct {
        int timetable, row, index;
    } cases[] = {{1, 1, 0},  {1, 20, 19}, {1, 21, 20}, {1, 22, 42},
                 {2, 1, 21}, {2, 21, 41}, {2, 22, 43}};
    for (const auto& c : cases)
        EXPECT_EQ(hourLabelIndex(c.timetable, c.row), c.index)
            << "timetable " << c.timetable << " row " << c.row;
}

// Only rows 20 to 22 fold, and only hours 24 to 26, which show as 0 to 2. Row 19 keeps 24 to 26 as
// written, 27 stays 27 even on row 22, and any other value prints in plain decimal, down to the
// lowest int32.
TEST(HourLabels, LastThreeRowsShowServiceHoursAsClockHours) {
    const struct {
        int row;
        std::int32_t hour;
        const char* text;
    } cases[] = {
        {1, 4, "4"},    {19, 23, "23"}, {19, 24, "24"},   {19, 25, "25"},
        {20, 24, "0"},  {21, 25, "1"},  {22, 24, "0"},    {22, 25, "1"},
        {22, 2, "2"},   {22, 26, "2"},  {20, 26, "2"},    {21, 26, "2"},
        {19, 26, "26"}, {22, 27, "27"}, {20, 23, "23"},   {5, 0, "0"},
        {19, 1, "1"},   {3, -1, "-1"},  {21, 123, "123"}, {22, -2147483647 - 1, "-2147483648"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(hourLabelText(c.row, c.hour), c.text) << "row " << c.row << " hour " << c.hour;
}

TEST(HourLabels, FillWritesEachStripFromItsOwnTimetable) {
    auto model = std::make_unique<StationModel>();
    for (int row = 1; row <= kRows; ++row) {
        model->timetable(1).hours[row] = row + 3; // 4 .. 23, then 24, 25
        model->timetable(2).hours[row] = 100 + row;
    }
    // Row 21 of timetable 2 (index 41) holds 0, which is outside 24 to 26, so it shows as "0"
    // unchanged.
    model->timetable(2).hours[21] = 0;
    CellStore cells;
    // Index 43 is row 22 of timetable 2, so the fill replaces this typed text with "122".
    cells.setHourLabel(43, "typed by the user");

    fillHourLabels(*model, cells);

    EXPECT_EQ(cells.hourLabel(0), "4");
    EXPECT_EQ(cells.hourLabel(19), "23");
    EXPECT_EQ(cells.hourLabel(20), "0");
    EXPECT_EQ(cells.hourLabel(42), "1");
    EXPECT_EQ(cells.hourLabel(21), "101");
    EXPECT_EQ(cells.hourLabel(40), "120");
    EXPECT_EQ(cells.hourLabel(41), "0");
    EXPECT_EQ(cells.hourLabel(43), "122");
}

// A fresh CellStore already holds the same text that the fill gives for hours 4, 23, 24 and 25.
TEST(HourLabels, StartWithTheDesignHours) {
    const CellStore cells;
    for (int t = 1; t <= 2; ++t) {
        EXPECT_EQ(cells.hourLabel(hourLabelIndex(t, 1)), "4");
        EXPECT_EQ(cells.hourLabel(hourLabelIndex(t, 20)), "23");
        EXPECT_EQ(cells.hourLabel(hourLabelIndex(t, 21)), "0");
        EXPECT_EQ(cells.hourLabel(hourLabelIndex(t, 22)), "1");
    }
}

} // namespace
