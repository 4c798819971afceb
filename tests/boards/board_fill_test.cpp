/*
 * Tests the board steps that fill, blank and recolour the mark and minute cells of the two
 * timetable boards, and the hour labels. Each test starts from a fixture station and a CellStore,
 * often scribbled over first, checks every slot through forEachSlot and cellPair, and counts cells
 * with countCells to show that a step touched only its own kind of cell on its own board.
 */
#include "board_fixture.h"
#include "boards/hour_labels.h"
#include "boards/mark_cells.h"
#include "boards/minute_cells.h"
#include "boards/minute_text.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Sets every cell of both boards to a text and colour that no step writes.
void scribbleOverBoards(CellStore& cells) {
    // Marks both boards in text and colour, so a later count of "old" or orange cells shows which
    // cells a step left alone; the pair calls take the column one lower than cellPair, as the
    // tests below also show.
    for (int t = 1; t <= 2; ++t)
        forEachSlot([&](int row, int column) {
            const CellPair pair = cellPair(t, row, column);
            cells.setText(pair.mark, "old");
            cells.setText(pair.minute, "old");
            cells.paintPair(t, row, column - 1, kHighlightColour);
        });
}

int countCells(const CellStore& cells, int t, CellKind kind,
               const std::function<bool(const Cell&)>& test) {
    int n = 0;
    forEachSlot([&](int row, int column) {
        const CellPair pair = cellPair(t, row, column);
        // A bool adds as 0 or 1, so n ends as the number of matching slots.
        n += test(cells.cell(kind == CellKind::Mark ? pair.mark : pair.minute));
    });
    return n;
}

bool isOld(const Cell& c) {
    return c.text == "old";
}
bool isOrange(const Cell& c) {
    return c.backColour == kHighlightColour;
}
bool isNormal(const Cell& c) {
    return c.backColour == kNormalCellColour;
}

TEST(FillBoardMarks, WritesEveryMarkUnchangedAndOnlyItsOwnMarkCells) {
    auto model = fullBoardStation(1);
    Timetable& left = model->timetable(1);
    // Spaces around a mark, a 200-character mark and an empty mark check that filling writes marks
    // unchanged, with nothing trimmed or cut.
    left.marks[1] = " 快 ";
    left.marks[30] = std::string(200, 'x');
    left.marks[631] = "";
    left.marks[660] = "終";
    model->timetable(2).marks[631] = "右";
    for (int t = 1; t <= 2; ++t) {
        CellStore cells;
        scribbleOverBoards(cells);
        fillBoardMarks(*model, cells, t);
        forEachSlot([&](int row, int column) {
            EXPECT_EQ(cells.cell(cellPair(t, row, column).mark).text,
                      model->timetable(t).marks[flatIndex(row, column)])
                << "timetable " << t << " row " << row << " column " << column;
        });
        // 3 - t is the other board: 2 for timetable 1 and 1 for timetable 2.
        const int other = 3 - t;
        EXPECT_EQ(countCells(cells, other, CellKind::Mark, isOld), kSlots);
        EXPECT_EQ(countCells(cells, t, CellKind::Minute, isOld), kSlots);
        // The orange from scribbling survives, so filling marks does not recolour the cells.
        EXPECT_EQ(countCells(cells, t, CellKind::Mark, isOrange), kSlots);
    }
}

TEST(FillBoardMinutes, WritesEveryMinuteTextEmptySlotsIncluded) {
    auto model = fullBoardStation(2);
    model->timetable(1).minutes[1] = 7.6;
    // An empty mark at slot 1 checks that minutes are filled even for an empty slot; blanking is a
    // later step.
    model->timetable(1).marks[1] = "";
    model->timetable(2).minutes[660] = -5;
    for (int t = 1; t <= 2; ++t) {
        CellStore cells;
        scribbleOverBoards(cells);
        fillBoardMinutes(*model, cells, t);
        forEachSlot([&](int row, int column) {
            EXPECT_EQ(cells.cell(cellPair(t, row, column).minute).text,
                      minuteText(model->timetable(t).minutes[flatIndex(row, column)]))
                << "timetable " << t << " row " << row << " column " << column;
        });
        EXPECT_EQ(countCells(cells, 3 - t, CellKind::Minute, isOld), kSlots);
        EXPECT_EQ(countCells(cells, t, CellKind::Mark, isOld), kSlots);
    }
    CellStore cells;
    fillBoardMinutes(*model, cells, 1);
    fillBoardMinutes(*model, cells, 2);
    // The test expects 7.6 to show as "08" and -5 as "-05" in these control cells.
    EXPECT_EQ(cells.cell(*controlCell(3, 0)).text, "08");
    EXPECT_EQ(cells.cell(*controlCell(92, 29)).text, "-05");
}

