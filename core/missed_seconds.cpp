/*
 * Seconds were missed unless now equals or directly follows previous.
 */
#include "core/missed_seconds.h"

#include "core/service_clock.h"

bool secondsMissed(double previous, double now) {
    return now != previous && now != nextServiceSecond(previous);
}
