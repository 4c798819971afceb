/*
 * Checks how a timetable, row and column map onto a numbered control array and an index within it,
 * and back again through controlCell. From row 2 on, the arrays advance by two per row, but row 1
 * and row 22 lie outside that rule. For that reason the cases take those rows and the corners of
 * each board.
 */
#include "boards/cell_store.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>

namespace {

struct PairCase {
    int timetable, row, column;
    int markArray, minuteArray, index;
};

// The corners and the rows where the numbering of the arrays breaks its rule.
const PairCase kPairCases[] = {
    {1, 1, 1, 2, 3, 0},      {1, 1, 30, 2, 3, 29},    {1, 2, 1, 7, 8, 0},
    {1, 21, 30, 45, 46, 29}, {1, 22, 1, 89, 90, 0},   {1, 22, 30, 89, 90, 29},
    {2, 1, 1, 47, 48, 0},    {2, 2, 5, 49, 50, 4},    {2, 21, 30, 87, 88, 29},
    {2, 22, 1, 91, 92, 0},   {2, 22, 30, 91, 92, 29},
};

TEST(CellPair, NamesTheControlArraysOfItsRow) {
    for (const PairCase& c : kPairCases) {
        SCOPED_TRACE(testing::Message()
                     << "timetable " << c.timetable << " row " << c.row << " column " << c.column);
        // Both cells of a slot share the index, which is the column less one.
        const CellPair pair = cellPair(c.timetable, c.row, c.column);
        EXPECT_EQ(controlArrayOf(pair.mark), c.markArray);
        EXPECT_EQ(controlArrayOf(pair.minute), c.minuteArray);
        EXPECT_EQ(pair.mark.index, c.index);
        EXPECT_EQ(pair.minute.index, c.index);
        EXPECT_EQ(pair.mark.kind, CellKind::Mark);
        EXPECT_EQ(pair.minute.kind, CellKind::Minute);
        // controlCell undoes cellPair, giving back the same cell from array and index.
        EXPECT_EQ(controlCell(c.markArray, c.index), pair.mark);
        EXPECT_EQ(controlCell(c.minuteArray, c.index), pair.minute);
    }
}

TEST(CellPair, FlatIndexReachesTheSameCells) {
    const struct {
        int timetable, g, markArray, index;
    } cases[] = {{1, 31, 7, 0}, {2, 631, 91, 0}, {2, 660, 91, 29}, {1, 630, 45, 29}};
    for (const auto& c : cases) {
        // g counts slots row by row from 1: g = 31 gives row 2, column 1, and g = 660 gives row
        // 22, column 30.
        const int row = (c.g - 1) / kColumns + 1;
        const int column = (c.g - 1) % kColumns + 1;
        ASSERT_EQ(flatIndex(row, column), c.g);
        const CellPair pair = cellPair(c.timetable, row, column);
        EXPECT_EQ(controlArrayOf(pair.mark), c.markArray) << "slot " << c.g;
        EXPECT_EQ(pair.mark.index, c.index) << "slot " << c.g;
    }
}

TEST(CellPair, EveryControlCellAnswersExactlyOneSlot) {
    std::set<std::pair<int, int>> named;
    for (int t = 1; t <= 2; ++t)
        for (int row = 1; row <= kRows; ++row)
            for (int column = 1; column <= kColumns; ++column) {
                const CellPair pair = cellPair(t, row, column);
                named.insert({controlArrayOf(pair.mark), pair.mark.index});
                named.insert({controlArrayOf(pair.minute), pair.minute.index});
            }
    // 2 timetables, 22 rows, 30 columns and 2 cells per slot make 2640; a smaller set would mean
    // two slots share a control cell.
    EXPECT_EQ(named.size(), 2640u);
    // No board cell lies in these arrays, and indices outside 0 to 29 find nothing either.
    for (int array : {1, 4, 5, 6, 93})
        EXPECT_FALSE(controlCell(array, 0).has_value()) << "Text" << array;
    EXPECT_FALSE(controlCell(2, 30).has_value());
    EXPECT_FALSE(controlCell(2, -1).has_value());
}

} // namespace
