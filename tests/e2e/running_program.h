#pragma once

#include "platform/recording_sound.h"
#include "platform/tick_counter.h"
#include "platform/wall_clock.h"
#include "tests/support/event_loop.h"
#include "tests/support/kiosk_fixture.h"
#include "window/quorral2.h"
#include "window/station_chooser.h"

#include <QColor>
#include <QImage>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>

// Colours of the scene pictures (0x00BBGGRR).
inline constexpr std::uint32_t kGround = 0x00408020;
inline constexpr std::uint32_t kTransferGround = 0x00603080; // 乗換駅's background
inline constexpr std::uint32_t kClosedDoors = 0x000000FF;
inline constexpr std::uint32_t kOpenDoors = 0x00FF0000;

// The drive the program runs on: the kiosk folders of KioskDrive plus two stations and their
// pictures and sounds, and the computer's fakes (clock, tick counter, recording sound).
//
// "E.CSV" (終点駅, platform 左空, lead 60 s) has two trains "普" in every hour row, hours
// 05..26: board 1 at minutes 10 and 20, board 2 at 30 and 50, in columns 1 and 2. Its trains
// enter 1000 pixels before the left edge at top speed 8, so they stand at x 630, well inside
// the scene view; board 1's trains run at y 40 and board 2's at y 90. Run-in 30 s, doors "開",
// sounds "停<t>", "警<t>" and "笛<t>" (timed, 5 s after the departure).
// "F.CSV" (乗換駅) is the same with the mark "快", board 1's trains at y 70 and a background
// picture of its own, in kTransferGround where 終点駅's is in kGround.
// The overlay panel covers the frame from y 150 down; the scene layers are empty.
struct ProgramDrive {
    static constexpr int kStopX = 630;
    static constexpr int kSpriteWidth = 40;
    static constexpr int kSpriteHeight = 10;
    static constexpr int kMinutes[2][2] = {{10, 20}, {30, 50}};

    ProgramDrive();
    StationServices services() { return {drive, clock, ticks, sound}; }

    KioskDrive kiosk;
    Drive drive;
    FixedWallClock clock;
    ManualTickCounter ticks{1000};
    RecordingSoundSystem sound;
};

// The program as a user starts it: the station chooser on the drive, then the main window of
// the station boarded. Passes and clock ticks come from the real pass driver and clock timer;
// the tests move the fake tick counter and clock and wait for the window to follow.
class RunningProgram {
public:
    explicit RunningProgram(ProgramDrive& drive);
    ~RunningProgram();

    // Selects `fileName` in the chooser and presses "乗車".
    void board(const std::string& fileName);
    // Sets the clock to `start` and boards `fileName`. The clock tick then comes every 2 ms:
    // its rule does not depend on its period, and a short one keeps the tests quick.
    void boardAt(const std::string& fileName, const ClockReading& start);
    // Triggers the menu item "乗り換え" and boards `fileName` in the chooser it shows.
    void changeStation(const std::string& fileName);
    Quorral2& window() const;
    Station& station() const { return window().station(); }

    // Moves the clock on by a second and waits for a clock tick to show it.
    void nextSecond();
    // Sets the clock to `reading` and waits for a clock tick to show it.
    void setClock(const ClockReading& reading);
    // Moves the tick counter on by `ms` and waits for the driver's next pass.
    void nextPass(std::uint32_t ms = 10);
    // That many times: the next second, then one pass in it.
    void runSeconds(int seconds);
    // Triggers the menu item named `item`, whose window is modal, runs `whileOpen` once that
    // window shows, then hides the window.
    void holdWithMenu(const char* item, const std::function<void()>& whileOpen);

    ZorvaneStartup& chooser() { return *chooser_; }

private:
    void waitForClockTick();

    ProgramDrive& drive_;
    std::unique_ptr<ZorvaneStartup> chooser_;
};

// The Qt colour of a stored 0x00BBGGRR colour.
QColor storedColour(std::uint32_t colour);

// The train picture a sprite surface holds: 'C' doors closed, 'O' open, '-' none, '?' another.
char doorLetter(const Surface& sprite);

// What the scene view shows, as an image of its inner area.
QImage sceneViewImage(const Quorral2& window);

// A board's pairs in the highlight colour as the board widgets show them, as (row, column).
std::set<std::pair<int, int>> shownHighlight(const Quorral2& window, int t);
