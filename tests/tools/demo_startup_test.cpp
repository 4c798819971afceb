#include "tests/tools/demo_drive_support.h"

#include "platform/recording_sound.h"
#include "window/station.h"

#include <gtest/gtest.h>

namespace {

// Every demo station starts through the real start-up sequence at many times of the day,
// and a train that the start-up places at its platform shows its own picture there, whatever
// its door mode.
TEST(DemoStartup, StationsStartAndPlaceTheirTrainsWithTheirPictures) {
    const Drive drive = demoDrive();
    for (const auto& file : csvFiles(drive.folder(folders::stations))) {
        SCOPED_TRACE(file.string());
        int placed[3] = {};
        // Every 131 seconds through the morning rush, so that every phase of a train is met.
        for (int second = 7 * 3600; second < 8 * 3600; second += 131) {
            FixedWallClock clock(
                ClockReading{second / 3600, second / 60 % 60, second % 60, 2026, 12, 14, 2});
            ManualTickCounter ticks;
            RecordingSoundSystem sound;
            Station station(StationServices{drive, clock, ticks, sound});
            const std::u8string name = file.filename().u8string();
            ASSERT_NO_THROW(station.startUp(std::string(name.begin(), name.end()), 183));
            for (int t = 1; t <= 2; ++t) {
                const Timetable& tt = station.model().timetable(t);
                const TrainType& type = tt.trainTypes[tt.state.slotTypeIndex[tt.state.currentSlot]];
                if (type.spriteX == -type.entryDistance)
                    continue;
                ++placed[t];
                const Surface& sprite = station.surfaces().picture1[5 + t];
                EXPECT_EQ(sprite.width, 2 * type.spriteWidth) << "at second " << second;
                EXPECT_EQ(sprite.height, type.spriteHeight);
            }
        }
        EXPECT_GE(placed[1], 3);
        EXPECT_GE(placed[2], 3);
    }
}

} // namespace
