#include "core/clock_face.h"
#include "station_drive.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

constexpr std::uint32_t kPassMs = 10;
constexpr std::uint32_t kClockTickMs = 300;

char letter(const CellStore& cells, int row, int column) {
    return colourLetter(colourOf(cells, 1, row, column));
}

// The real start-up sequence and main loop, 12 seconds before the train of 08:10 leaves: a
// pass every 10 ms, the clock tick every 300 ms, the wall clock a second on every 1000 ms.
TEST(MainLoopHighlight, TheLastTwelveSecondsOfATrain) {
    StationDrive drive;
    HighlightStation layout;
    layout.trains(1, 5, 1, 3, 8, 0, 10);
    drive.addStation("T.CSV", layout);
    drive.setTime(8, 9, 48);
    Station station(drive.services());
    station.startUp("T.CSV", StationDrive::kSceneHeight);
    const CellStore& cells = station.cells();
    EXPECT_EQ(letter(cells, 5, 2), 'H') << "the start-up highlight";
    EXPECT_EQ(letter(cells, 5, 3), 'N');

    station.enterMainLoop();
    // Colours of the leaving train's pair (5, 2) and the next pair (5, 3) by second.
    std::map<double, std::string> leaving, next;
    for (std::uint32_t elapsed = 0; elapsed < 14000; elapsed += kPassMs) {
        if (elapsed > 0 && elapsed % 1000 == 0)
            drive.clock.advanceSeconds(1);
        if (elapsed % kClockTickMs == 0)
            tickClock(station.model(), drive.clock.now());
        station.pass();
        const double second = station.model().nowSeconds;
        leaving[second] += letter(cells, 5, 2);
        next[second] += letter(cells, 5, 3);
        drive.ticks.advance(kPassMs);
    }

    const double departure = at(8, 10);
    for (double second = departure - 12; second <= departure + 1; ++second) {
        SCOPED_TRACE(testing::Message() << "at " << second - departure << " s");
        const std::string& pair = leaving[second];
        ASSERT_FALSE(pair.empty());
        if (second < departure - 9) {
            EXPECT_EQ(pair, std::string(pair.size(), 'H'));
        } else if (second < departure) {
            // Highlight for one gated run and normal for two: both in every second.
            EXPECT_NE(pair.find('H'), std::string::npos);
            EXPECT_NE(pair.find('N'), std::string::npos);
        } else {
            EXPECT_EQ(pair, std::string(pair.size(), 'N'));
        }
        const std::string expectedNext(next[second].size(), second < departure ? 'N' : 'H');
        EXPECT_EQ(next[second], expectedNext);
    }
}

} // namespace
