#pragma once

// One reading of the wall clock and calendar.
struct ClockReading {
    int hour = 0; // 0..23, wall-clock hour
    int minute = 0;
    int second = 0;
    int year = 0;
    int month = 0;   // 1..12
    int day = 0;     // 1..31
    int weekday = 0; // 1 = Sunday .. 7 = Saturday
};

class WallClock {
public:
    virtual ~WallClock() = default;
    virtual ClockReading now() const = 0;
};

// The computer's local time.
class SystemWallClock : public WallClock {
public:
    ClockReading now() const override;
};

// A clock that tests set and step by hand.
class FixedWallClock : public WallClock {
public:
    explicit FixedWallClock(ClockReading reading = {}) : reading_(reading) {}
    ClockReading now() const override { return reading_; }
    void set(const ClockReading& reading) { reading_ = reading; }
    // Moves the time of day on by whole seconds, keeping the date, wrapping at 24:00:00.
    void advanceSeconds(int seconds) {
        int total =
            ((reading_.hour * 3600 + reading_.minute * 60 + reading_.second + seconds) % 86400 +
             86400) %
            86400;
        reading_.hour = total / 3600;
        reading_.minute = total / 60 % 60;
        reading_.second = total % 60;
    }

private:
    ClockReading reading_;
};
