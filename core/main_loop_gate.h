#pragma once

#include "core/station_model.h"

#include <cstdint>

// Tick arithmetic of the main loop, all modulo 2^32 so that the wrap of the tick counter
// changes nothing.

inline constexpr std::int32_t kGateOpensAbove = 10; // ms: 10 keeps the gate shut, 11 opens it
inline constexpr std::uint32_t kGateStep = 100;     // ms between gated runs
// A pass later than this after gateTick finds the grid too far behind to catch up with it.
inline constexpr std::int32_t kGateLagsAbove = 2 * kGateStep;

// `later - earlier` modulo 2^32, read as a signed 32-bit number.
inline std::int32_t tickDifference(std::uint32_t later, std::uint32_t earlier) {
    return std::int32_t(later - earlier);
}

// Entry of the loop, and a pass that finds seconds missed: the gate's 100-ms grid starts at
// `tick`.
void startGate(StationModel& model, std::uint32_t tick);

// Start of a pass: passTick := tick, gateElapsed := passTick - gateTick. A pass that comes more
// than two grid steps after gateTick (a stall, a stopped program) takes the one step that is
// due and starts the grid again from its tick, the next step 100 ms on, as the frame pacer
// takes a late slot: the steps it missed are not run in a burst, and a loop slower than that
// still runs the gated group on every pass.
void beginPass(StationModel& model, std::uint32_t tick);

// Whether this pass runs the gated group.
inline bool gateOpen(const StationModel& model) {
    return model.gateElapsed > kGateOpensAbove;
}

// After a gated run: gateTick moves on by exactly one grid step, however late the pass is.
void advanceGate(StationModel& model);
