#include "boards/board_cell_edit.h"
#include "boards/boards_view.h"
#include "core/main_loop_gate.h"
#include "core/service_clock.h"
#include "tests/e2e/running_program.h"
#include "tests/support/case_name.h"
#include "tests/support/window_fixture.h"

#include <QScrollBar>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace {

// How the loop misses the seconds from `held` to `resumed`.
enum class Gap {
    Menu,     // the modal window of menu item `menu` is open
    Stall,    // no window is open, and no pass runs
    ClockSet, // the clock is set to `resumed` between two passes
};

struct GapCase {
    const char* name;
    ClockReading start;
    ClockReading held;
    ClockReading resumed;
    Gap gap;
    const char* menu;
    // The picture folder is gone from the first second missed until the pass after the gap.
    bool picturesGone;
};

void PrintTo(const GapCase& c, std::ostream* os) {
    *os << c.name;
}

ClockReading at(int hour, int minute, int second) {
    return clockAt(2024, 1, 6, 7, hour, minute, second);
}

// E.CSV: board 1's trains at 10:10 (6, 1) and 10:20 (6, 2), board 2's at 10:30 (6, 1) and
// 10:50 (6, 2); each is picked 62 s before its second, enters 60 s before, brakes from 30 s
// before, stands from 23 s before (its stop sound 22 s before), opens its doors 20 s before,
// blinks from 9 s before and closes its doors 4 s before.
const GapCase kCases[] = {
    // The 10:20 train blinks while it waits to leave when the staff roll opens.
    {"modal window across a departure", at(10, 19, 45), at(10, 19, 57), at(10, 20, 10), Gap::Menu,
     "staf", false},
    {"modal window across the pick and entry", at(10, 18, 50), at(10, 18, 52), at(10, 19, 10),
     Gap::Menu, "trabel", false},
    // Board 2's 10:30 train arrives while the chooser is open; its stop sound is due as it closes.
    {"modal window across a whole arrival", at(10, 28, 20), at(10, 28, 25), at(10, 29, 38),
     Gap::Menu, "ekiben", false},
    // The 10:20 train runs in at its top speed when the loop stalls, and stands after it.
    {"stall while a train runs in", at(10, 18, 55), at(10, 19, 5), at(10, 19, 45), Gap::Stall, "",
     false},
    // From 19:00 a start scrolls both boards to their lower rows.
    {"clock set back an hour", at(20, 19, 40), at(20, 19, 45), at(19, 19, 45), Gap::ClockSet, "",
     false},
    // Both door pictures have been shown before the stall; board 2's 10:30 train then stands
    // with its doors open.
    {"stall with the picture folder gone", at(10, 19, 45), at(10, 19, 57), at(10, 29, 45),
     Gap::Stall, "", true},
};

constexpr ScrollBarId kBars[] = {ScrollBarId::HScroll1, ScrollBarId::HScroll2,
                                 ScrollBarId::VScroll1, ScrollBarId::VScroll2};

// What a station's state at a second decides: the back colour of every cell of both boards,
// each timetable's current train, the x of each train type's sprite and the picture of each
// train sprite surface.
struct Shown {
    std::vector<std::uint32_t> colours;
    int currentSlot[2];
    int currentType[2];
    std::vector<double> spriteX;
    const Surface* sprites[2];
    std::uint64_t picturesGiven[2];
};

Shown shown(Station& station) {
    Shown s{};
    for (int t = 1; t <= 2; ++t) {
        forEachSlot([&](int row, int column) {
            const CellPair pair = cellPair(t, row, column);
            s.colours.push_back(station.cells().cell(pair.mark).backColour);
            s.colours.push_back(station.cells().cell(pair.minute).backColour);
        });
        const Timetable& tt = station.model().timetable(t);
        s.currentSlot[t - 1] = tt.state.currentSlot;
        s.currentType[t - 1] = tt.state.slotTypeIndex[tt.state.currentSlot];
        for (const TrainType& type : tt.trainTypes)
            s.spriteX.push_back(type.spriteX);
        s.sprites[t - 1] = &trainSprite(station.surfaces(), t);
        s.picturesGiven[t - 1] = station.surfaces().trainPicturesGiven[t - 1];
    }
    return s;
}

std::vector<std::string> playedSince(const RecordingSoundDevice& device, std::size_t from) {
    std::vector<std::string> names;
    for (std::size_t i = from; i < device.plays().size(); ++i)
        names.push_back(device.plays()[i].path.stem().string());
    return names;
}

class MissedSecondsEndToEnd : public testing::TestWithParam<GapCase> {};

