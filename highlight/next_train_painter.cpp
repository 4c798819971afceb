#include "highlight/next_train_painter.h"

#include "core/schedule.h"
#include "core/service_clock.h"
#include "highlight/board_pairs.h"

namespace {

// The train of (row, column) has left: its pair returns to normal and the highlight goes to
// the pair after it, or to column 1 of the next row when that pair is empty. There is no row
// after the last.
void passAlongRow(HighlightPairs& board, int row, int column) {
    board.normal(row, column);
    if (!board.empty(row, column + 1))
        board.highlight(row, column + 1);
    else if (row < kRows)
        board.highlight(row + 1, 1);
}

// The train of column 30 has left: the highlight goes to column 1 of the next row, or of the
// row after it when the next row's first pair is empty, which is not tested: one empty row is
// skipped, never more.
void passToNextRow(HighlightPairs& board, int row) {
    board.normal(row, kColumns);
    if (!board.empty(row + 1, 1))
        board.highlight(row + 1, 1);
    else if (row + 2 <= kRows)
        board.highlight(row + 2, 1);
}

// Until a row latches its own first train, its reachedIndex holds the start value 1, a slot
// of row 1, and reachedSlot may be another row's column; the row's reached-slot rule waits
// for that first latch, so it never clears a pair that holds the next train's highlight.
bool latchedInRow(int index, int row) {
    return index >= flatIndex(row, 2) && index <= flatIndex(row, kColumns - 1);
}

} // namespace

void paintNextTrainHighlight(StationModel& model, CellStore& cells, int t) {
    Timetable& tt = model.timetable(t);
    TimetableState& state = tt.state;
    const double now = model.nowSeconds;
    HighlightPairs board(cells, t, state.highlightPair);

    if (now == kServiceDayFirstSecond)
        board.highlight(board.empty(1, 1) ? 2 : 1, 1);
    for (int row = 1; row <= kRows; ++row) {
        // Column 1 holds a train even at minute 00, so its minute is not tested.
        if (now == scheduledSecondOfColumn(tt, row, 1))
            passAlongRow(board, row, 1);
        // A latched slot always has a minute other than 0.
        const int reached = state.reachedIndex[row];
        if (latchedInRow(reached, row) && now == scheduledSecond(tt, row, tt.minutes[reached]))
            passAlongRow(board, row, state.reachedSlot);
        if (row < kRows) {
            if (tt.minutes[flatIndex(row, kColumns)] != 0 &&
                now == scheduledSecondOfColumn(tt, row, kColumns))
                passToNextRow(board, row);
        } else if (!board.empty(row, kColumns) &&
                   now == scheduledSecondOfColumn(tt, row, kColumns) + 120) {
            // The day's last pair keeps its highlight two minutes after its train.
            board.normal(row, kColumns);
        }
    }
}
