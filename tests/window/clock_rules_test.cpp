/*
 * Checks the clock rules without a window. tickClock turns a wall ClockReading into service-hour
 * fields and digit texts, clockHands places each hand's end on its ellipse, and weekdayText and
 * dateText give the calendar texts.
 */
#include "core/calendar_texts.h"
#include "core/clock_face.h"
#include "platform/failure.h"

#include <gtest/gtest.h>

namespace {

// Fixes the date and weekday so that only the time varies between cases.
ClockReading at(int hour, int minute, int second) {
    ClockReading r;
    r.hour = hour;
    r.minute = minute;
    r.second = second;
    r.year = 2024;
    r.month = 1;
    r.day = 5;
    r.weekday = 6;
    return r;
}

TEST(ClockTick, StoresServiceHourSecondsAndDigits) {
    struct Case {
        int hour, minute, second;
        int nowHour;
        double nowSeconds;
        const char* time;
        const char* digits[3];
    };
    // Wall hours 0 to 2 count as service hours 24 to 26, and from hour 3 they stay as they are.
    // nowSeconds follows the service hour, so 1:05:09 gives 25 * 3600 + 309 = 90309, while
    // timeText keeps the wall hour.
    const Case cases[] = {
        {0, 0, 0, 24, 86400, "0:00:00", {"24", "00", "00"}},
        {0, 30, 0, 24, 24 * 3600 + 30 * 60, "0:30:00", {"24", "30", "00"}},
        {1, 5, 9, 25, 25 * 3600 + 5 * 60 + 9, "1:05:09", {"25", "05", "09"}},
        {2, 59, 59, 26, 26 * 3600 + 59 * 60 + 59, "2:59:59", {"26", "59", "59"}},
        {3, 0, 0, 3, 10800, "3:00:00", {"03", "00", "00"}},
        {23, 59, 59, 23, 86399, "23:59:59", {"23", "59", "59"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time);
        StationModel model;
        const ClockFace face = tickClock(model, at(c.hour, c.minute, c.second));
        EXPECT_EQ(model.nowHour, c.nowHour);
        EXPECT_EQ(model.nowMinute, c.minute);
        EXPECT_EQ(model.nowSecond, c.second);
        EXPECT_EQ(model.nowSeconds, c.nowSeconds);
        EXPECT_EQ(face.timeText, c.time);
        EXPECT_EQ(face.hourDigits, c.digits[0]);
        EXPECT_EQ(face.minuteDigits, c.digits[1]);
        EXPECT_EQ(face.secondDigits, c.digits[2]);
    }
}

TEST(ClockHands, PointWhereTheTimeSays) {
    constexpr float kTol = 0.05f;
    struct Case {
        const char* name;
        int hour, minute, second; // service hour
        HandEnd hour_, minute_, second_;
    };
    // Offsets are measured from the dial centre, with negative dy pointing up. The hour hand ends
    // on a 280 x 195 ellipse, the minute hand on 350 x 325 and the second hand on 350 x 260. At
    // 9:15:30 the hour angle is 277.5 degrees, giving 280 sin = -277.60 and -195 cos = -25.45. The
    // seconds move neither the hour hand nor the minute hand.
    const Case cases[] = {
        {"midnight: all up", 24, 0, 0, {0, -195}, {0, -325}, {0, -260}},
        {"15:00: hour right", 15, 0, 0, {280, 0}, {0, -325}, {0, -260}},
        {"12:30: hour 15 degrees on", 12, 30, 0, {72.47f, -188.35f}, {0, 325}, {0, -260}},
        {"second 45 points left", 3, 0, 45, {280, 0}, {0, -325}, {-350, 0}},
        {"9:15:30", 9, 15, 30, {-277.60f, -25.45f}, {350, 0}, {0, 260}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ClockHands h = clockHands(c.hour, c.minute, c.second);
        EXPECT_NEAR(h.hour().dx, c.hour_.dx, kTol);
        EXPECT_NEAR(h.hour().dy, c.hour_.dy, kTol);
        EXPECT_NEAR(h.minute().dx, c.minute_.dx, kTol);
        EXPECT_NEAR(h.minute().dy, c.minute_.dy, kTol);
        EXPECT_NEAR(h.second().dx, c.second_.dx, kTol);
        EXPECT_NEAR(h.second().dy, c.second_.dy, kTol);
    }
}

TEST(ClockHands, ServiceHoursPointLikeTheirWallHours) {
    const ClockHands afterMidnight = clockHands(24, 15, 30);
    const ClockHands noon = clockHands(12, 15, 30);
    EXPECT_NEAR(afterMidnight.hour().dx, noon.hour().dx, 0.01f);
    EXPECT_NEAR(afterMidnight.hour().dy, noon.hour().dy, 0.01f);
    // 7.5 degrees past twelve on the 280 x 195 ellipse
    EXPECT_NEAR(afterMidnight.hour().dx, 36.55f, 0.01f);
    EXPECT_NEAR(afterMidnight.hour().dy, -193.33f, 0.01f);
}

TEST(CalendarTexts, WeekdayAndDate) {
    // Weekday numbers run from 1 to 7 and anything outside that range throws Failure. Months and
    // days carry no leading zeros, as with 1 and 5.
    EXPECT_EQ(weekdayText(1), "日曜日");
    EXPECT_EQ(weekdayText(2), "月曜日");
    EXPECT_EQ(weekdayText(4), "水曜日");
    EXPECT_EQ(weekdayText(7), "土曜日");
    EXPECT_THROW(weekdayText(0), Failure);
    EXPECT_THROW(weekdayText(8), Failure);
    EXPECT_EQ(dateText(2024, 1, 5), "2024年1月5日");
    EXPECT_EQ(dateText(2024, 11, 23), "2024年11月23日");
    EXPECT_EQ(dateText(2025, 12, 31), "2025年12月31日");
}

} // namespace
