#include "boards/boards_view.h"
#include "tests/boards/board_fixture.h"

#include <QApplication>
#include <QWidget>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

// The eleven board steps of a station start, after the previous station left a highlight.
void boardSteps(const StationModel& model, CellStore& cells) {
    cells.paintPair(1, 5, 3, kHighlightColour);
    cells.paintPair(2, 18, 27, kHighlightColour);
    runBoardSteps(model, cells);
}

// Loads two stations in turn, so that every step changes every cell it writes.
void runStations(benchmark::State& state, CellStore& cells, bool paint) {
    const std::unique_ptr<StationModel> stations[] = {fullBoardStation(1), fullBoardStation(2)};
    int next = 0;
    for (auto _ : state) {
        boardSteps(*stations[next], cells);
        if (paint)
            QApplication::processEvents();
        next = 1 - next;
    }
}

void BM_BoardStepsOnTheStore(benchmark::State& state) {
    CellStore cells;
    runStations(state, cells, false);
}
BENCHMARK(BM_BoardStepsOnTheStore)->Unit(benchmark::kMillisecond);

// The steps with the board widgets following every change; with the argument 1 the shown
// window also repaints before the next start.
void BM_BoardStepsWithWidgets(benchmark::State& state) {
    CellStore cells;
    BoardScroll scroll;
    QWidget window;
    window.resize(1018, 698);
    new BoardsView(&window, cells, scroll);
    window.show();
    QApplication::processEvents();
    runStations(state, cells, state.range(0) != 0);
}
BENCHMARK(BM_BoardStepsWithWidgets)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The highlight moving on: one pair changes colour and the shown window repaints.
void BM_OnePairRepaint(benchmark::State& state) {
    CellStore cells;
    BoardScroll scroll;
    QWidget window;
    window.resize(1018, 698);
    new BoardsView(&window, cells, scroll);
    runBoardSteps(*fullBoardStation(1), cells);
    window.show();
    QApplication::processEvents();
    bool orange = false;
    for (auto _ : state) {
        orange = !orange;
        cells.paintPair(1, 5, 3, orange ? kHighlightColour : kNormalCellColour);
        QApplication::processEvents();
    }
}
BENCHMARK(BM_OnePairRepaint)->Unit(benchmark::kMicrosecond);

} // namespace
