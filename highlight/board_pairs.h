#pragma once

#include "boards/cell_store.h"

// One timetable's board as the highlight rules address it: cell pairs by hour row 1..22 and
// column 1..30. Painting a pair colours its mark cell, then its minute cell.
class BoardPairs {
public:
    BoardPairs(CellStore& cells, int timetable) : cells_(cells), timetable_(timetable) {}

    // A pair is empty when its mark cell shows no text; the board, not the timetable, decides.
    bool empty(int row, int column) const { return cells_.pairEmpty(timetable_, row, column - 1); }
    void highlight(int row, int column) { paint(row, column, kHighlightColour); }
    void normal(int row, int column) { paint(row, column, kNormalCellColour); }

private:
    void paint(int row, int column, std::uint32_t colour) {
        cells_.paintPair(timetable_, row, column - 1, colour);
    }

    CellStore& cells_;
    int timetable_;
};

// The first second of the service day, 03:00:00.
inline constexpr double kServiceDayStart = 10800;
