#pragma once

#include "core/station_model.h"
#include "platform/wall_clock.h"

#include <array>
#include <cstdint>
#include <string>

// The analogue clock works in twips of its 1425 x 1395 dial; every hand starts at the centre.
inline constexpr int kDialCentreX = 700;
inline constexpr int kDialCentreY = 650;
inline constexpr std::uint32_t kHandColour = 65280; // green, 0x00BBGGRR

// The end of a hand relative to the dial centre, in twips, y growing downwards.
struct HandEnd {
    float dx = 0;
    float dy = 0;

    bool operator==(const HandEnd&) const = default;
};

// The hour, minute and second hands, in the order they are drawn.
struct ClockHands {
    std::array<HandEnd, 3> hands;
    const HandEnd& hour() const { return hands[0]; }
    const HandEnd& minute() const { return hands[1]; }
    const HandEnd& second() const { return hands[2]; }

    bool operator==(const ClockHands&) const = default;
};

// Hands for a time on the service-day scale (hour 3..26). Each hand ends on an ellipse: the
// hour hand reaches 280 across and 195 up, the minute hand 350 and 325, the second hand 350
// and 260.
ClockHands clockHands(int hour, int minute, int second);

// A number with at least two digits: 5 as "05".
std::string twoDigits(int value);

// What one clock tick shows.
struct ClockFace {
    std::string timeText; // wall-clock time, H:MM:SS
    std::string hourDigits;
    std::string minuteDigits;
    std::string secondDigits;
    ClockHands hands;
};

// One clock tick: stores nowHour, nowMinute, nowSecond (service hour) and nowSeconds from
// one reading of the clock and gives what the clocks then show.
ClockFace tickClock(StationModel& model, const ClockReading& reading);
