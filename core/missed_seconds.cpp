#include "core/missed_seconds.h"

#include "core/service_clock.h"

namespace {
const double kFirstSecond = serviceSeconds(3, 0, 0);
const double kLastSecond = serviceSeconds(26, 59, 59);
} // namespace

bool secondsMissed(double previous, double now) {
    if (now == previous || now == previous + 1)
        return false;
    return !(previous == kLastSecond && now == kFirstSecond);
}
