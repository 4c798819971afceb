#pragma once

#include <cstdint>

// Paces the main loop at one pass every 10 ms of the tick counter. The slots lie on a
// fixed grid, so the rate does not drift; a pass that comes late by a whole period or more
// starts a new grid instead of being made up with a burst.
class PassPacer {
public:
    static constexpr std::uint32_t kPeriod = 10; // ms

    // The first pass is due at once.
    void start(std::uint32_t now) { due_ = now; }

    // Whether a pass is due at `now`; when it is, the next slot is booked.
    bool takeDue(std::uint32_t now);

    // Milliseconds until the next pass is due, 0 when it is due already.
    std::uint32_t wait(std::uint32_t now) const;

private:
    std::uint32_t due_ = 0;
};
