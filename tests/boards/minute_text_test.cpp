/*
 * Checks minuteText, which rounds half away from zero and pads to at least two digits, keeping a
 * minus sign. NaN and infinity give an empty string.
 */
#include "boards/minute_text.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// -0.4 rounds to a negative zero and shows "-00", while -0.0 itself shows "00".
TEST(MinuteText, RoundsAndPadsToTwoDigits) {
    const struct {
        double minute;
        const char* text;
    } cases[] = {
        {0, "00"},
        {5, "05"},
        {7, "07"},
        {10, "10"},
        {59, "59"},
        {60, "60"},
        {99, "99"},
        {100, "100"},
        {123, "123"},
        {-5, "-05"},
        {-12, "-12"},
        {7.4, "07"},
        {7.6, "08"},
        {59.6, "60"},
        {99.5, "100"},
        {7.5, "08"},
        {0.5, "01"},
        {-7.5, "-08"},
        {0.49, "00"},
        {-0.0, "00"},
        {-0.4, "-00"},
        {1e6, "1000000"},
        {std::numeric_limits<double>::quiet_NaN(), ""},
        {std::numeric_limits<double>::infinity(), ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(minuteText(c.minute), c.text) << "minute " << c.minute;
}

// The largest double is written without an exponent, as its 309 integer digits.
TEST(MinuteText, WritesTheLargestNumberInFull) {
    const std::string text = minuteText(std::numeric_limits<double>::max());
    EXPECT_EQ(text.size(), 309u);
    EXPECT_EQ(text.substr(0, 4), "1797");
}

} // namespace