TEST(BlankEmptySlots, EmptiesTheMinuteOnlyWhereTheMarkIsExactlyEmpty) {
    // Only the exactly empty mark blanks the minute; a space, a wide space or a character keeps
    // it, and minute 0 shows as "00".
    const struct {
        const char* mark;
        double minute;
        const char* shown;
    } cases[] = {{"", 0, ""}, {"", 45, ""}, {"快", 0, "00"}, {" ", 7, "07"}, {"　", 3, "03"}};
    const struct { int row, column; } corners[] = {{1, 1}, {1, 30}, {22, 1}, {22, 30}, {9, 17}};
    for (const auto& c : cases)
        for (const auto& at : corners)
            for (int t = 1; t <= 2; ++t) {
                // A fresh model and store for each case keep one case's change from reaching the
                // next.
                auto model = fullBoardStation(3);
                model->timetable(t).marks[flatIndex(at.row, at.column)] = c.mark;
                model->timetable(t).minutes[flatIndex(at.row, at.column)] = c.minute;
                CellStore cells;
                runBoardSteps(*model, cells);
                EXPECT_EQ(cells.cell(cellPair(t, at.row, at.column).minute).text, c.shown)
                    << "mark \"" << c.mark << "\" minute " << c.minute << " timetable " << t
                    << " row " << at.row << " column " << at.column;
            }
}

TEST(BlankEmptySlots, TouchesOnlyTheMinuteCellsOfItsOwnBoard) {
    auto model = fullBoardStation(4);
    for (int t = 1; t <= 2; ++t) {
        CellStore cells;
        for (int u = 1; u <= 2; ++u) {
            fillBoardMarks(*model, cells, u);
            fillBoardMinutes(*model, cells, u);
        }
        // Column 0 here is the pair of slot column 1, whose orange must survive blanking.
        cells.paintPair(t, 1, 0, kHighlightColour);
        blankEmptySlots(cells, t);
        int blanked = 0, shown = 0;
        forEachSlot([&](int row, int column) {
            const CellPair pair = cellPair(3 - t, row, column);
            shown += !cells.cell(pair.minute).text.empty();
            blanked += cells.cell(cellPair(t, row, column).minute).text.empty();
        });
        EXPECT_EQ(shown, kSlots) << "the other board keeps all its minutes";
        EXPECT_EQ(blanked, countCells(cells, t, CellKind::Mark,
                                      [](const Cell& c) { return c.text.empty(); }));
        // Guards against a fixture with no empty marks, where the equal counts would prove
        // nothing.
        EXPECT_GT(blanked, 0);
        EXPECT_TRUE(isOrange(cells.cell(cellPair(t, 1, 1).minute)));
    }
}

TEST(BlankEmptySlots, ReadsWhatTheUserTypedIntoAMarkCell) {
    auto model = fullBoardStation(5);
    model->timetable(2).marks[flatIndex(3, 4)] = "";
    model->timetable(2).minutes[flatIndex(3, 4)] = 12;
    CellStore cells;
    for (int t = 1; t <= 2; ++t)
        fillBoardMarks(*model, cells, t);
    // blankEmptySlots reads the mark cells, so these edits, not the model's marks, decide which
    // minutes go.
    cells.setText(cellPair(2, 3, 4).mark, "手"); // typed into an empty slot
    cells.setText(cellPair(1, 5, 6).mark, "");   // a mark the user deleted
    for (int t = 1; t <= 2; ++t)
        fillBoardMinutes(*model, cells, t);
    for (int t = 1; t <= 2; ++t)
        blankEmptySlots(cells, t);

    EXPECT_EQ(cells.cell(cellPair(2, 3, 4).minute).text, "12");
    EXPECT_EQ(cells.cell(cellPair(1, 5, 6).minute).text, "");
    // The deleted mark's pair counts as empty; pairEmpty takes column 5 for cellPair's column 6.
    EXPECT_TRUE(cells.pairEmpty(1, 5, 5));
}

