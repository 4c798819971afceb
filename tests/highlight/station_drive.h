#pragma once

#include "highlight_station.h"
#include "platform/recording_sound.h"
#include "tests/support/temp_folder.h"
#include "window/station.h"

#include <string>

// A drive of its own for the real start-up sequence: station files written from the trains
// of HighlightStation layouts, the pictures they name, and the computer's fakes: a clock on
// 4 March 2024, a tick counter and a recording sound system.
struct StationDrive {
    static constexpr int kSceneHeight = 190;

    StationDrive();

    // Writes the station file `fileName` with the hours, minutes and marks of `layout`.
    void addStation(const std::string& fileName, const HighlightStation& layout);
    void setTime(int hour, int minute, int second);
    StationServices services() { return {drive, clock, ticks, sound}; }

    const TempFolder dir;
    Drive drive;
    FixedWallClock clock;
    ManualTickCounter ticks{7000};
    RecordingSoundSystem sound;
};
