#pragma once

#include "core/schedule.h"

// The trains that the latch, the tracker and the passed-slot record look at: every slot of
// columns 2..29 with a minute other than 0, row by row, with its scheduled second. Columns 1
// and 30 have rules of their own.
template <class Visit> void forEachInnerTrain(const Timetable& tt, Visit visit) {
    for (int row = 1; row <= kRows; ++row)
        for (int column = 2; column < kColumns; ++column) {
            const int g = flatIndex(row, column);
            const double minute = tt.minutes[g];
            if (minute != 0)
                visit(row, column, g, scheduledSecond(tt, row, minute));
        }
}
