/*
 * Checks that secondsMissed reports a gap unless time stays on the same second, moves to the next
 * one, or turns from 26:59:59 to 3:00:00. Going backwards or skipping counts as a gap.
 */
#include "core/missed_seconds.h"

#include <gtest/gtest.h>

namespace {

// Seconds since midnight, with hours past 23 allowed: at(26, 59, 59) is 97199.
constexpr double at(int hour, int minute, int second) {
    return hour * 3600 + minute * 60 + second;
}

TEST(MissedSeconds, OnlyTheSameOrTheNextSecondOrTheTurnOfTheDayIsNoGap) {
    const struct {
        double previous, now;
        bool missed;
    } cases[] = {
        {at(10, 20, 0), at(10, 20, 0), false},  {at(10, 20, 0), at(10, 20, 1), false},
        {at(10, 20, 59), at(10, 21, 0), false}, {at(23, 59, 59), at(24, 0, 0), false},
        {at(26, 59, 59), at(3, 0, 0), false},   {at(10, 20, 0), at(10, 20, 2), true},
        {at(14, 15, 50), at(14, 16, 10), true}, {at(10, 20, 1), at(10, 20, 0), true},
        {at(10, 20, 0), at(9, 20, 0), true},    {at(26, 59, 58), at(3, 0, 0), true},
        {at(26, 59, 59), at(3, 0, 1), true},    {at(3, 0, 0), at(26, 59, 59), true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(secondsMissed(c.previous, c.now), c.missed) << c.previous << " -> " << c.now;
}

} // namespace
