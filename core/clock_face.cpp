/*
 * Turns one clock reading into what the clocks show: the wall time as text, the service-day hour,
 * minute and second as two digits, and the three hand ends. Hands are found by angle clockwise
 * from twelve, then scaled onto an ellipse around the dial centre.
 */
#include "core/clock_face.h"

#include "core/service_clock.h"

#include <cmath>
#include <cstdio>

namespace {
// The angle factor is a single-precision constant widened to double.
constexpr double kPi = double(3.14159f);

// Turns degrees clockwise from twelve into radians counter-clockwise from three: 90 degrees (three
// o'clock) gives 0.
double radiansFromTwelve(double degrees) {
    return (90.0 - degrees) * kPi / 180.0;
}

HandEnd handEnd(double theta, double across, double up) {
    // The sine is negated because dy grows downwards.
    return {float(std::cos(theta) * 700.0 * across), float(-std::sin(theta) * 650.0 * up)};
}
} // namespace

ClockHands clockHands(int hour, int minute, int second) {
    // Half a degree per minute; service hours past 23 add whole turns, so hour 25 gives 750
    // degrees, drawn as one o'clock.
    const double hourTheta = radiansFromTwelve(30 * hour + 0.5 * minute);
    const double minuteTheta = radiansFromTwelve(6 * minute);
    const double secondTheta = radiansFromTwelve(6 * second);
    return {{handEnd(hourTheta, 0.4, 0.3), handEnd(minuteTheta, 0.5, 0.5),
             handEnd(secondTheta, 0.5, 0.4)}};
}

std::string twoDigits(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}

ClockFace tickClock(StationModel& model, const ClockReading& reading) {
    char time[32];
    // The text keeps the wall hour while the digits use the service hour: a reading of 1:05:09
    // shows "1:05:09" and hour digits "25".
    std::snprintf(time, sizeof time, "%d:%02d:%02d", reading.hour, reading.minute, reading.second);
    readClockValues(model, reading);
    updateNowSeconds(model);
    return {time, twoDigits(model.nowHour), twoDigits(model.nowMinute), twoDigits(model.nowSecond),
            clockHands(model.nowHour, model.nowMinute, model.nowSecond)};
}
