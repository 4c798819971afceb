/*
 * Steps a HighlightStation through the service day one second at a time, running that second's
 * passes. Every pass begins at the manual tick count and latches and follows boards 1 then 2; in
 * Full mode the passes the gate opens also track both boards' imminent trains and advance the
 * gate. After each pass the ticks advance by the pass length, so one second's passes span 1000 ms.
 * started_ decides whether a call first steps to the coming second.
 */
#include "pass_driver.h"

#include "core/main_loop_gate.h"
#include "core/schedule.h"
#include "core/service_clock.h"
#include "highlight/board_follow.h"
#include "highlight/imminent_tracker.h"

#include <gtest/gtest.h>

namespace {
constexpr std::uint32_t kPassMs = 10;
constexpr std::uint32_t kLatchOnlyPassMs = 200;
constexpr std::uint32_t kOnePerSecondPassMs = 1000;
constexpr int kSecondsOfDay = 86400;
} // namespace

// Only Full runs the gated group; the gate starts at the counter's current ticks.
PassDriver::PassDriver(HighlightStation& station, double firstSecond, Passes passes)
    : station_(station), gated_(passes == Passes::Full),
      passMs_(passes == Passes::Full        ? kPassMs
              : passes == Passes::LatchOnly ? kLatchOnlyPassMs
                                            : kOnePerSecondPassMs) {
    station_.model.nowSeconds = firstSecond;
    startGate(station_.model, ticks_.ticks());
}

void PassDriver::nextSecond() {
    station_.model.nowSeconds = comingSecond();
}

double PassDriver::comingSecond() const {
    return nextServiceSecond(station_.model.nowSeconds);
}

void PassDriver::runSecond() {
    StationModel& model = station_.model;
    // 1000 / passMs_ passes: 100 for Full, 5 for LatchOnly, 1 for OnePerSecond.
    for (std::uint32_t pass = 0; pass < 1000 / passMs_; ++pass) {
        beginPass(model, ticks_.ticks());
        for (int t = 1; t <= 2; ++t)
            latchAndFollow(model, station_.cells, station_.scroll, t);
        if (gated_ && gateOpen(model)) {
            for (int t = 1; t <= 2; ++t)
                trackImminentTrains(model, station_.cells, t);
            advanceGate(model);
            if (afterGatedRun)
                afterGatedRun(model.nowSeconds);
        }
        ticks_.advance(passMs_);
    }
}

void PassDriver::runThrough(double second) {
    // The first call runs the current second itself; later calls step past the second already run.
    if (started_)
        nextSecond();
    started_ = true;
    // Bounded by a day's seconds, so a second the day never reaches fails instead of looping.
    for (int seconds = 0; seconds < kSecondsOfDay; ++seconds) {
        runSecond();
        if (now() == second)
            return;
        nextSecond();
    }
    ADD_FAILURE() << "the service day holds no second " << second;
}

void PassDriver::skipSecond() {
    if (started_)
        nextSecond();
    started_ = true;
    ticks_.advance(1000);
    // As after a modal window, the gate's grid starts again at the next pass.
    startGate(station_.model, ticks_.ticks());
}

void PassDriver::runActingThrough(double second, const std::set<double>& acting,
                                  const std::function<void()>& afterSecond) {
    for (int seconds = 0; seconds < kSecondsOfDay; ++seconds) {
        // Before the first run the coming second is the current one.
        const double coming = started_ ? comingSecond() : now();
        if (acting.contains(coming)) {
            runThrough(coming);
            if (afterSecond)
                afterSecond();
        } else {
            skipSecond();
        }
        if (coming == second)
            return;
    }
    ADD_FAILURE() << "the service day holds no second " << second;
}

// Seconds are kept in a set, so slots sharing a second appear once.
std::set<double> ruleSeconds(const StationModel& model) {
    std::set<double> seconds{kServiceDayFirstSecond};
    for (int t = 1; t <= 2; ++t) {
        const Timetable& tt = model.timetable(t);
        forEachSlot(
            [&](int row, int column) { seconds.insert(scheduledSecondOfColumn(tt, row, column)); });
        seconds.insert(scheduledSecondOfColumn(tt, kRows, kColumns) + 120);
    }
    return seconds;
}
