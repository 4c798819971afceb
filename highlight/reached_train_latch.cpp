#include "highlight/reached_train_latch.h"

#include "core/schedule.h"
#include "highlight/next_train_painter.h"

void latchReachedTrains(StationModel& model, CellStore& cells, int t) {
    Timetable& tt = model.timetable(t);
    TimetableState& state = tt.state;
    for (int row = 1; row <= kRows; ++row)
        for (int column = 2; column < kColumns; ++column) {
            const int g = flatIndex(row, column);
            const double minute = tt.minutes[g];
            // A minute of 0 is no train; a fractional second never equals the whole-second now.
            if (model.nowSeconds == scheduledSecond(tt, row, minute) && minute != 0) {
                state.reachedIndex[row] = std::int16_t(g);
                state.reachedSlot = std::int16_t(column);
            }
        }
    paintNextTrainHighlight(model, cells, t);
}
