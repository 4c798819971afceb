#pragma once

#include "core/station_model.h"

#include <optional>
#include <string>
#include <vector>

// Calibration of the demo train types against the train runner itself. Train motion is
// counted in passes, and a new second reaches the main loop only at the 300 ms clock tick:
// ten ticks make three seconds, so at a pass every 10 ms the seconds a train runs through
// last 120, 90 and 90 passes in turn, the round starting wherever the tick falls. A train
// that arrives while the station runs must come down to its creep before it stops, and stand
// near where the start-up placement puts a train of its type, however the round falls.

// Passes in the seconds that follow each other, repeated from the first.
using SeenSeconds = std::vector<int>;
// The loop's steady 100 a second, and the clock tick's round from each of its three points.
const std::vector<SeenSeconds>& seenSecondRounds();

// How far (pixels) an arriving train may stand from the start-up placement's position.
inline constexpr double kStopTolerance = 40;
// The slowest a braking train goes: 0.1 pixel a pass, or the saw-tooth below it.
inline constexpr double kCreepSpeed = 0.1;

// One arrival as the runner drives it, from the pick until the train stands.
struct Arrival {
    double brakingX = 0;   // sprite x when braking begins
    double finalSpeed = 0; // on the last pass before the train stands
    double stopX = 0;      // where it stands
};

// Runs a train of `type`, alone in its timetable, from its start at -entryDistance through
// its arrival with `runCurrentTrain`, the seconds lasting `seconds` passes in turn.
Arrival runArrival(const std::string& platformFlag, int arrivalLead, const TrainType& type,
                   const SeenSeconds& seconds);

// The run-in seconds within [minimum, maximum] with which the train creeps before it stops
// and stands nearest the start-up placement's position in the worst of the rounds; nothing
// when none stands within kStopTolerance, or the platform has no place for the type.
std::optional<int> calibrateRunIn(const std::string& platformFlag, int arrivalLead, TrainType type,
                                  int minimum, int maximum);
