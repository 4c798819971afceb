/*
 * Books passes on a fixed 10-ms grid held in due_, comparing ticks by signed difference so the
 * counter's wrap does no harm.
 */
#include "core/pass_pacer.h"

#include "core/main_loop_gate.h"

bool PassPacer::takeDue(std::uint32_t now) {
    if (tickDifference(now, due_) < 0)
        return false;
    due_ += kPeriod;
    // Still due after one step: with due_ 100 and now 115, due_ becomes 110, so the grid restarts
    // at 125.
    if (tickDifference(now, due_) >= 0)
        due_ = now + kPeriod;
    return true;
}

std::uint32_t PassPacer::wait(std::uint32_t now) const {
    const std::int32_t left = tickDifference(due_, now);
    return left > 0 ? std::uint32_t(left) : 0;
}
