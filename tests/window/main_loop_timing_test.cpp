#include "core/main_loop_gate.h"
#include "core/tick_pacer.h"
#include "tests/support/event_loop.h"
#include "tests/support/repeat.h"
#include "tests/support/window_fixture.h"
#include "window/quorral2.h"

#include <QDialog>
#include <QTimer>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

TEST(MainLoopGate, OpensStrictlyAfterTenAndMovesOnByOneStepUnlessMoreThanTwoStepsBehind) {
    struct Case {
        std::uint32_t gateTick, passTick;
        std::int32_t elapsed;
        bool open;
        std::uint32_t gateAfter;
    };
    const Case cases[] = {
        {1000, 1010, 10, false, 1000},
        {1000, 1011, 11, true, 1100},
        {1000, 1000, 0, false, 1000},
        {1000, 1137, 137, true, 1100}, // late pass: still exactly one step
        {1000, 1200, 200, true, 1100}, // two steps behind: caught up
        {1000, 1201, 11, true, 1290},  // more: one step, the grid from the pass
        {1000, 1437, 11, true, 1526},
        {0xFFFFFFFAu, 5, 11, true, 94},           // across the wrap: elapsed 11
        {0xFFFFFFFAu, 4, 10, false, 0xFFFFFFFAu}, // across the wrap: elapsed 10
        {0xFFFFFFFAu, 195, 11, true, 284},        // across the wrap: elapsed 201
        {5, 0xFFFFFFF0u, -21, false, 5},          // counter behind the gate: negative elapsed
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.gateTick << " -> " << c.passTick);
        StationModel model;
        startGate(model, c.gateTick);
        beginPass(model, c.passTick);
        EXPECT_EQ(model.passTick, std::int32_t(c.passTick));
        EXPECT_EQ(model.gateElapsed, c.elapsed);
        EXPECT_EQ(gateOpen(model), c.open);
        if (gateOpen(model))
            advanceGate(model);
        EXPECT_EQ(std::uint32_t(model.gateTick), c.gateAfter);
    }
}

// Passes every 10 ms from `start` until `end` ms after it, with one stall; the ticks of the
// passes that run the group.
std::vector<std::uint32_t> gatedPasses(std::uint32_t start, std::uint32_t stallAt,
                                       std::uint32_t stall, std::uint32_t end) {
    StationModel model;
    startGate(model, start);
    std::vector<std::uint32_t> gated;
    for (std::uint32_t tick = start; tick - start < end;) {
        beginPass(model, tick);
        if (gateOpen(model)) {
            gated.push_back(tick - start);
            advanceGate(model);
        }
        tick += tick - start == stallAt ? stall : 10;
    }
    return gated;
}

TEST(MainLoopGate, RunsOnTheGridAndStartsItAgainAfterAStall) {
    const auto steady = gatedPasses(0, 1u << 31, 0, 500);
    EXPECT_EQ(steady, (std::vector<std::uint32_t>{20, 120, 220, 320, 420}));

    struct Case {
        std::uint32_t stall; // after the pass at 200, when gateTick stands at 200
        std::uint32_t end;
        std::vector<std::uint32_t> gated;
    };
    const Case cases[] = {
        // Up to two steps behind, the grid catches up: a run on each pass until it is ahead.
        {150, 550, {20, 120, 350, 360, 420, 520}},
        {200, 550, {20, 120, 400, 410, 420, 520}},
        // Further behind, the pass after the stall runs the group once and the grid starts
        // again from it.
        {210, 550, {20, 120, 410, 510}},
        {1500, 2000, {20, 120, 1700, 1800, 1900}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stall);
        EXPECT_EQ(gatedPasses(0, 200, c.stall, c.end), c.gated);
        // The same run across the wrap of the counter keeps the same grid.
        EXPECT_EQ(gatedPasses(0xFFFFFF00u, 200, c.stall, c.end), c.gated);
    }
}

