#pragma once

#include "platform/wall_clock.h"

#include <string>

// The weekday text of the header, from the weekday counted with Sunday as 1:
// "日曜日" .. "土曜日".
std::string weekdayText(int weekdayNumber);

// The date text of the header: year, month and day as plain numbers, e.g. "2024年1月5日".
std::string dateText(int year, int month, int day);

// Whether two readings of the clock fall on the same calendar date.
inline bool sameCalendarDate(const ClockReading& a, const ClockReading& b) {
    return a.year == b.year && a.month == b.month && a.day == b.day;
}
