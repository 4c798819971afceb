#pragma once

#include "highlight_station.h"
#include "platform/tick_counter.h"

#include <functional>

// Runs the run-time highlight routines as the main loop's passes do: a pass every 10 ms of a
// manual tick counter; latch (and paint) of timetable 1 then 2 on every pass; tracker (and
// blink) of timetable 1 then 2 on the passes that the main loop's gate opens. nowSeconds steps
// once a second, from 26:59:59 back to 03:00:00.
class PassDriver {
public:
    // Full: the main loop's passes. LatchOnly: five passes a second without the gated group,
    // for the exact-second rules, which repeat on every pass of their second. OnePerSecond: one
    // such pass a second, for runs over whole hours.
    enum class Passes { Full, LatchOnly, OnePerSecond };

    PassDriver(HighlightStation& station, double firstSecond, Passes passes = Passes::Full);

    // Runs the passes of every second up to and including `second`.
    void runThrough(double second);
    // A second in which no pass runs, as while a modal window is open.
    void skipSecond();

    double now() const { return station_.model.nowSeconds; }
    // Called after every gated run, with the second it saw.
    std::function<void(double)> afterGatedRun;

private:
    void runSecond();
    void nextSecond();

    HighlightStation& station_;
    ManualTickCounter ticks_;
    bool gated_;
    std::uint32_t passMs_;
    bool started_ = false;
};