TEST(TickPacer, OneSlotPerPeriodWithoutBurst) {
    struct Step {
        std::uint32_t now;
        bool due;
        std::uint32_t wait;
    };
    struct Case {
        const char* name;
        std::uint32_t perSecond;
        std::uint32_t start;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {"on time", 100, 100, {{100, true, 10}, {105, false, 5}, {110, true, 10}, {120, true, 10}}},
        {"a little late keeps the grid",
         100,
         100,
         {{100, true, 10}, {113, true, 7}, {120, true, 10}}},
        {"very late makes no burst",
         100,
         100,
         {{100, true, 10}, {175, true, 10}, {175, false, 10}, {180, false, 5}, {185, true, 10}}},
        {"across the wrap",
         100,
         0xFFFFFFFCu,
         {{0xFFFFFFFCu, true, 10}, {2, false, 4}, {6, true, 10}, {16, true, 10}}},
        {"sixty a second: the grid in whole milliseconds, 16, 17, 17",
         60,
         0,
         {{0, true, 16}, {16, true, 17}, {33, true, 17}, {49, false, 1}, {50, true, 16}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TickPacer pacer(c.perSecond);
        pacer.start(c.start);
        for (const Step& s : c.steps) {
            SCOPED_TRACE(s.now);
            EXPECT_EQ(pacer.takeDue(s.now), s.due);
            EXPECT_EQ(pacer.wait(s.now), s.wait);
        }
    }
}

// Passes every 10 ms take a frame of a 60-frame screen on six of every ten: at most one in each
// frame, and every frame in one.
TEST(TickPacer, FramesOfTheScreenFallOnSixOfEveryTenPasses) {
    TickPacer frames(60);
    frames.start(0xFFFFFF00u);
    std::string first;
    int taken = 0;
    for (std::uint32_t pass = 0; pass < 1000; ++pass) {
        const bool due = frames.takeDue(0xFFFFFF00u + 10 * pass);
        taken += due;
        if (pass < 10)
            first += due ? 'F' : '.';
    }
    EXPECT_EQ(first, "F.F.FF.F.F");
    EXPECT_EQ(taken, 600);
}

// A tick counter that runs `onFirstRead` when it is first read, at the loop's entry.
class EntryTicks : public ManualTickCounter {
public:
    using ManualTickCounter::ManualTickCounter;
    std::uint32_t ticks() const override {
        if (onFirstRead)
            std::exchange(onFirstRead, nullptr)();
        return ManualTickCounter::ticks();
    }
    mutable std::function<void()> onFirstRead;
};

// The start-up at 10:20:00, the second of A.CSV's trains in row 6, takes so long that the
// clock tick has fallen due by its end and the wall clock shows 10:20:01.
TEST(MainLoopDriver, FirstPassAfterALongStartUpTakesTheStartUpSecond) {
    WindowFixture fx;
    fx.clock.set(clockAt(2024, 1, 6, 7, 10, 20, 0));
    EntryTicks ticks(5000);
    Quorral2 window({fx.drive, fx.clock, ticks, fx.sound}, [] {});
    ticks.onFirstRead = [&] {
        while (window.tmcTimer().remainingTime() > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        fx.clock.advanceSeconds(1);
    };
    window.loadStation("A.CSV");
    const StationModel& model = window.station().model();
    ASSERT_TRUE(eventsUntil([&] { return model.nowSecond == 1; })) << "no clock tick came";
    ASSERT_TRUE(eventsUntil([&] { return window.loopDriver().passesMade() > 0; }));
    processEventsFor(30);

    // The tick counter stands still: the first pass is the only one, and it latched the
    // trains of 10:20:00.
    EXPECT_EQ(window.loopDriver().passesMade(), 1);
    for (int t = 1; t <= 2; ++t) {
        EXPECT_EQ(model.timetable(t).state.reachedIndex[6], flatIndex(6, 3)) << "timetable " << t;
        EXPECT_EQ(model.timetable(t).state.reachedSlot, 3) << "timetable " << t;
    }
}

// What the passes 10 ms apart from the one just made show: the milliseconds after it of the
// passes that ran the gated group, and the colour of board 1's pair (6, 3) after each pass,
// 'H' highlight or 'N' normal.
struct Pace {
    std::vector<std::uint32_t> gated;
    std::string colours;
};

Pace paceOfPasses(Quorral2& window, ManualTickCounter& ticks, int passes) {
    const StationModel& model = window.station().model();
    const Cell& mark = window.station().cells().cell(cellPair(1, 6, 3).mark);
    const auto first = std::uint32_t(model.passTick);
    Pace pace;
    for (int pass = 0; pass < passes; ++pass) {
        if (pass > 0) {
            const long before = window.loopDriver().passesMade();
            ticks.advance(MainLoopDriver::kPassPeriod);
            EXPECT_TRUE(eventsUntil([&] { return window.loopDriver().passesMade() > before; }));
        }
        if (gateOpen(model))
            pace.gated.push_back(std::uint32_t(model.passTick) - first);
        pace.colours += mark.backColour == kHighlightColour ? 'H' : 'N';
    }
    return pace;
}

// Holds the loop with a modal dialog while the tick counter moves on by `ms`. The dialog
// closes on a timer armed after the driver's and for longer: Qt delivers timers in the order
// they fall due, so the driver finds the dialog open.
void holdWithModalWindow(QWidget& window, ManualTickCounter& ticks, std::uint32_t ms) {
    QDialog dialog(&window);
    QTimer::singleShot(0, &dialog, [&] {
        ticks.advance(ms);
        QTimer::singleShot(int(2 * MainLoopDriver::kPassPeriod), Qt::PreciseTimer, &dialog,
                           &QDialog::accept);
    });
    dialog.exec();
}

// The clock stands at 10:19:55, so A.CSV's train of 10:20 in row 6 blinks on every gated run:
// highlight for one run, normal for the next two.
TEST(MainLoopDriver, GateGridStartsAgainAfterAModalWindowAndAfterAStall) {
    // From the loop's entry: a gated run every ten passes, whose blink paints the pair in the
    // highlight colour, then normal, then leaves it.
    const std::vector<std::uint32_t> grid = {20, 120, 220};
    const std::string steady = "NN" + repeat("H", 10) + repeat("N", 18);
    // After a stall, the pass that finds the grid behind runs the group, and the grid goes on
    // from it: the same pace, without a burst.
    const std::vector<std::uint32_t> lateGrid = {0, 100, 200};
    const std::string fromTheLatePass = repeat("H", 10) + repeat("N", 20);

    struct Case {
        const char* name;
        bool modal;
        std::uint32_t ms;
        std::vector<std::uint32_t> gatedAfter;
        std::string coloursAfter;
    };
    // A stall: the tick counter moves on between two passes with no window open, as after a
    // slow pass or a stopped program.
    const Case cases[] = {
        {"modal window open for ten minutes", true, 600000, grid, steady},
        {"modal window open for a second", true, 1000, grid, steady},
        {"stall of ten minutes", false, 600000, lateGrid, fromTheLatePass},
        {"stall of a second and a half", false, 1500, lateGrid, fromTheLatePass},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WindowFixture fx;
        fx.clock.set(clockAt(2024, 1, 6, 7, 10, 19, 55));
        Quorral2 window(fx.services(), [] {});
        window.loadStation("A.CSV");
        const Pace entered = paceOfPasses(window, fx.ticks, 30);
        EXPECT_EQ(entered.gated, grid);
        EXPECT_EQ(entered.colours, steady);

        const long before = window.loopDriver().passesMade();
        if (c.modal)
            holdWithModalWindow(window, fx.ticks, c.ms);
        else
            fx.ticks.advance(c.ms);
        ASSERT_TRUE(eventsUntil([&] { return window.loopDriver().passesMade() > before; }));
        const Pace after = paceOfPasses(window, fx.ticks, 30);
        EXPECT_EQ(after.gated, c.gatedAfter);
        EXPECT_EQ(after.colours, c.coloursAfter);
    }
}

} // namespace
