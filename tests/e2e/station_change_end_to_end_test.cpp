#include "boards/board_cell_edit.h"
#include "boards/boards_view.h"
#include "tests/e2e/running_program.h"
#include "tests/support/window_fixture.h"

#include <QAction>
#include <QLabel>
#include <gtest/gtest.h>

namespace {

using Pairs = std::set<std::pair<int, int>>;

// After a pass on a standing tick counter no further pass comes, and each period brings one.
void expectOneLoop(RunningProgram& program) {
    const MainLoopDriver& driver = program.window().loopDriver();
    EXPECT_TRUE(driver.running());
    processEventsFor(40);
    for (int period = 0; period < 3; ++period) {
        const long before = driver.passesMade();
        program.nextPass();
        processEventsFor(40);
        EXPECT_EQ(driver.passesMade(), before + 1) << "period " << period;
    }
}

// 終点駅 runs while its 10:20 train stands with open doors; at 10:19:50 the user changes to
// 乗換駅, whose own 10:20 train takes the platform and whose sounds play from then on.
TEST(StationChangeEndToEnd, ChangeInTheMiddleOfARunStartsTheNewStationAtThatSecond) {
    ProgramDrive drive;
    RunningProgram program(drive);
    program.boardAt("E.CSV", clockAt(2024, 1, 6, 7, 10, 19, 45));
    Quorral2& window = program.window();
    program.runSeconds(3);
    RecordingSoundDevice& oldSounds = drive.sound.lastDevice();

    window.findChild<QAction*>("IDMNew")->trigger();
    ASSERT_TRUE(program.chooser().isVisible());
    program.runSeconds(1); // the chooser is modeless: the old station runs on
    EXPECT_EQ(window.station().model().stationName, "終点駅");
    program.nextSecond();
    const std::size_t oldPlays = oldSounds.plays().size();
    program.board("F.CSV");

    EXPECT_EQ(program.chooser().mainWindow(), &window);
    EXPECT_EQ(window.windowTitle(), "乗換駅");
    const BoardsView& boards = window.boardsView();
    EXPECT_EQ(boards.cellBox(cellPair(1, 6, 2).mark)->shownText(), "快");
    EXPECT_EQ(shownHighlight(window, 1), (Pairs{{6, 2}}));
    EXPECT_EQ(shownHighlight(window, 2), (Pairs{{6, 1}}));
    expectOneLoop(program);

    // The new station's train stands at the platform with its doors open, at its own height,
    // over the new station's background.
    const QImage view = sceneViewImage(window);
    EXPECT_EQ(view.pixelColor(ProgramDrive::kStopX, 70), storedColour(kOpenDoors));
    EXPECT_EQ(view.pixelColor(ProgramDrive::kStopX, 40), storedColour(kTransferGround));

    // The departure warning at 10:19:54 sounds on the new station's sounds only.
    RecordingSoundDevice& newSounds = drive.sound.lastDevice();
    ASSERT_NE(&newSounds, &oldSounds);
    program.runSeconds(4);
    ASSERT_EQ(window.station().model().nowSecond, 54);
    EXPECT_EQ(oldSounds.plays().size(), oldPlays);
    ASSERT_FALSE(newSounds.plays().empty());
    EXPECT_EQ(newSounds.plays().back().path.stem(), "警1");
}

// 終点駅's 10:20 train runs in at its top speed of 8 pixels a pass when the user changes to
// 乗換駅 at 10:19:10. A start at that second places 乗換駅's own 10:20 train at its platform,
// where it stands until it brakes at 10:19:30; so does the change.
TEST(StationChangeEndToEnd, ChangeDuringARunInLeavesTheNewStationsTrainStanding) {
    ProgramDrive drive;
    RunningProgram program(drive);
    program.boardAt("E.CSV", clockAt(2024, 1, 6, 7, 10, 18, 57));
    Quorral2& window = program.window();
    program.runSeconds(3); // 10:19:00: the train enters, gaining speed on every pass
    for (int pass = 0; pass < 30; ++pass)
        program.nextPass();
    program.runSeconds(9);
    const int slot = flatIndex(6, 2);
    const TimetableState& state = window.station().model().timetable(1).state;
    ASSERT_EQ(state.currentSlot, slot);
    ASSERT_EQ(state.slotSpeed[slot], 8);

    program.runSeconds(1);
    program.changeStation("F.CSV");
    ASSERT_EQ(window.windowTitle(), "乗換駅");
    const TrainType& type = window.station().model().timetable(1).trainTypes[0];
    EXPECT_EQ(state.currentSlot, slot);
    EXPECT_EQ(type.spriteX, ProgramDrive::kStopX);
    for (int pass = 0; pass < 10; ++pass)
        program.nextPass();
    program.runSeconds(5);
    EXPECT_EQ(type.spriteX, ProgramDrive::kStopX);
    EXPECT_EQ(sceneViewImage(window).pixelColor(ProgramDrive::kStopX, 70),
              storedColour(kClosedDoors));
}

// The kiosk chooser is open from 10:19:58 to 10:20:01: the clocks run on and no pass runs.
// The first pass after it brings the station up to 10:20:01 as a start then would: the
// highlight has moved on from the 10:20 train to the 11:10 one.
TEST(StationChangeEndToEnd, KioskChooserOpenAcrossADepartureHoldsTheLoop) {
    ProgramDrive drive;
    RunningProgram program(drive);
    program.boardAt("E.CSV", clockAt(2024, 1, 6, 7, 10, 19, 56));
    Quorral2& window = program.window();
    program.runSeconds(2);
    const MainLoopDriver& driver = window.loopDriver();
    const long before = driver.passesMade();
    const double x = window.station().model().timetable(1).trainTypes[0].spriteX;

    long passesWhileOpen = -1;
    QString secondWhileOpen;
    program.holdWithMenu("ekiben", [&] {
        for (int second = 0; second < 3; ++second) {
            program.nextSecond();
            drive.ticks.advance(300);
        }
        processEventsFor(40);
        passesWhileOpen = driver.passesMade();
        secondWhileOpen = window.findChild<QLabel*>("AcumeByoLabel")->text();
    });

    EXPECT_EQ(passesWhileOpen, before);
    EXPECT_EQ(secondWhileOpen, "01");
    EXPECT_EQ(window.station().model().timetable(1).trainTypes[0].spriteX, x);
    ASSERT_TRUE(eventsUntil([&] { return driver.passesMade() > before; }));
    processEventsFor(40);
    EXPECT_EQ(driver.passesMade(), before + 1); // one pass, not a burst for the time held
    EXPECT_EQ(window.station().model().nowSeconds, 10 * 3600 + 20 * 60 + 1);
    EXPECT_EQ(shownHighlight(window, 1), (Pairs{{7, 1}}));
    expectOneLoop(program);
}

} // namespace
