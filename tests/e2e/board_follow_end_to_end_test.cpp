#include "boards/board_cell_edit.h"
#include "boards/boards_view.h"
#include "boards/picture_box.h"
#include "tests/e2e/running_program.h"
#include "tests/support/window_fixture.h"

#include <QScrollBar>
#include <gtest/gtest.h>

namespace {

// E.CSV's board 1 has its trains of hour row 14 at 18:10 and 18:20 in columns 1 and 2, so from
// 18:20:00 its next train is (15, 1), below the upper rows. The board moves to its lower rows
// with the highlight, its bar and hour strip with it; board 2, whose next train stays (14, 1),
// does not move.
TEST(BoardFollowEndToEnd, TheBoardScrollsWithItsNextTrain) {
    ProgramDrive drive;
    RunningProgram program(drive);
    program.boardAt("E.CSV", clockAt(2024, 1, 6, 7, 18, 19, 58));
    Quorral2& window = program.window();
    const BoardsView& boards = window.boardsView();
    ASSERT_EQ(shownHighlight(window, 1), (std::set<std::pair<int, int>>{{14, 2}}));
    ASSERT_EQ(boards.scrollBar(ScrollBarId::VScroll1)->value(), 0);

    program.runSeconds(3);

    EXPECT_EQ(shownHighlight(window, 1), (std::set<std::pair<int, int>>{{15, 1}}));
    EXPECT_EQ(boards.scrollBar(ScrollBarId::VScroll1)->value(), 3000);
    EXPECT_EQ(boards.scrollBar(ScrollBarId::HScroll1)->value(), 0);
    EXPECT_EQ(boards.boardSurface(1)->pos(), QPoint(0, -200));
    EXPECT_EQ(boards.stripSurface(1)->pos(), QPoint(0, -200));
    const QWidget* viewport = boards.boardViewport(1);
    for (const CellId& cell : {cellPair(1, 15, 1).mark, cellPair(1, 15, 1).minute}) {
        const QWidget* box = boards.cellBox(cell);
        EXPECT_TRUE(
            viewport->rect().contains(QRect(box->mapTo(viewport, QPoint(0, 0)), box->size())));
    }
    EXPECT_EQ(shownHighlight(window, 2), (std::set<std::pair<int, int>>{{14, 1}}));
    EXPECT_EQ(boards.scrollBar(ScrollBarId::VScroll2)->value(), 0);
    EXPECT_EQ(boards.boardSurface(2)->pos(), QPoint(0, 0));
}

} // namespace
