#pragma once

#include "platform/drive.h"
#include "platform/recording_sound.h"
#include "platform/tick_counter.h"
#include "platform/wall_clock.h"
#include "tests/support/temp_folder.h"
#include "window/station.h"

#include <filesystem>
#include <string>

// A small drive of its own: the station folder holds the stations "A.CSV" (一番駅) and
// "b.csv" (二番駅), beside a text file, a backup file and a subfolder that the chooser must
// not list; the picture folder holds the scene pictures both stations name. The clock stands
// at Saturday 6 January 2024, 10:00:00; the tick counter at 5000.
struct WindowFixture {
    WindowFixture();

    static StationModel station(const std::string& name);

    std::filesystem::path stationFolder() const;
    std::filesystem::path pictureFolder() const;
    StationServices services() { return {drive, clock, ticks, sound}; }

    const TempFolder dir;
    Drive drive;
    FixedWallClock clock;
    ManualTickCounter ticks{5000};
    RecordingSoundSystem sound;
};

ClockReading clockAt(int year, int month, int day, int weekday, int hour, int minute, int second);