// After the gap, the running station shows what a station started at that second on the same
// drive shows once its first pass has run, and its boards stay where the user scrolled them.
TEST_P(MissedSecondsEndToEnd, TheFirstPassAfterTheGapShowsWhatAStartThenShows) {
    const GapCase& c = GetParam();
    ProgramDrive drive;
    RunningProgram program(drive);
    program.boardAt("E.CSV", c.start);
    Quorral2& window = program.window();
    while (window.station().model().nowSeconds !=
           serviceSeconds(serviceHour(c.held.hour), c.held.minute, c.held.second))
        program.runSeconds(1);

    // The user shows page 2 and the upper rows of board 1, and the lower rows of board 2.
    const BoardsView& boards = window.boardsView();
    boards.scrollBar(ScrollBarId::HScroll1)->setValue(5808);
    boards.scrollBar(ScrollBarId::VScroll1)->setValue(0);
    boards.scrollBar(ScrollBarId::VScroll2)->setValue(3000);
    std::vector<int> scrolled;
    for (ScrollBarId bar : kBars)
        scrolled.push_back(window.station().scroll().value(bar));
    RecordingSoundDevice& sounds = drive.sound.lastDevice();
    const std::size_t devices = drive.sound.devices.size();
    const std::size_t buffers = sounds.made.size();
    const std::size_t plays = sounds.plays().size();
    const auto pictures = drive.drive.folder(folders::pictures);
    const auto hidden = pictures.parent_path() / "hidden";
    const long before = window.loopDriver().passesMade();

    const auto missSeconds = [&] {
        if (c.picturesGone)
            std::filesystem::rename(pictures, hidden);
        program.setClock(c.resumed);
        if (c.gap != Gap::ClockSet)
            drive.ticks.advance(3000);
    };
    if (c.gap == Gap::Menu)
        program.holdWithMenu(c.menu, missSeconds);
    else
        missSeconds();
    ASSERT_EQ(window.loopDriver().passesMade(), before);
    program.nextPass();
    if (c.picturesGone)
        std::filesystem::rename(hidden, pictures);

    for (ScrollBarId bar : kBars) {
        EXPECT_EQ(window.station().scroll().value(bar), scrolled[int(bar)]) << int(bar);
        EXPECT_EQ(boards.scrollBar(bar)->value(), -scrolled[int(bar)]) << int(bar);
    }
    EXPECT_EQ(drive.sound.devices.size(), devices);
    EXPECT_EQ(sounds.made.size(), buffers);
    const std::vector<std::string> played = playedSince(sounds, plays);

    RunningProgram fresh(drive);
    fresh.board("E.CSV");
    ASSERT_EQ(fresh.window().loopDriver().passesMade(), 1);
    EXPECT_EQ(playedSince(drive.sound.lastDevice(), 0), played);

    const Shown caughtUp = shown(window.station());
    const Shown started = shown(fresh.station());
    EXPECT_EQ(caughtUp.colours, started.colours);
    for (int t = 1; t <= 2; ++t)
        EXPECT_EQ(shownHighlight(window, t), shownHighlight(fresh.window(), t)) << "board " << t;
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(testing::Message() << "timetable " << i + 1);
        EXPECT_EQ(caughtUp.currentSlot[i], started.currentSlot[i]);
        EXPECT_EQ(caughtUp.currentType[i], started.currentType[i]);
        // A start that loads no picture leaves its sprite surface empty, while a running
        // station keeps the last one; either way that train is out of sight.
        if (started.picturesGiven[i] > 0) {
            EXPECT_EQ(caughtUp.sprites[i]->width, started.sprites[i]->width);
            EXPECT_EQ(caughtUp.sprites[i]->pixels, started.sprites[i]->pixels);
        }
    }
    EXPECT_EQ(caughtUp.spriteX, started.spriteX);
}

INSTANTIATE_TEST_SUITE_P(Gaps, MissedSecondsEndToEnd, testing::ValuesIn(kCases), caseName<GapCase>);

// What board 1's pair (6, 2) shows over `passes` passes 10 ms apart, from the one just made:
// after each pass 'H' in the highlight colour or 'N' in the normal one, and which of the passes
// ran the gated group.
struct Blink {
    std::string colours;
    std::vector<int> gated;
};

Blink blinkOver(RunningProgram& program, int passes) {
    Quorral2& window = program.window();
    const StationModel& model = window.station().model();
    const BoardCellEdit& mark = *window.boardsView().cellBox(cellPair(1, 6, 2).mark);
    Blink blink;
    for (int pass = 0; pass < passes; ++pass) {
        if (pass > 0)
            program.nextPass();
        blink.colours += mark.backColour() == storedColour(kHighlightColour) ? 'H' : 'N';
        if (gateOpen(model))
            blink.gated.push_back(pass);
    }
    return blink;
}

