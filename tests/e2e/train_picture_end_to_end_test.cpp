#include "core/clock_face.h"
#include "tests/e2e/running_program.h"
#include "tests/support/colour_value.h"
#include "tests/support/window_fixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

constexpr int kSeenWidth = 933;
constexpr int kSeenHeight = 183;

// A frame that composed something: in which second, and which areas.
struct Composed {
    int second = 0;
    std::vector<PixelRect> areas;
    bool operator==(const Composed&) const = default;
};

void PrintTo(const Composed& c, std::ostream* os) {
    *os << "10:09:" << c.second << ":";
    for (const PixelRect& a : c.areas)
        *os << " (" << a.left << ", " << a.top << ")-(" << a.right << ", " << a.bottom << ")";
}

// The real start-up and passes of "E.CSV" from 10:09:38, 100 passes a second with the clock
// tick moving the second on. Board 1's 10:10 train stands at its platform from the start and
// is given its open-door picture on every pass of 10:09:40 and its closed-door one on every
// pass of 10:09:56; nothing else moves. Only the first frame of each of those seconds composes
// the train, and the back buffer still shows the doors change.
TEST(TrainPictureEndToEnd, APictureGivenAgainInItsSecondComposesNothing) {
    ProgramDrive drive;
    drive.clock.set(clockAt(2024, 1, 6, 7, 10, 9, 38));
    Station station(drive.services());
    station.startUp("E.CSV", kSeenHeight, kSeenWidth);
    station.enterMainLoop();

    const PixelRect train{ProgramDrive::kStopX, 40,
                          ProgramDrive::kStopX + ProgramDrive::kSpriteWidth,
                          40 + ProgramDrive::kSpriteHeight};
    std::vector<Composed> composed;
    std::string doors = "?"; // the train's doors as the back buffer shows them, on each change
    for (int second = 38; second < 60; ++second) {
        drive.clock.advanceSeconds(second == 38 ? 0 : 1);
        tickClock(station.model(), drive.clock.now());
        for (int pass = 0; pass < 100; ++pass) {
            drive.ticks.advance(10);
            if (std::optional<std::vector<PixelRect>> areas = station.pass();
                areas && !areas->empty())
                composed.push_back({second, std::move(*areas)});
            const std::uint32_t shown =
                toColourValue(station.surfaces().picture1[0].at(train.left, train.top));
            const char letter = shown == kOpenDoors ? 'O' : shown == kClosedDoors ? 'C' : '?';
            if (letter != doors.back())
                doors += letter;
        }
    }
    EXPECT_EQ(composed,
              (std::vector<Composed>{
                  {38, {{0, 0, kSeenWidth, kSeenHeight}}}, {40, {train}}, {56, {train}}}));
    EXPECT_EQ(doors, "?COC");
}

} // namespace
