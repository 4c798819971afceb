#include "highlight/imminent_tracker.h"

#include "core/schedule.h"
#include "highlight/imminent_blink.h"
#include "highlight/imminent_window.h"

void trackImminentTrains(StationModel& model, CellStore& cells, int t) {
    Timetable& tt = model.timetable(t);
    TimetableState& state = tt.state;
    for (int row = 1; row <= kRows; ++row)
        for (int column = 2; column < kColumns; ++column) {
            const int g = flatIndex(row, column);
            const double minute = tt.minutes[g];
            if (inImminentWindow(model.nowSeconds, scheduledSecond(tt, row, minute)) &&
                minute != 0) {
                state.imminentIndex[row] = std::int16_t(g);
                state.imminentSlot = std::int16_t(column);
            }
        }
    blinkImminentTrain(model, cells, t);
}