long toggles(const std::string& colours) {
    long n = 0;
    for (std::size_t i = 1; i < colours.size(); ++i)
        n += colours[i] != colours[i - 1];
    return n;
}

// The machine is suspended for ten minutes, from 10:09:55, while board 1's 10:10 train blinks,
// to 10:19:55, when its 10:20 train blinks. From the pass that finds the gap the pair blinks at
// the pace of a station started at 10:19:55: orange at that pass, the gated group on a 100-ms
// grid from it, and as many changes of colour in the next two seconds.
TEST(MissedSecondsEndToEnd, AStallIntoABlinkWindowBlinksAtTheFreshStartsPace) {
    ProgramDrive drive;
    RunningProgram program(drive);
    program.boardAt("E.CSV", at(10, 9, 55));
    program.nextPass(100); // a gated run: the 10:10 train's pair flashes, the blink phase moves on
    program.setClock(at(10, 19, 55));
    drive.ticks.advance(600000);
    program.nextPass();
    const Blink caughtUp = blinkOver(program, 200);

    RunningProgram fresh(drive);
    fresh.board("E.CSV");
    const Blink started = blinkOver(fresh, 200);

    EXPECT_EQ(started.colours.front(), 'H');
    EXPECT_EQ(caughtUp.colours.front(), started.colours.front());
    EXPECT_EQ(caughtUp.gated, started.gated);
    EXPECT_EQ(toggles(caughtUp.colours), toggles(started.colours)) << caughtUp.colours << "\n"
                                                                   << started.colours;
    EXPECT_GT(toggles(started.colours), 10);
}

// The fewest passes between two changes of the pair's colour; a blink on its 100-ms grid
// changes it no sooner than ten passes after the last change.
long shortestChange(const std::string& colours) {
    long shortest = long(colours.size());
    std::size_t last = 0;
    for (std::size_t i = 1; i < colours.size(); ++i) {
        if (colours[i] == colours[i - 1])
            continue;
        if (last > 0)
            shortest = std::min(shortest, long(i - last));
        last = i;
    }
    return shortest;
}

// The program stops for a second and a half, from 0.4 s into 10:19:53 to 0.9 s into 10:19:54,
// while board 1's 10:20 train blinks, so no whole second is missed. The pass after the stop runs
// the gated group once and the grid goes on from it: the pair blinks at the pace of a station
// started at 10:19:54, without a burst of changes.
TEST(MissedSecondsEndToEnd, AShortStallInABlinkWindowKeepsTheBlinksPace) {
    ProgramDrive drive;
    RunningProgram program(drive);
    program.boardAt("E.CSV", at(10, 19, 53));
    for (int pass = 0; pass < 40; ++pass)
        program.nextPass();
    program.setClock(at(10, 19, 54));
    program.nextPass(1500);
    const Blink stalled = blinkOver(program, 200);

    RunningProgram fresh(drive);
    fresh.board("E.CSV");
    const Blink started = blinkOver(fresh, 200);

    std::vector<int> everyTenth;
    for (int pass = 0; pass < 200; pass += 10)
        everyTenth.push_back(pass);
    EXPECT_EQ(stalled.gated, everyTenth);
    EXPECT_GE(shortestChange(stalled.colours), 10) << stalled.colours;
    // As many changes as a fresh start makes, give or take the one its blink phase may differ by.
    EXPECT_NEAR(toggles(stalled.colours), toggles(started.colours), 1) << stalled.colours << "\n"
                                                                       << started.colours;
}

// Without a gap the running station follows its run-time rules: at 10:20:01 the 10:20 train
// pulls away from its platform, where a start at that second would show it gone.
TEST(MissedSecondsEndToEnd, AStationThatKeepsUpLeavesItsTrainsToTheirRoads) {
    ProgramDrive drive;
    RunningProgram program(drive);
    program.boardAt("E.CSV", at(10, 19, 55));
    program.runSeconds(6);
    const TrainType& type = program.station().model().timetable(1).trainTypes[0];
    EXPECT_GT(type.spriteX, ProgramDrive::kStopX);
    EXPECT_LT(type.spriteX, ProgramDrive::kStopX + 10);
    EXPECT_EQ(shownHighlight(program.window(), 1), (std::set<std::pair<int, int>>{{7, 1}}));
}

} // namespace
