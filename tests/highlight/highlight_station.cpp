/*
 * Builds the test station that the highlight tests drive. Its two timetables have fixed hour rows,
 * and trains are written as minutes within a row's hour. The boards are filled and scrolled by the
 * real start-up steps. The free helpers read a pair's colour from its mark and minute cells and
 * fail the test when the two differ.
 */
#include "highlight_station.h"

#include "boards/mark_cells.h"
#include "boards/minute_cells.h"
#include "highlight/startup_boards.h"

#include <gtest/gtest.h>

HighlightStation::HighlightStation() {
    for (int t = 1; t <= 2; ++t) {
        Timetable& tt = model.timetable(t);
        for (int row = 1; row <= kRows; ++row)
            tt.hours[row] = row + 3;
        // The run-time records start at 1 on every page and index, matching the state the start-up
        // sequence leaves before the highlight steps.
        tt.state.reachedIndex.fill(1);
        tt.state.reachedSlot = 1;
        tt.state.passedSlotByPage.fill(1);
    }
}

void HighlightStation::slot(int t, int row, int column, double minute, const std::string& mark) {
    Timetable& tt = model.timetable(t);
    tt.minutes[flatIndex(row, column)] = minute;
    tt.marks[flatIndex(row, column)] = mark;
}

void HighlightStation::train(int t, int row, int column, int hour, int minute,
                             const std::string& mark) {
    // Stores the minute relative to the row's hour: with row 5 holding hour 8, 08:15 becomes 15
    // and 09:05 becomes 65.
    slot(t, row, column, (hour - model.timetable(t).hours[row]) * 60.0 + minute, mark);
}

void HighlightStation::trains(int t, int row, int from, int to, int hour, int minute, int step) {
    for (int column = from; column <= to; ++column)
        train(t, row, column, hour, minute + step * (column - from));
}

void HighlightStation::fillBoards() {
    for (int t = 1; t <= 2; ++t) {
        fillBoardMarks(model, cells, t);
        resetBoardMarkColours(cells, t);
        resetBoardMinuteColours(cells, t);
        fillBoardMinutes(model, cells, t);
    }
}

void HighlightStation::paintBoard(int t, std::uint32_t colour) {
    for (int row = 1; row <= kRows; ++row)
        for (int index = 0; index < kColumns; ++index)
            cells.paintPair(t, row, index, colour);
}

void HighlightStation::placeHighlight(double now) {
    model.nowSeconds = now;
    for (int t = 1; t <= 2; ++t)
        scroll.setBars(t, {});
    placeStartupBoards(model, cells, scroll);
}

std::uint32_t colourOf(const CellStore& cells, int t, int row, int column) {
    const CellPair pair = cellPair(t, row, column);
    const std::uint32_t colour = cells.cell(pair.mark).backColour;
    // The mark and minute cells must share one colour; a mismatch is recorded as a test failure,
    // but the mark cell's colour is still returned.
    EXPECT_EQ(cells.cell(pair.minute).backColour, colour)
        << "board " << t << " pair (" << row << ", " << column << ") has two colours";
    return colour;
}

Pairs pairsIn(const CellStore& cells, int t, std::uint32_t colour) {
    Pairs pairs;
    for (int row = 1; row <= kRows; ++row)
        for (int column = 1; column <= kColumns; ++column)
            if (colourOf(cells, t, row, column) == colour)
                pairs.insert({row, column});
    return pairs;
}

char colourLetter(std::uint32_t colour) {
    return colour == kHighlightColour ? 'H' : colour == kNormalCellColour ? 'N' : '.';
}
