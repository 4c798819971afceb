#include "highlight/imminent_blink.h"

#include "core/schedule.h"
#include "highlight/board_pairs.h"
#include "highlight/imminent_window.h"

namespace {

// One phase per firing test, shared by every row and test of the timetable and never reset,
// so a window begins where the previous one left off.
void fire(std::int16_t& phase, BoardPairs& board, int row, int column) {
    phase = phase + 1 > 3 ? 1 : phase + 1;
    if (phase == 1)
        board.highlight(row, column);
    else if (phase == 2)
        board.normal(row, column);
}

} // namespace

void blinkImminentTrain(StationModel& model, CellStore& cells, int t) {
    Timetable& tt = model.timetable(t);
    TimetableState& state = tt.state;
    const double now = model.nowSeconds;
    BoardPairs board(cells, t);

    for (int row = 1; row <= kRows; ++row) {
        // Column 1 flashes whatever its minute or mark: minute 00 is the row's hour.
        if (inImminentWindow(now, scheduledSecondOfColumn(tt, row, 1)))
            fire(state.blinkPhase, board, row, 1);
        // The tracker has just tested this row with the same now, so a slot in its window is
        // this run's record and imminentSlot a column 2..29; index 0 reads minute 0.
        const double tracked = tt.minutes[state.imminentIndex[row]];
        if (tracked != 0 && inImminentWindow(now, scheduledSecond(tt, row, tracked)))
            fire(state.blinkPhase, board, row, state.imminentSlot);
        const double last = tt.minutes[flatIndex(row, kColumns)];
        if (last != 0 && inImminentWindow(now, scheduledSecond(tt, row, last)))
            fire(state.blinkPhase, board, row, kColumns);
    }
}
