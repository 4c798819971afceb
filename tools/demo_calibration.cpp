#include "tools/demo_calibration.h"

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
    const int V = topSpeed;
    if (V == 0)
        return std::nullopt;
    if (platformFlag == "左空") {
        if (V <= -1)
            return -1650.0;
        return V == 1 ? 1650.0 : V == 2 ? 1600.0 : 1630.0;
    }
    if (platformFlag == "右空") {
        if (V >= 1)
            return 600.0;
        if (spriteWidth >= 1500)
            return V <= -3 ? -2830.0 : V == -2 ? -2600.0 : -2770.0;
        return V <= -3 ? -2970.0 : V == -2 ? -1510.0 : -1450.0;
    }
    return std::nullopt;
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
