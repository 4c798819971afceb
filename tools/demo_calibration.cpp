#include "tools/demo_calibration.h"

#include "trains/stopping_position.h"

#include <cmath>

double arrivalTravel(int topSpeed, int runInSeconds) {
    // The runner's steps, as it sets them on every pass.
    const double accelStep = 0.3;
    const double brakeStep = 0.02;
    const double V = topSpeed;
    const int R = runInSeconds;
    double v = 0;
    double x = 0;
    // Seconds counted from the entry second T - L; the pick is two seconds before it.
    for (int second = -2; second <= R + 7; ++second) {
        for (int pass = 0; pass < kPassesPerSecond; ++pass) {
            if (second == 0) {
                v = v + accelStep;
                if (v >= V)
                    v = V;
            }
            if (second >= R && second < R + 7) {
                if (V > 0) {
                    v = v - brakeStep / 10;
                    if (v <= 0.1)
                        v = 0.1;
                } else {
                    v = v + brakeStep / 10;
                    if (v > 0)
                        v = -0.1;
                }
            }
            if (second == R + 7)
                v = 0;
            x = x + v;
        }
    }
    return x;
}

std::optional<double> placementTravel(const std::string& platformFlag, int spriteWidth,
                                      int topSpeed) {
    TrainType type;
    type.spriteWidth = std::int16_t(spriteWidth);
    type.topSpeed = std::int16_t(topSpeed);
    return stoppingPosition(platformFlag, type); // entry distance 0: the travel itself
}

std::optional<RunInChoice> calibrateRunIn(const std::string& platformFlag, int spriteWidth,
                                          int topSpeed, int minimum, int maximum) {
    const auto target = placementTravel(platformFlag, spriteWidth, topSpeed);
    if (!target)
        return std::nullopt;
    std::optional<RunInChoice> best;
    for (int R = minimum; R <= maximum; ++R) {
        const double error = arrivalTravel(topSpeed, R) - *target;
        if (!best || std::abs(error) < std::abs(best->error))
            best = RunInChoice{R, error};
    }
    return best;
}
