/*
 * Tests BoardScroll, which holds one value per scroll bar for each of the two timetables and gives
 * the resulting board and strip offsets. Values go in through setValue and come back out through
 * boardLeft, boardTop and stripTop. The tests check that each value is held to its bar's range and
 * that a bar moves only its own timetable. A listener set with setListener hears only real
 * changes, and the first change raises that bar's steps from 1 to 100.
 */
#include "boards/board_scroll.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Position {
    int boardLeft, boardTop, stripTop;
};

Position positionOf(const BoardScroll& scroll, int t) {
    return {scroll.boardLeft(t), scroll.boardTop(t), scroll.stripTop(t)};
}

// Both ranges run from 0 down to a negative maximum, so moving a board along makes the value more
// negative; steps start at 1, not 100.
TEST(BoardScroll, BarsStartAtZeroWithStepsOfOneAndTheirRanges) {
    const BoardScroll scroll;
    for (int t = 1; t <= 2; ++t) {
        const ScrollBarState& h = scroll.bar(horizontalBar(t));
        const ScrollBarState& v = scroll.bar(verticalBar(t));
        EXPECT_EQ(h.min, 0);
        EXPECT_EQ(h.max, -23000);
        EXPECT_EQ(v.min, 0);
        EXPECT_EQ(v.max, -3000);
        for (const ScrollBarState* bar : {&h, &v}) {
            EXPECT_EQ(bar->value, 0);
            EXPECT_EQ(bar->smallChange, 1);
            EXPECT_EQ(bar->largeChange, 1);
        }
    }
}

TEST(BoardScroll, ValuesMoveTheBoardAndOnlyTheVerticalMovesTheStrip) {
    const struct {
        int timetable;
        bool vertical;
        int value;
        Position moved;
    } cases[] = {
        {1, false, -5808, {-5808, 0, 0}},    {2, false, -11506, {-11506, 0, 0}},
        {1, false, -17204, {-17204, 0, 0}},  {2, false, -23000, {-23000, 0, 0}},
        {1, true, -3000, {0, -3000, -3000}}, {2, true, -1234, {0, -1234, -1234}},
        {1, false, -24000, {-23000, 0, 0}},  {2, true, 50, {0, 0, 0}},
    };
    // -24000 lies past the horizontal maximum and is held at -23000; 50 lies above the vertical
    // minimum of 0 and is held at 0.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "timetable " << c.timetable << " value " << c.value);
        BoardScroll scroll;
        const ScrollBarId bar = c.vertical ? verticalBar(c.timetable) : horizontalBar(c.timetable);
        scroll.setValue(bar, c.value);
        const Position p = positionOf(scroll, c.timetable);
        EXPECT_EQ(p.boardLeft, c.moved.boardLeft);
        EXPECT_EQ(p.boardTop, c.moved.boardTop);
        EXPECT_EQ(p.stripTop, c.moved.stripTop);
        // In every case one of the two offsets is 0, so their sum is the bar's own value after
        // clamping.
        EXPECT_EQ(scroll.value(bar), c.moved.boardLeft + c.moved.boardTop);
        // 3 - t names the other timetable: 1 gives 2 and 2 gives 1, and that timetable must stay
        // at 0.
        const Position other = positionOf(scroll, 3 - c.timetable);
        EXPECT_EQ(other.boardLeft, 0);
        EXPECT_EQ(other.boardTop, 0);
        EXPECT_EQ(other.stripTop, 0);
    }
}

TEST(BoardScroll, HandlerRunsOnlyOnAChangeAndThenSetsStepsOfOneHundred) {
    BoardScroll scroll;
    std::vector<ScrollBarId> handled;
    scroll.setListener([&](ScrollBarId id) { handled.push_back(id); });

    // Both bars already stand at 0, so neither call is a change and the listener stays silent.
    scroll.setValue(ScrollBarId::HScroll1, 0);
    scroll.setValue(ScrollBarId::VScroll2, 0);
    EXPECT_TRUE(handled.empty());
    EXPECT_EQ(scroll.bar(ScrollBarId::HScroll1).smallChange, 1);

    scroll.setValue(ScrollBarId::VScroll2, -3000);
    // The repeated -3000 is no change, so the handler runs once for the two calls.
    scroll.setValue(ScrollBarId::VScroll2, -3000);
    EXPECT_EQ(handled, std::vector<ScrollBarId>{ScrollBarId::VScroll2});
    EXPECT_EQ(scroll.bar(ScrollBarId::VScroll2).smallChange, 100);
    EXPECT_EQ(scroll.bar(ScrollBarId::VScroll2).largeChange, 100);
    // The raised steps belong to the bar that changed: VScroll1 keeps its step of 1.
    EXPECT_EQ(scroll.bar(ScrollBarId::VScroll1).smallChange, 1);

    // A station change sets every bar back to 0: only the moved one runs its handler.
    for (ScrollBarId id : {ScrollBarId::HScroll1, ScrollBarId::HScroll2, ScrollBarId::VScroll1,
                           ScrollBarId::VScroll2})
        scroll.setValue(id, 0);
    EXPECT_EQ(handled, (std::vector<ScrollBarId>{ScrollBarId::VScroll2, ScrollBarId::VScroll2}));
    EXPECT_EQ(positionOf(scroll, 2).boardTop, 0);
    EXPECT_EQ(positionOf(scroll, 2).stripTop, 0);
    // Going back to 0 does not restore the steps of 1.
    EXPECT_EQ(scroll.bar(ScrollBarId::VScroll2).smallChange, 100);
}

} // namespace