TEST(BoardColours, ResetsClearThePreviousStationsOrangeStepByStep) {
    CellStore cells;
    scribbleOverBoards(cells);
    // Each step recolours only its own kind of cell on its own board.
    const struct {
        // The expected counts of normal cells per board after each step only grow, since each step
        // adds one kind of cell on one board.
        std::function<void(CellStore&)> step;
        int normalMarks[2];
        int normalMinutes[2];
    } steps[] = {
        {[](CellStore& c) { resetBoardMarkColours(c, 1); }, {kSlots, 0}, {0, 0}},
        {[](CellStore& c) { resetBoardMarkColours(c, 2); }, {kSlots, kSlots}, {0, 0}},
        {[](CellStore& c) { resetBoardMinuteColours(c, 1); }, {kSlots, kSlots}, {kSlots, 0}},
        {[](CellStore& c) { resetBoardMinuteColours(c, 2); }, {kSlots, kSlots}, {kSlots, kSlots}},
    };
    int n = 0;
    for (const auto& s : steps) {
        s.step(cells);
        for (int t = 1; t <= 2; ++t) {
            EXPECT_EQ(countCells(cells, t, CellKind::Mark, isNormal), s.normalMarks[t - 1])
                << "after step " << n << ", timetable " << t;
            EXPECT_EQ(countCells(cells, t, CellKind::Minute, isNormal), s.normalMinutes[t - 1])
                << "after step " << n << ", timetable " << t;
        }
        ++n;
    }
    EXPECT_EQ(countCells(cells, 1, CellKind::Mark, isOld), kSlots) << "texts stay as they were";
}

TEST(BoardColours, MinuteResetTurnsTheWhiteDesignCellsNormal) {
    CellStore cells;
    const auto isWhite = [](const Cell& c) { return c.backColour == kWhite; };
    // A fresh store has 15 white minute cells on board 1, which the reset turns normal with the
    // rest.
    EXPECT_EQ(countCells(cells, 1, CellKind::Minute, isWhite), 15);
    EXPECT_EQ(cells.cell(*controlCell(3, 2)).backColour, kWhite);
    EXPECT_EQ(cells.cell(*controlCell(3, 1)).backColour, kNormalCellColour);
    resetBoardMinuteColours(cells, 1);
    EXPECT_EQ(countCells(cells, 1, CellKind::Minute, isNormal), kSlots);
}

TEST(BoardSteps, StationChangeLeavesNothingOfThePreviousStation) {
    auto first = fullBoardStation(6);
    auto second = fullBoardStation(7);
    // Hour 24 set at index 21 is expected to show as "0" in hour label 20.
    second->timetable(1).hours[21] = 24;
    CellStore cells;
    runBoardSteps(*first, cells);
    // User edits after the first station: orange pairs, a typed mark and a typed hour label, all
    // of which the second run must overwrite.
    cells.paintPair(1, 4, 4, kHighlightColour);
    cells.paintPair(2, 22, 29, kHighlightColour);
    cells.setText(cellPair(1, 2, 2).mark, "typed");
    cells.setHourLabel(5, "typed");

    runBoardSteps(*second, cells);

    for (int t = 1; t <= 2; ++t) {
        const Timetable& timetable = second->timetable(t);
        forEachSlot([&](int row, int column) {
            const int g = flatIndex(row, column);
            const CellPair pair = cellPair(t, row, column);
            const std::string minute =
                timetable.marks[g].empty() ? "" : minuteText(timetable.minutes[g]);
            // ASSERT inside the lambda returns from that call only, so a failing slot stops its
            // own checks while the other slots still run.
            ASSERT_EQ(cells.cell(pair.mark).text, timetable.marks[g]);
            ASSERT_EQ(cells.cell(pair.minute).text, minute);
            ASSERT_TRUE(isNormal(cells.cell(pair.mark)));
            ASSERT_TRUE(isNormal(cells.cell(pair.minute)));
        });
    }
    EXPECT_EQ(cells.hourLabel(5), "9");
    EXPECT_EQ(cells.hourLabel(20), "0");
}

} // namespace
