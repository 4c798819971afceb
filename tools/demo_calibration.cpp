/*
 * Measures how a lone train arrives under the train runner, and searches for the run-in seconds
 * that make it stop where start-up placement would put it. runArrival builds a one-train model and
 * steps nowSeconds second by second from the pick through braking. Each second it calls
 * runCurrentTrain as many times as the given round says. calibrateRunIn calls runArrival for every
 * round in seenSecondRounds at each candidate run-in and keeps the run-in with the smallest worst
 * miss.
 */
#include "tools/demo_calibration.h"

#include "core/schedule.h"
#include "scene/scene_surfaces.h"
#include "trains/stopping_position.h"
#include "trains/train_runner.h"

#include <algorithm>
#include <cmath>
#include <memory>

// The first round has a single value, so every second gets 100 passes. The other three are
// rotations of 120, 90, 90.
const std::vector<SeenSeconds>& seenSecondRounds() {
    static const std::vector<SeenSeconds> rounds = {
        {100}, {120, 90, 90}, {90, 120, 90}, {90, 90, 120}};
    return rounds;
}

Arrival runArrival(const std::string& platformFlag, int arrivalLead, const TrainType& type,
                   const SeenSeconds& seconds) {
    auto model = std::make_unique<StationModel>();
    model->platformFlag = platformFlag;
    model->arrivalLeadSeconds = std::int16_t(arrivalLead);
    Timetable& tt = model->timetable(1);
    TrainType& train = tt.trainTypes[0];
    train = type;
    train.typeId = 1;
    train.spriteX = -type.entryDistance;
    const int row = 7;
    tt.hours[row] = 10;
    // The train at 10:00: minute 0 in column 1, with a mark.
    const int slot = flatIndex(row, 1);
    tt.slotTypeId[slot] = 1;
    tt.marks[slot] = "試";
    // Current from its pick second on, as the arriving-train pick makes it.
    tt.state.currentRow = row;
    tt.state.currentSlot = slot;

    SceneSurfaces surfaces;
    FixedWallClock clock;
    // Any picture path loads as an empty Surface, so no picture files are needed; the clock is
    // fixed.
    TrainContext ctx{*model, surfaces,
                     [](const std::filesystem::path&) { return std::make_shared<const Surface>(); },
                     clock};
    // Example: if T is 36000, arrivalLead 30 and runInSeconds 20, then pick is 35968, braking is
    // 35990 and the loop runs through 35997.
    const int T = int(scheduledSecondOfColumn(tt, row, 1));
    const int pick = T - arrivalLead - 2;
    const int braking = T - arrivalLead + type.runInSeconds;
    Arrival arrival{train.spriteX, 0, 0};
    for (int second = pick; second <= braking + 7; ++second) {
        model->nowSeconds = second;
        // brakingX is taken before that second's passes run.
        if (second == braking)
            arrival.brakingX = train.spriteX;
        // The round is indexed from the pick second. With {120, 90, 90}, the pick second has 120
        // passes, the next two seconds 90 each, then 120 again.
        for (int pass = 0; pass < seconds[std::size_t(second - pick) % seconds.size()]; ++pass)
            runCurrentTrain(ctx, 1);
        // finalSpeed is read after the passes of braking + 6, one second before the loop ends.
        if (second == braking + 6)
            arrival.finalSpeed = tt.state.slotSpeed[slot];
    }
    arrival.stopX = train.spriteX;
    return arrival;
}

std::optional<int> calibrateRunIn(const std::string& platformFlag, int arrivalLead, TrainType type,
                                  int minimum, int maximum) {
    // With no placement for this type on the platform, no run-in can be calibrated.
    const auto placed = stoppingPosition(platformFlag, type);
    if (!placed)
        return std::nullopt;
    // Misses are measured along the direction of travel, taken from the sign of topSpeed. A
    // positive beyond means the train stopped past the placement.
    const int direction = type.topSpeed > 0 ? 1 : -1;
    std::optional<int> best;
    double bestMiss = 0;
    // type is a copy, so setting runInSeconds here does not reach the caller.
    for (int R = minimum; R <= maximum; ++R) {
        type.runInSeconds = std::int16_t(R);
        double worstMiss = 0;
        double shortestRun = INFINITY;
        bool creeps = true;
        for (const SeenSeconds& seconds : seenSecondRounds()) {
            const Arrival arrival = runArrival(platformFlag, arrivalLead, type, seconds);
            const double beyond = direction * (arrival.stopX - *placed);
            worstMiss = std::max(worstMiss, std::abs(beyond));
            shortestRun = std::min(shortestRun, beyond);
            creeps = creeps && std::abs(arrival.finalSpeed) <= kCreepSpeed;
        }
        // The strict < keeps the lowest R among equal worst misses.
        if (creeps && worstMiss <= kStopTolerance && (!best || worstMiss < bestMiss)) {
            best = R;
            bestMiss = worstMiss;
        }
        // A longer run-in only carries the train further.
        if (shortestRun > kStopTolerance)
            break;
    }
    return best;
}
