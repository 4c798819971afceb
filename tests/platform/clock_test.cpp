/*
 * Checks SystemWallClock against Qt's reading of local time, and FixedWallClock's advanceSeconds,
 * which moves the time of day around the 24-hour dial while leaving the date and weekday alone.
 */
#include "platform/wall_clock.h"

#include <QDateTime>

#include <gtest/gtest.h>

namespace {

// The computer's clock read by Qt, in the same form; Sunday is weekday 1.
ClockReading qtReading() {
    const QDateTime now = QDateTime::currentDateTime();
    const QDate d = now.date();
    const QTime t = now.time();
    // Qt counts Monday as 1 and Sunday as 7; % 7 + 1 turns Sunday into 1 and Monday into 2.
    return {t.hour(), t.minute(), t.second(), d.year(), d.month(), d.day(), d.dayOfWeek() % 7 + 1};
}

bool same(const ClockReading& a, const ClockReading& b) {
    return a.hour == b.hour && a.minute == b.minute && a.second == b.second && a.year == b.year &&
           a.month == b.month && a.day == b.day && a.weekday == b.weekday;
}

TEST(SystemWallClock, ReadsLocalTimeDateAndWeekday) {
    const SystemWallClock clock;
    // A second may turn between the readings; one of a few tries lies within one second.
    bool agreed = false;
    for (int attempt = 0; attempt < 5 && !agreed; ++attempt) {
        const ClockReading before = qtReading();
        const ClockReading ours = clock.now();
        const ClockReading after = qtReading();
        // Equal Qt readings on both sides show that no second turned in between, so our reading
        // must match them exactly.
        agreed = same(before, after) && same(ours, before);
    }
    EXPECT_TRUE(agreed);
}

TEST(FixedWallClock, AdvanceWrapsAroundMidnightAndKeepsTheDate) {
    const struct {
        int hour, minute, second, step;
        int wantHour, wantMinute, wantSecond;
    } cases[] = {
        {23, 59, 59, 1, 0, 0, 0},   {0, 0, 0, -1, 23, 59, 59},
        {2, 59, 59, 1, 3, 0, 0},    {12, 0, 0, 86400, 12, 0, 0},
        {1, 0, 0, -90000, 0, 0, 0}, {10, 30, 15, 3600 * 5 + 61, 15, 31, 16},
    };
    // Steps wrap modulo a day: 01:00:00 minus 90000 s is -86400 s, which is 00:00:00, and 10:30:15
    // plus 18061 s (5 h 1 min 1 s) is 15:31:16.
    for (const auto& c : cases) {
        FixedWallClock clock({c.hour, c.minute, c.second, 2026, 12, 14, 2});
        clock.advanceSeconds(c.step);
        const ClockReading r = clock.now();
        EXPECT_EQ(r.hour, c.wantHour) << c.step;
        EXPECT_EQ(r.minute, c.wantMinute) << c.step;
        EXPECT_EQ(r.second, c.wantSecond) << c.step;
        EXPECT_EQ(r.day, 14);
        EXPECT_EQ(r.weekday, 2);
    }
}

} // namespace
