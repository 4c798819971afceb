/*
 * Keeps the gate's 100-ms grid in gateTick: beginPass measures each pass against it, and
 * advanceGate moves it on.
 */
#include "core/main_loop_gate.h"

void startGate(StationModel& model, std::uint32_t tick) {
    model.gateTick = std::int32_t(tick);
}

void beginPass(StationModel& model, std::uint32_t tick) {
    model.passTick = std::int32_t(tick);
    model.gateElapsed = tickDifference(tick, std::uint32_t(model.gateTick));
    if (model.gateElapsed > kGateLagsAbove) {
        // Eleven is the least lag that opens the gate; gateTick moves back by it, so advanceGate
        // puts the next step at tick + 89.
        model.gateElapsed = kGateOpensAbove + 1;
        model.gateTick = std::int32_t(tick - std::uint32_t(model.gateElapsed));
    }
}

void advanceGate(StationModel& model) {
    model.gateTick =
        std::int32_t(std::uint32_t(model.passTick) - std::uint32_t(model.gateElapsed) + kGateStep);
}
