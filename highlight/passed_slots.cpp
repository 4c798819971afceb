#include "highlight/passed_slots.h"

#include "highlight/inner_trains.h"

void computePassedSlots(StationModel& model, int t) {
    Timetable& tt = model.timetable(t);
    TimetableState& state = tt.state;
    forEachInnerTrain(tt, [&](int row, int column, int g, double scheduled) {
        // A train whose second is now has left already.
        if (model.nowSeconds >= scheduled) {
            const int page = pageGroupOf(column);
            state.passedIndexByPage[page][row] = std::int16_t(g);
            state.passedSlotByPage[page] = std::int16_t(column);
        }
    });
}
