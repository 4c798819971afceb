#include "boards/cell_store.h"
#include "boards/pair_in_view.h"

#include <gtest/gtest.h>

namespace {

constexpr int kLower = kLowerRowsScroll;

struct InViewCase {
    int timetable;
    SlotPlace pair;
    BoardBars bars;
    bool inView;
};

// A pair is in view when both of its cells lie wholly within the viewport, 6075 x 5250 twips.
const InViewCase kInViewCases[] = {
    {1, {1, 1}, {0, 0}, true},
    {1, {1, 6}, {0, 0}, true},
    {1, {1, 7}, {0, 0}, false}, // its mark cell reaches past the right edge
    {2, {3, 7}, {kPageScroll[2], 0}, true},
    {2, {3, 12}, {kPageScroll[2], 0}, true},
    {2, {3, 6}, {kPageScroll[2], 0}, false},
    {2, {3, 13}, {kPageScroll[2], 0}, false},
    {1, {5, 13}, {kPageScroll[3], 0}, true},
    {1, {5, 18}, {kPageScroll[3], 0}, true},
    {1, {5, 19}, {kPageScroll[3], 0}, false},
    {2, {5, 19}, {kPageScroll[4], 0}, true},
    {2, {5, 24}, {kPageScroll[4], 0}, true},
    {2, {5, 25}, {kPageScroll[4], 0}, false},
    {1, {9, 25}, {kPageScroll[5], kLower}, true},
    {1, {22, 30}, {kPageScroll[5], kLower}, true},
    {1, {22, 24}, {kPageScroll[5], kLower}, false},
    // Rows 1..14 at 0, rows 9..22 in the lower rows.
    {1, {14, 1}, {0, 0}, true},
    {1, {15, 1}, {0, 0}, false},
    {2, {9, 1}, {0, kLower}, true},
    {2, {8, 1}, {0, kLower}, false},
    {2, {22, 1}, {0, kLower}, true},
    // Values that the user leaves between the pages and rows.
    {1, {1, 1}, {-200, 0}, true},
    {1, {1, 1}, {-201, 0}, false},
    {1, {1, 1}, {0, -1}, false},
    {2, {22, 1}, {0, -2940}, true},
    {2, {22, 1}, {0, -2939}, false},
    // The left board's minute cells are 15 twips wider from hour row 8 down.
    {1, {8, 30}, {-22450, 0}, true},
    {1, {8, 30}, {-22449, 0}, false},
    {1, {7, 30}, {-22449, 0}, true},
    {2, {8, 30}, {-22449, 0}, true},
};

TEST(PairInView, BothCellsWithinTheViewport) {
    for (const InViewCase& c : kInViewCases) {
        EXPECT_EQ(pairInView(c.timetable, c.pair, c.bars), c.inView)
            << "board " << c.timetable << " (" << c.pair.row << ", " << c.pair.column << ") at "
            << c.bars.horizontal << ", " << c.bars.vertical;
    }
}

// Each page value shows the six columns of its page; vertical 0 shows rows 1..14 and the lower
// rows 9..22.
TEST(PairInView, PagesAndRowsShowTheirPairsAndNoOthers) {
    for (int t = 1; t <= 2; ++t)
        for (int row = 1; row <= kRows; ++row)
            for (int column = 1; column <= kColumns; ++column)
                for (int page = 1; page <= kPages; ++page)
                    for (int vertical : {0, kLower}) {
                        const bool pageShows = (column - 1) / 6 + 1 == page;
                        const bool rowsShow = vertical == 0 ? row <= 14 : row >= 9;
                        ASSERT_EQ(pairInView(t, {row, column}, {kPageScroll[page], vertical}),
                                  pageShows && rowsShow)
                            << "board " << t << " (" << row << ", " << column << ") page " << page
                            << " vertical " << vertical;
                    }
}

struct ShowingCase {
    SlotPlace pair;
    BoardBars bars;
    BoardBars showing;
};

const ShowingCase kShowingCases[] = {
    // Values that show the pair stay, also between the pages.
    {{5, 2}, {-100, -1500}, {-100, -1500}},
    {{12, 8}, {-5808, kLower}, {-5808, kLower}},
    // Only the bar that hides the pair moves.
    {{15, 1}, {0, 0}, {0, kLower}},
    {{8, 15}, {kPageScroll[3], kLower}, {kPageScroll[3], 0}},
    {{10, 3}, {kPageScroll[2], kLower}, {0, kLower}},
    {{22, 30}, {0, 0}, {kPageScroll[5], kLower}},
    {{1, 13}, {-6000, -100}, {kPageScroll[3], 0}},
};

TEST(BarsBringingIntoView, MovesOnlyTheBarsThatHideThePair) {
    for (const ShowingCase& c : kShowingCases) {
        for (int t = 1; t <= 2; ++t)
            EXPECT_EQ(barsBringingIntoView(t, c.pair, c.bars), c.showing)
                << "board " << t << " (" << c.pair.row << ", " << c.pair.column << ")";
    }
    // A board without an orange pair stays where it is.
    EXPECT_EQ(barsBringingIntoView(1, std::nullopt, {kPageScroll[4], kLower}),
              (BoardBars{kPageScroll[4], kLower}));
}

TEST(BarsBringingIntoView, EveryPairComesIntoViewFromAnyCorner) {
    for (int t = 1; t <= 2; ++t)
        forEachSlot([&](int row, int column) {
            for (const BoardBars from :
                 {BoardBars{0, 0}, BoardBars{kPageScroll[5], kLower}, BoardBars{-9000, -1700}}) {
                const BoardBars showing = barsBringingIntoView(t, SlotPlace{row, column}, from);
                ASSERT_TRUE(pairInView(t, {row, column}, showing))
                    << "board " << t << " (" << row << ", " << column << ") from "
                    << from.horizontal << ", " << from.vertical;
            }
        });
}

} // namespace
