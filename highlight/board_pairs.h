#pragma once

#include "boards/cell_store.h"
#include "core/station_model.h"

#include <optional>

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

// The pairs as the next-train highlight's steps and rules paint them, keeping the pair the
// highlight stands on: the pair painted orange last, until it is painted normal.
class HighlightPairs {
public:
    HighlightPairs(CellStore& cells, int timetable, std::optional<SlotPlace>& standsOn)
        : board_(cells, timetable), standsOn_(standsOn) {}

    bool empty(int row, int column) const { return board_.empty(row, column); }
    void highlight(int row, int column) {
        board_.highlight(row, column);
        standsOn_ = SlotPlace{row, column};
    }
    void normal(int row, int column) {
        board_.normal(row, column);
        if (standsOn_ == SlotPlace{row, column})
            standsOn_.reset();
    }

private:
    BoardPairs board_;
    std::optional<SlotPlace>& standsOn_;
};
