/*
 * Checks how the run-time passes move each board's highlight from second to second. Each case
 * fills the boards from its trains, paints in highlight colour the pairs listed as left by the
 * start-up, and starts a LatchOnly PassDriver at firstSecond. For each expected entry in time
 * order the driver runs every second up to it, leaving out the case's skipped seconds, and the
 * highlighted pairs of board 1, and of board 2 where given, are compared with the entry.
 */
#include "highlight_station.h"
#include "pass_driver.h"
#include "tests/support/case_name.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

namespace {

// A pair on board t, with the row and the column of the timetable.
struct BoardPair {
    int t;
    int row;
    int column;
};

struct Expect {
    double second;
    Pairs board1;
    // Board 2, where a case gives it trains: an empty board moves its highlight too, from
    // column 1 to column 1 at the start of every hour.
    std::optional<Pairs> board2 = std::nullopt;
};

struct PainterCase {
    const char* name;
    std::function<void(HighlightStation&)> trains;
    std::vector<BoardPair> highlightedBefore; // as the start-up left them
    double firstSecond;
    std::vector<Expect> expected;     // after the passes of each second, in time order
    std::vector<double> skipped = {}; // seconds in which no pass runs
};

void PrintTo(const PainterCase& c, std::ostream* os) {
    *os << c.name;
}

// Hours r + 3: row 4 is 07, row 5 is 08, row 20 is 23, row 22 is 25.
const PainterCase kPainterCases[] = {
    {"along a row, then to the next row after the row's last train",
     [](HighlightStation& s) {
         // Starting from (5, 2), the highlight is unchanged at 08:19:59, moves to (5, 3) at 08:20
         // and, after the row's last train at 08:30, to (6, 1).
         s.trains(1, 5, 1, 3, 8, 10, 10);
         s.train(1, 6, 1, 9, 0);
     },
     {{1, 5, 2}},
     at(8, 19, 58),
     {{at(8, 19, 59), {{5, 2}}}, {at(8, 20), {{5, 3}}}, {at(8, 30), {{6, 1}}}}},
    {"over column 30 to the next row",
     [](HighlightStation& s) {
         s.trains(1, 5, 1, 30, 8, 0, 2);
         s.train(1, 6, 1, 9, 0);
     },
     {{1, 5, 30}},
     at(8, 57, 59),
     {{at(8, 57, 59), {{5, 30}}}, {at(8, 58), {{6, 1}}}}},
    {"over one empty row and not two",
     [](HighlightStation& s) {
         // Rows 6 and 7 are empty: at 08:58 the highlight skips row 6 only, landing on (7, 1), and
         // moves to (8, 1) at 10:00, row 7's hour.
         s.trains(1, 5, 1, 30, 8, 0, 2);
         s.train(1, 8, 1, 11, 0);
     },
     {{1, 5, 30}},
     at(8, 57, 59),
     {{at(8, 58), {{7, 1}}}, {at(9, 59, 59), {{7, 1}}}, {at(10, 0), {{8, 1}}}}},
    {"03:00:00 highlights the first pair of row 1",
     [](HighlightStation& s) { s.train(1, 1, 1, 4, 10); },
     {},
     at(26, 59, 58),
     {{at(26, 59, 59), {}}, {at(3, 0), {{1, 1}}}}},
    {"03:00:00 highlights row 2 when row 1's first pair is empty",
     [](HighlightStation& s) { s.train(1, 2, 1, 5, 10); },
     {},
     at(26, 59, 59),
     {{at(3, 0), {{2, 1}}}}},
    {"the last pair of row 22 is cleared 120 s after its train",
     [](HighlightStation& s) { s.trains(1, 22, 1, 30, 25, 0, 1); },
     {{1, 22, 29}},
     at(25, 27, 59),
     {{at(25, 28), {{22, 30}}},
      {at(25, 29), {{22, 30}}},
      {at(25, 30, 59), {{22, 30}}},
      {at(25, 31), {}}}},
    {"the last pair of row 22 with an empty mark keeps its colour",
     [](HighlightStation& s) {
         s.trains(1, 22, 1, 29, 25, 0, 1);
         s.slot(1, 22, 30, 29, "");
     },
     {{1, 22, 30}},
     at(25, 30, 59),
     {{at(25, 31), {{22, 30}}}}},
    {"column 1 at minute 00, with a train and without one",
     [](HighlightStation& s) {
         s.train(1, 5, 1, 8, 0);
         s.train(1, 5, 2, 8, 20);
     },
     {{1, 5, 1}},
     at(7, 59, 59),
     {{at(8, 0), {{5, 2}}}, {at(8, 20), {{6, 1}}}, {at(9, 0), {{7, 1}}}}},
    {"column 30 with minute 0 never moves the highlight",
     [](HighlightStation& s) {
         s.trains(1, 5, 1, 2, 8, 10, 10);
         s.slot(1, 5, 30, 0);
     },
     {{1, 5, 30}},
     at(7, 59, 59),
     {{at(8, 0), {{5, 30}}}}},
    {"the last pair of row 22 with minute 0 is cleared 120 s after the row's hour",
     [](HighlightStation& s) { s.slot(1, 22, 30, 0); },
     {{1, 22, 30}},
     at(25, 1, 58),
     {{at(25, 1, 59), {{22, 30}}}, {at(25, 2), {}}}},
    {"columns 1 and 2 leaving in one second",
     [](HighlightStation& s) {
         // Both trains leave at 08:10, so in that second the highlight moves from (5, 1) straight
         // to (5, 3).
         s.train(1, 5, 1, 8, 10);
         s.train(1, 5, 2, 8, 10);
         s.train(1, 5, 3, 8, 30);
     },
     {{1, 5, 1}},
     at(8, 9, 59),
     {{at(8, 10), {{5, 3}}}}},
    {"of two trains with one minute only the higher column moves on",
     [](HighlightStation& s) {
         s.train(1, 5, 1, 8, 0);
         s.train(1, 5, 2, 8, 10);
         s.train(1, 5, 3, 8, 10);
         s.train(1, 5, 4, 8, 20);
     },
     {{1, 5, 2}},
     at(8, 9, 59),
     {{at(8, 10), {{5, 2}, {5, 4}}}}},
    {"two rows in one second paint at the later row's column",
     [](HighlightStation& s) {
         // Row 6 gets hour 8, the same hour as row 5, so trains of both rows fall in one second.
         s.model.timetable(1).hours[6] = 8;
         s.trains(1, 5, 1, 3, 8, 0, 10);
         s.trains(1, 6, 1, 4, 8, 7, 1);
         s.train(1, 6, 5, 8, 30);
     },
     {{1, 5, 2}, {1, 6, 4}},
     at(8, 9, 59),
     {{at(8, 10), {{5, 2}, {6, 1}, {6, 5}}}}},
    {"row 20's column 30 skips an empty row 21",
     [](HighlightStation& s) {
         s.trains(1, 20, 1, 30, 23, 0, 2);
         s.train(1, 22, 1, 25, 10);
     },
     {{1, 20, 30}},
     at(23, 57, 59),
     {{at(23, 58), {{22, 1}}}}},
    {"row 21's column 30 before an empty row 22 only clears",
     [](HighlightStation& s) { s.trains(1, 21, 1, 30, 24, 0, 2); },
     {{1, 21, 30}},
     at(24, 57, 59),
     {{at(24, 58), {}}}},
    {"row 22's last train before an empty pair only clears",
     [](HighlightStation& s) { s.trains(1, 22, 1, 2, 25, 5, 15); },
     {{1, 22, 2}},
     at(25, 19, 59),
     {{at(25, 20), {}}}},
    {"minute 5.01 never moves the highlight",
     [](HighlightStation& s) {
         // Only whole-second minutes are shown here to move it: at 08:05 and 08:05:01 the
         // highlight stays on (5, 2).
         s.train(1, 5, 1, 8, 0);
         s.slot(1, 5, 2, 5.01);
         s.train(1, 5, 3, 8, 20);
     },
     {{1, 5, 2}},
     at(8, 4, 59),
     {{at(8, 5), {{5, 2}}}, {at(8, 5, 1), {{5, 2}}}}},
    {"minute 7.5 moves it half a minute in",
     [](HighlightStation& s) {
         // Minute 7.5 is 08:07:30: the highlight is still on (5, 2) at 08:07:29 and moves to (5,
         // 3) at 08:07:30.
         s.train(1, 5, 1, 8, 0);
         s.slot(1, 5, 2, 7.5);
         s.train(1, 5, 3, 8, 20);
     },
     {{1, 5, 2}},
     at(8, 7, 29),
     {{at(8, 7, 29), {{5, 2}}}, {at(8, 7, 30), {{5, 3}}}}},
    {"a row's first train of column 1 while another row holds the last latch",
     [](HighlightStation& s) {
         s.train(1, 1, 1, 4, 10);
         s.trains(1, 4, 1, 3, 7, 10, 10);
         s.trains(1, 5, 1, 2, 8, 10, 10);
         s.train(1, 5, 3, 8, 25);
         s.train(1, 5, 4, 8, 40);
     },
     {{1, 4, 3}},
     at(7, 29, 59),
     {{at(7, 30), {{5, 1}}}, {at(8, 10), {{5, 2}}}}},
    {"a second without a pass is not caught up",
     [](HighlightStation& s) { s.trains(1, 5, 1, 3, 8, 10, 10); },
     {{1, 5, 2}},
     at(8, 19, 59),
     {{at(8, 20, 1), {{5, 2}}}, {at(8, 30), {{5, 2}, {6, 1}}}},
     {at(8, 20)}},
    {"each board moves its own highlight",
     [](HighlightStation& s) {
         s.trains(1, 5, 1, 3, 8, 10, 10);
         s.trains(2, 5, 1, 2, 8, 10, 10);
         s.trains(2, 6, 1, 2, 9, 0, 10);
     },
     {{1, 5, 2}, {2, 5, 2}},
     at(8, 19, 59),
     {{at(8, 20), {{5, 3}}, Pairs{{6, 1}}}, {at(9, 0), {{7, 1}}, Pairs{{6, 2}}}}},
};

class PainterTable : public testing::TestWithParam<PainterCase> {};

TEST_P(PainterTable, MovesTheHighlightAtEachTrainsSecond) {
    const PainterCase& c = GetParam();
    HighlightStation station;
    c.trains(station);
    station.fillBoards();
    // paintPair receives the column one below the pair's column.
    for (const BoardPair& p : c.highlightedBefore)
        station.cells.paintPair(p.t, p.row, p.column - 1, kHighlightColour);

    // LatchOnly runs five passes a second without the gated tracker.
    PassDriver driver(station, c.firstSecond, PassDriver::Passes::LatchOnly);
    for (const Expect& e : c.expected) {
        // A skipped second inside this entry's range is reached by running up to the second before
        // it, then passing over it with no pass. In the case skipping 08:20 the highlight stays on
        // (5, 2), and at 08:30 both (5, 2) and (6, 1) are highlighted.
        for (double skipped : c.skipped)
            if (skipped > driver.now() && skipped <= e.second) {
                driver.runThrough(skipped - 1);
                driver.skipSecond();
            }
        driver.runThrough(e.second);
        EXPECT_EQ(station.highlighted(1), e.board1) << "board 1 at " << e.second;
        if (e.board2) {
            EXPECT_EQ(station.highlighted(2), *e.board2) << "board 2 at " << e.second;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, PainterTable, testing::ValuesIn(kPainterCases),
                         caseName<PainterCase>);

} // namespace
