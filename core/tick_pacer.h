#pragma once

#include <cstdint>

// Paces something at `perSecond` slots a second of the tick counter: the passes of the main
// loop, the frames of the screen. The slots lie on a fixed grid of 1000 / perSecond ms, whole
// milliseconds spread evenly over the second, so the rate does not drift; a slot taken late by
// a whole period or more starts a new grid instead of being made up with a burst.
class TickPacer {
public:
    // At least one a second.
    explicit TickPacer(std::uint32_t perSecond) : perSecond_(perSecond > 0 ? perSecond : 1) {}

    // The first slot is due at once.
    void start(std::uint32_t now);

    // Whether a slot is due at `now`; when it is, the next slot is booked.
    bool takeDue(std::uint32_t now);

    // Milliseconds until the next slot is due, 0 when it is due already.
    std::uint32_t wait(std::uint32_t now) const;

private:
    std::uint32_t due() const;

    std::uint32_t perSecond_;
    std::uint32_t origin_ = 0; // the tick of slot 0 of the grid
    std::uint32_t next_ = 0;   // the slot booked next, below perSecond_
};
