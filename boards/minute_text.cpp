#include "boards/minute_text.h"

#include <cmath>
#include <cstdio>

std::string minuteText(double minute) {
    if (!std::isfinite(minute))
        return {};
    // std::round takes halves away from zero, as the system's number formatting does.
    const double whole = std::fabs(std::round(minute));
    char digits[320]; // room for the largest finite double written out in full
    std::snprintf(digits, sizeof digits, "%02.0f", whole);
    return minute < 0 ? "-" + std::string(digits) : std::string(digits);
}
