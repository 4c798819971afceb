/*
 * The int overload uses minute 5 directly (36300), while the column overload reads slot (2, 5)'s
 * stored 42 (38520).
 */
#include "core/schedule.h"

#include <gtest/gtest.h>

namespace {

TEST(ScheduledSecond, AWholeMinuteHeldInAnIntIsAMinuteNotAColumn) {
    Timetable tt;
    tt.hours[2] = 10;
    tt.minutes[flatIndex(2, 5)] = 42;
    const int minute = 5;
    EXPECT_EQ(scheduledSecond(tt, 2, minute), 10 * 3600 + 5 * 60);
    EXPECT_EQ(scheduledSecondOfColumn(tt, 2, 5), 10 * 3600 + 42 * 60);
}

} // namespace
