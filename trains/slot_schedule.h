#pragma once

#include "core/schedule.h"
#include "core/station_model.h"

inline constexpr int rowOfSlot(int g) {
    return (g - 1) / kColumns + 1;
}
inline constexpr int columnOfSlot(int g) {
    return (g - 1) % kColumns + 1;
}

// Whether slot g holds a train for the train rules. A minute of 0 means no train, except in
// column 1, where a train at minute 00 stands; a column-1 slot with minute 0 and no mark is an
// hour without trains.
inline bool slotHoldsTrain(const Timetable& tt, int g) {
    return tt.minutes[g] != 0.0 || (columnOfSlot(g) == 1 && !tt.marks[g].empty());
}

// The scheduled second T of slot g, taken in the row `row` (the current row for the
// current slot).
inline double slotSecond(const Timetable& tt, int row, int g) {
    return scheduledSecond(tt, row, tt.minutes[g]);
}
