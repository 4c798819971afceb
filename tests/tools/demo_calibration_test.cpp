#include "tools/demo_calibration.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

struct RunInCase {
    const char* platformFlag;
    int spriteWidth;
    int topSpeed;
    std::optional<int> runIn;
};

// With a lead of 60 s, run-ins 0 .. 45. The 600 pixels a train from the left runs to the
// "右空" platform are met to 30 pixels with 3 s; 1650 to the "左空" platform to 30 with 14 s.
// Seven seconds of braking, 630 .. 840 passes of 0.002, take at most 1.3 .. 1.7 pixels a pass
// off a train's speed: from 2 or 3 it never comes down to its creep of 0.1.
const RunInCase kRunInCases[] = {
    {"左空", 700, 1, 14},
    {"左空", 1400, -1, 14},
    {"右空", 700, 1, 3},
    {"右空", 1200, -1, 12},
    {"右空", 1600, -1, 25},
    {"右空", 1600, 3, std::nullopt},
    {"右空", 1200, -2, std::nullopt},
    {"左空", 700, 2, std::nullopt},
    {"左空", 700, 0, std::nullopt},
    {"", 700, 1, std::nullopt},
};

TEST(DemoCalibration, RunInStandsTheTrainAtItsPlaceAfterItCreeps) {
    for (const RunInCase& c : kRunInCases) {
        SCOPED_TRACE(std::string(c.platformFlag) + " width " + std::to_string(c.spriteWidth) +
                     " top speed " + std::to_string(c.topSpeed));
        TrainType type;
        type.spriteWidth = std::int16_t(c.spriteWidth);
        type.topSpeed = std::int16_t(c.topSpeed);
        type.entryDistance = c.topSpeed > 0 ? 1500 : -950;
        EXPECT_EQ(calibrateRunIn(c.platformFlag, 60, type, 0, 45), c.runIn);
    }
}

// A type that brakes from before its pick stands still until its entry, at its start, and
// comes in too fast to stop: the runner's own speeds, not a model of them.
TEST(DemoCalibration, ArrivalShowsATrainTooFastToStop) {
    TrainType type;
    type.spriteWidth = 1600;
    type.topSpeed = 3;
    type.runInSeconds = -5;
    type.entryDistance = 1610;
    for (const SeenSeconds& seconds : seenSecondRounds()) {
        const Arrival arrival = runArrival("右空", 75, type, seconds);
        EXPECT_EQ(arrival.brakingX, -1610);
        EXPECT_GT(arrival.finalSpeed, 2.5);
    }
}

} // namespace
