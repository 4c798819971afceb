/*
 * Later matches overwrite earlier ones, so each row keeps its last column in the window and
 * imminentSlot keeps the last over all rows; the blink then reads these records.
 */
#include "highlight/imminent_tracker.h"

#include "highlight/imminent_blink.h"
#include "highlight/imminent_window.h"
#include "highlight/inner_trains.h"

void trackImminentTrains(StationModel& model, CellStore& cells, int t) {
    Timetable& tt = model.timetable(t);
    TimetableState& state = tt.state;
    forEachInnerTrain(tt, [&](int row, int column, int g, double scheduled) {
        if (inImminentWindow(model.nowSeconds, scheduled)) {
            state.imminentIndex[row] = std::int16_t(g);
            state.imminentSlot = std::int16_t(column);
        }
    });
    blinkImminentTrain(model, cells, t);
}
