#pragma once

#include "core/station_model.h"

// The scheduled second of a train at `minute` in row `row`: the hour term is a 32-bit product
// (the start-up sequence refuses hours whose product would overflow), the minute term Double.
inline double scheduledSecond(const Timetable& tt, int row, double minute) {
    return double(std::int32_t(tt.hours[row] * 3600)) + minute * 60.0;
}

// The scheduled second of the slot in row `row`, column `column`, from the minute it holds.
inline double scheduledSecondOfColumn(const Timetable& tt, int row, int column) {
    return scheduledSecond(tt, row, tt.minutes[flatIndex(row, column)]);
}
