/*
 * Fills, recolours and blanks a board's minute cells through the store, slot by slot.
 */
#include "boards/minute_cells.h"

#include "boards/minute_text.h"

void resetBoardMinuteColours(CellStore& cells, int t) {
    forEachSlot([&](int row, int column) {
        cells.setBackColour(cellPair(t, row, column).minute, kNormalCellColour);
    });
}

void fillBoardMinutes(const StationModel& model, CellStore& cells, int t) {
    const Timetable& timetable = model.timetable(t);
    forEachSlot([&](int row, int column) {
        cells.setText(cellPair(t, row, column).minute,
                      minuteText(timetable.minutes[flatIndex(row, column)]));
    });
}

void blankEmptySlots(CellStore& cells, int t) {
    forEachSlot([&](int row, int column) {
        // pairEmpty takes the zero-based index, hence column - 1; run after fillBoardMinutes, this
        // clears minutes written for slots whose mark is empty.
        if (cells.pairEmpty(t, row, column - 1))
            cells.setText(cellPair(t, row, column).minute, "");
    });
}
