#pragma once

#include "core/station_model.h"
#include "platform/wall_clock.h"

// The service day runs from 03:00:00 to 26:59:59: the hours 0, 1 and 2 count as 24, 25, 26.
inline constexpr int serviceHour(int wallHour) {
    return wallHour <= 2 ? wallHour + 24 : wallHour;
}

inline constexpr double serviceSeconds(int hour, int minute, int second) {
    return double(hour * 3600 + minute * 60 + second);
}

inline constexpr double kServiceDayFirstSecond = serviceSeconds(3, 0, 0);
inline constexpr double kServiceDayLastSecond = serviceSeconds(26, 59, 59);

// The second that follows `now` on the service day's clock: after its last second the day
// turns to the first second of the next.
inline constexpr double nextServiceSecond(double now) {
    return now == kServiceDayLastSecond ? kServiceDayFirstSecond : now + 1;
}

// Stores nowHour, nowMinute and nowSecond from one reading of the clock (the hour as its
// service hour), without touching nowSeconds.
void readClockValues(StationModel& model, const ClockReading& reading);

// nowSeconds from the clock values the model holds.
void updateNowSeconds(StationModel& model);
