#pragma once

#include <optional>
#include <string>

// Calibration of the demo train types to the paced main loop: a train that arrives while the
// station runs must stop where the start-up placement puts a train of the same type.

inline constexpr int kPassesPerSecond = 100;

// How far (pixels) an arriving train may stand from the placement's stopping position. With
// whole run-in seconds the stopping tables are met to 0.7 .. 20.9 pixels at best.
inline constexpr double kCalibrationTolerance = 21;

// How far (signed pixels) a train of top speed `topSpeed` and run-in `runInSeconds` moves from
// its pick until it stands, at kPassesPerSecond passes a second, with the runner's own
// arithmetic: speed ramp in the entry second, full speed, seven seconds of braking, stop.
double arrivalTravel(int topSpeed, int runInSeconds);

// The signed distance from the start position (-entryDistance) to the start-up placement's
// stopping position; nothing when the platform's table has no row for the speed.
std::optional<double> placementTravel(const std::string& platformFlag, int spriteWidth,
                                      int topSpeed);

// The run-in seconds within [minimum, maximum] whose arrival travel comes closest to the
// placement's, and how far off it stays (arrival minus placement, pixels).
struct RunInChoice {
    int runInSeconds = 0;
    double error = 0;
};
std::optional<RunInChoice> calibrateRunIn(const std::string& platformFlag, int spriteWidth,
                                          int topSpeed, int minimum, int maximum);
