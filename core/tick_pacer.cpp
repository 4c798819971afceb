/*
 * Keeps a grid of slots counted from origin_ and hands them out one by one as the tick counter
 * reaches them.
 */
#include "core/tick_pacer.h"

#include "core/main_loop_gate.h"

void TickPacer::start(std::uint32_t now) {
    origin_ = now;
    next_ = 0;
}

std::uint32_t TickPacer::due() const {
    return origin_ + std::uint32_t(std::uint64_t(next_) * 1000 / perSecond_);
}

bool TickPacer::takeDue(std::uint32_t now) {
    if (tickDifference(now, due()) < 0)
        return false;
    if (++next_ == perSecond_) { // the grid's next second: its origin moves on
        origin_ += 1000;
        next_ = 0;
    }
    // A slot taken late by a whole period or more restarts the grid at now. At 10 a second, a slot
    // due at 0 taken at 250 books the next at 350.
    if (tickDifference(now, due()) >= 0) {
        origin_ = now;
        next_ = 1;
    }
    return true;
}

std::uint32_t TickPacer::wait(std::uint32_t now) const {
    const std::int32_t left = tickDifference(due(), now);
    return left > 0 ? std::uint32_t(left) : 0;
}
