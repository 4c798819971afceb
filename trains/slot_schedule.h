#pragma once

#include "core/schedule.h"
#include "core/station_model.h"

inline constexpr int rowOfSlot(int g) {
    return (g - 1) / kColumns + 1;
}
inline constexpr int columnOfSlot(int g) {
    return (g - 1) % kColumns + 1;
}

// A minute of 0 means no train, except in column 1, where a train at minute 00 stands.
inline bool slotHoldsTrain(const Timetable& tt, int g) {
    return columnOfSlot(g) == 1 || tt.minutes[g] != 0.0;
}

// The scheduled second T of slot g, taken in the row `row` (the current row for the
// current slot).
inline double slotSecond(const Timetable& tt, int row, int g) {
    return scheduledSecond(tt, row, tt.minutes[g]);
}
