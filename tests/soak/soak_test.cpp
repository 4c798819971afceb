#include "core/clock_face.h"
#include "core/service_clock.h"
#include "platform/recording_sound.h"
#include "window/station.h"

#include <gtest/gtest.h>

#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int kPassesPerSecond = 100;
constexpr int kSceneHeight = 183;

// The demo station files, sorted by name.
std::vector<std::string> demoStationNames(const Drive& drive) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(drive.folder(folders::stations)))
        if (entry.is_regular_file() &&
            QString::fromStdString(entry.path().extension().string()).toLower() == ".csv")
            names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

struct Leg {
    const char* name;
    ClockReading start;
    int seconds;
    std::size_t station; // which demo station, by its place in name order
};

void PrintTo(const Leg& leg, std::ostream* os) {
    *os << leg.name;
}

// Half an hour on each side of the two turns of the day: the wall clock's midnight (service
// hour 23 to 24) and the service day's own start (26:59:59 back to 03:00:00). Together they
// make one simulated hour, each on a station of its own. The tick counter wraps a quarter of
// an hour into each leg.
const Leg kLegs[] = {
    {"AcrossMidnight", {23, 45, 0, 2026, 12, 14, 2}, 1800, 0},
    {"AcrossThreeOClock", {2, 45, 0, 2026, 12, 15, 3}, 1800, 1},
};

class Soak : public testing::TestWithParam<Leg> {};

TEST_P(Soak, DemoStationRunsItsPassesSecondBySecond) {
    const Leg& leg = GetParam();
    const Drive drive = Drive::programDrive();
    const std::vector<std::string> stations = demoStationNames(drive);
    ASSERT_FALSE(stations.empty()) << drive.root();
    const std::string& name = stations[leg.station % stations.size()];
    FixedWallClock clock(leg.start);
    ManualTickCounter ticks(std::uint32_t(0) - 900u * 1000u);
    RecordingSoundSystem sound;
    Station station(StationServices{drive, clock, ticks, sound});
    ASSERT_NO_THROW(station.startUp(name, kSceneHeight)) << name;
    station.enterMainLoop();
    const StationModel& model = station.model();
    for (int second = 0; second < leg.seconds; ++second) {
        for (int pass = 0; pass < kPassesPerSecond; ++pass) {
            ticks.advance(10);
            ASSERT_TRUE(station.loopRuns());
            station.pass();
        }
        clock.advanceSeconds(1);
        const ClockReading now = clock.now();
        tickClock(station.model(), now);
        ASSERT_EQ(model.nowSeconds, serviceSeconds(serviceHour(now.hour), now.minute, now.second))
            << now.hour << ":" << now.minute << ":" << now.second;
        for (int t = 1; t <= 2; ++t)
            for (const TrainType& type : model.timetable(t).trainTypes)
                ASSERT_TRUE(std::isfinite(type.spriteX)) << "timetable " << t;
    }
    std::size_t plays = 0;
    for (const auto& device : sound.devices)
        plays += device->plays().size();
    std::printf("%s on %s: %d passes, %zu sounds played\n", leg.name, name.c_str(),
                leg.seconds * kPassesPerSecond, plays);
}

INSTANTIATE_TEST_SUITE_P(Legs, Soak, testing::ValuesIn(kLegs),
                         [](const testing::TestParamInfo<Leg>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
