#include "platform/wall_clock.h"

#include <ctime>

ClockReading SystemWallClock::now() const {
    // time() reads the kernel's coarse clock, which can trail the real second by a tick.
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    const std::time_t t = now.tv_sec;
    std::tm local{};
    localtime_r(&t, &local);
    return {local.tm_hour,    local.tm_min,  local.tm_sec,     local.tm_year + 1900,
            local.tm_mon + 1, local.tm_mday, local.tm_wday + 1};
}
