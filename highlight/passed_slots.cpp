#include "highlight/passed_slots.h"

#include "core/schedule.h"

void computePassedSlots(StationModel& model, int t) {
    Timetable& tt = model.timetable(t);
    TimetableState& state = tt.state;
    for (int row = 1; row <= kRows; ++row)
        for (int column = 2; column < kColumns; ++column) {
            const int g = flatIndex(row, column);
            const double minute = tt.minutes[g];
            // A train whose second is now has left already.
            if (model.nowSeconds >= scheduledSecond(tt, row, minute) && minute != 0) {
                const int page = pageGroupOf(column);
                state.passedIndexByPage[page][row] = std::int16_t(g);
                state.passedSlotByPage[page] = std::int16_t(column);
            }
        }
}
