/*
 * Finds where a train stops at the platform named by the station's platform flag. The choice
 * depends on the type's top speed and, for "右空", also on whether the sprite is at least 1500 wide.
 * The table distance is measured from the run's start, and stoppingPosition turns it into an x by
 * subtracting the entry distance.
 */
#include "trains/stopping_position.h"

namespace {

// Distances from the run's start x = -entryDistance, in the direction of arrival.
std::optional<int> leftPlatformDistance(int V) {
    if (V <= -1)
        return -1650;
    if (V == 1)
        return 1650;
    if (V == 2)
        return 1600;
    if (V >= 3)
        return 1630;
    // A top speed of 0 has no row.
    return std::nullopt;
}

// Trains of 1500 pixels and more count as long.
std::optional<int> rightPlatformDistance(int V, bool longTrain) {
    if (V <= -3)
        return longTrain ? -2830 : -2970;
    if (V == -2)
        return longTrain ? -2600 : -1510;
    if (V == -1)
        return longTrain ? -2770 : -1450;
    if (V >= 1)
        return 600;
    return std::nullopt;
}

} // namespace

bool namesPlatform(const std::string& platformFlag) {
    return platformFlag == "左空" || platformFlag == "右空";
}

std::optional<double> stoppingPosition(const std::string& platformFlag, const TrainType& type) {
    std::optional<int> distance;
    if (platformFlag == "左空")
        distance = leftPlatformDistance(type.topSpeed);
    else if (platformFlag == "右空")
        distance = rightPlatformDistance(type.topSpeed, type.spriteWidth >= 1500);
    if (!distance)
        return std::nullopt;
    // For example, on "左空" with top speed 2 and entry distance 2000, the train stands at 1600 -
    // 2000 = -400.
    return *distance - type.entryDistance;
}
