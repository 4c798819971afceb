/*
 * Copies the model's marks into a board's mark cells and resets their colours, one setter call per
 * slot, so the store reports only cells that change.
 */
#include "boards/mark_cells.h"

void fillBoardMarks(const StationModel& model, CellStore& cells, int t) {
    const Timetable& timetable = model.timetable(t);
    forEachSlot([&](int row, int column) {
        cells.setText(cellPair(t, row, column).mark, timetable.marks[flatIndex(row, column)]);
    });
}

void resetBoardMarkColours(CellStore& cells, int t) {
    forEachSlot([&](int row, int column) {
        cells.setBackColour(cellPair(t, row, column).mark, kNormalCellColour);
    });
}
