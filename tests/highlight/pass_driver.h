#pragma once

#include "highlight_station.h"
#include "platform/tick_counter.h"

#include <functional>
#include <set>

// Runs the run-time highlight routines as the main loop's passes do: a pass every 10 ms of a
// manual tick counter; latch (and paint, then the board's follow) of timetable 1 then 2 on
// every pass; tracker (and blink) of timetable 1 then 2 on the passes that the main loop's gate
// opens. nowSeconds steps once a second, from 26:59:59 back to 03:00:00.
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
    // Runs the passes of the seconds in `acting` up to and including `second` and skips the
    // seconds in between, as if a modal window held the loop there, calling `afterSecond` after
    // each second run. For seconds in which no rule acts, whose passes would change nothing.
    void runActingThrough(double second, const std::set<double>& acting,
                          const std::function<void()>& afterSecond = {});

    double now() const { return station_.model.nowSeconds; }
    // Called after every gated run, with the second it saw.
    std::function<void(double)> afterGatedRun;

private:
    void runSecond();
    void nextSecond();
    double comingSecond() const;

    HighlightStation& station_;
    ManualTickCounter ticks_;
    bool gated_;
    std::uint32_t passMs_;
    bool started_ = false;
};

// The seconds in which a run-time rule of either board can act: 03:00:00, the scheduled second
// of every slot and two minutes after that of the day's last slot.
std::set<double> ruleSeconds(const StationModel& model);
