/*
 * Reads the steady clock as whole milliseconds since its epoch and keeps the low 32 bits as the
 * tick.
 */
#include "platform/tick_counter.h"

#include <chrono>

std::uint32_t SystemTickCounter::ticks() const {
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
    return static_cast<std::uint32_t>(ms.count()); // wraps modulo 2^32
}
