#pragma once

#include "core/station_model.h"
#include "platform/wall_clock.h"

// The service day runs from 03:00:00 to 26:59:59: the hours 0, 1 and 2 count as 24, 25, 26.
inline constexpr int serviceHour(int wallHour) { return wallHour <= 2 ? wallHour + 24 : wallHour; }

inline double serviceSeconds(int hour, int minute, int second) {
    return double(hour * 3600 + minute * 60 + second);
}

// Stores nowHour, nowMinute and nowSecond from one reading of the clock (the hour as its
// service hour), without touching nowSeconds.
void readClockValues(StationModel& model, const ClockReading& reading);

// nowSeconds from the clock values the model holds.
void updateNowSeconds(StationModel& model);
