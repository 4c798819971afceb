/*
 * Formats the header's weekday and date texts.
 */
#include "core/calendar_texts.h"

#include "platform/failure.h"

#include <array>

std::string weekdayText(int weekdayNumber) {
    static const std::array<const char*, 7> names = {"日曜日", "月曜日", "火曜日", "水曜日",
                                                     "木曜日", "金曜日", "土曜日"};
    // A weekday number outside 1..7 throws rather than indexing past the seven names.
    if (weekdayNumber < 1 || weekdayNumber > 7)
        throw Failure("the calendar gave weekday " + std::to_string(weekdayNumber) +
                      ", not 1 (Sunday) to 7 (Saturday)");
    return names[weekdayNumber - 1];
}

std::string dateText(int year, int month, int day) {
    // Numbers are written without padding or range checks.
    return std::to_string(year) + "年" + std::to_string(month) + "月" + std::to_string(day) + "日";
}
