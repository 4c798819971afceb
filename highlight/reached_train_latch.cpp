/*
 * Latches each visited train whose scheduled second equals now into its row's reachedIndex and
 * into reachedSlot, then moves the highlight.
 */
#include "highlight/reached_train_latch.h"

#include "highlight/inner_trains.h"
#include "highlight/next_train_painter.h"

void latchReachedTrains(StationModel& model, CellStore& cells, int t) {
    Timetable& tt = model.timetable(t);
    TimetableState& state = tt.state;
    forEachInnerTrain(tt, [&](int row, int column, int g, double scheduled) {
        // A fractional second never equals the whole-second now.
        if (model.nowSeconds == scheduled) {
            state.reachedIndex[row] = std::int16_t(g);
            state.reachedSlot = std::int16_t(column);
        }
    });
    // Runs after the latching so the painter sees this second's latches.
    paintNextTrainHighlight(model, cells, t);
}
