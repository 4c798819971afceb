/*
 * Checks where the start-up places each board's next-train highlight. Each case puts trains on a
 * HighlightStation, and the test fills both boards, paints every cell one marker colour, sets
 * nowSeconds, computes the passed slots of boards 1 and 2 and then places their highlights.
 * expectBoard compares each board's highlighted pairs, the pairs painted normal, the values of
 * both scroll bars and the pair the model records as highlighted with the case's BoardResult. It
 * also checks that the recorded pair lies in view of the board's bars.
 */
#include "boards/pair_in_view.h"
#include "highlight/next_train_at_start.h"
#include "highlight/passed_slots.h"
#include "highlight_station.h"
#include "tests/support/case_name.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

// Every cell starts in this colour, so that the pairs the start-up steps paint normal show.
constexpr std::uint32_t kUnpainted = 0x00123456;

// Expected state of one board after its highlight is placed. An empty initializer means no pair
// highlighted, none painted normal and both bars at 0; horizontal and vertical hold the values
// expected on the board's horizontal and vertical bars.
struct BoardResult {
    Pairs highlighted;
    Pairs normal;
    int horizontal = 0;
    int vertical = 0;
    // The pair the highlight stands on where several are highlighted: the one painted last.
    std::optional<Pair> standsOn = std::nullopt;
};

// One start-up case, printed and named by name; now is the nowSeconds the highlight is placed at,
// in seconds of the service day as at(hour, minute, second) gives them, with hours past 24 still
// in the same day.
struct InitCase {
    const char* name;
    // Sets the timetables before the boards are filled: train(t, row, column, hour, minute) sets
    // one slot of board t, and trains(t, row, first column, last column, hour, minute, step) a run
    // of slots whose minutes rise by step.
    std::function<void(HighlightStation&)> trains;
    double now;
    // Always checked; board 2 is checked only where board2 is set.
    BoardResult board1;
    // Board 2 where a case gives it trains: an empty board highlights column 1 of a row too.
    std::optional<BoardResult> board2 = std::nullopt;
};

// gtest prints a failing parameter through this, so a failure names its case instead of dumping
// the struct's bytes.
void PrintTo(const InitCase& c, std::ostream* os) {
    *os << c.name;
}

// Horizontal bar values of pages 2 to 5 and the vertical bar value of the lower rows, as the cases
// expect them; page 1 and the upper rows are 0.
constexpr int kPage2 = -5808;
constexpr int kPage3 = -11506;
constexpr int kPage4 = -17204;
constexpr int kPage5 = -23000;
constexpr int kLower = -3000;

// Hours 4..25 in rows 1..22, except where a case says otherwise.
void hoursThatDoNotRise(HighlightStation& s) {
    // Row 22's hour becomes 2 on both timetables, below the hours of the rows before it, so the
    // cases that call this see hours that do not rise from row to row.
    for (int t = 1; t <= 2; ++t)
        s.model.timetable(t).hours[22] = 2;
}

// Board 1 only; board 2 stays empty, and the cases using this give no board2, so board 2 goes
// unchecked.
void rowOneTrains(HighlightStation& s) {
    s.train(1, 1, 1, 4, 5);
    s.train(1, 1, 2, 4, 20);
    s.train(1, 1, 3, 4, 40);
}

// Each case gives name, trains, nowSeconds, board 1's result and, where set, board 2's.
// Neighbouring cases show the three seconds around a train: two seconds before it (04:04:58) its
// pair (1, 1) is highlighted, in the last second (04:04:59) nothing is painted, and at its own
// second (04:05:00) the train has left, so (1, 1) turns normal and (1, 2) takes the highlight.
const InitCase kInitCases[] = {
    // Row 1 with trains at 04:05, 04:20 and 04:40, row 2 empty.
    {"before the day's first train", rowOneTrains, at(3, 0), {{{1, 1}}, {}}},
    {"two seconds before the first train", rowOneTrains, at(4, 4, 58), {{{1, 1}}, {}}},
    {"in the last second before a train nothing matches", rowOneTrains, at(4, 4, 59), {}},
    {"a train whose second is now has left", rowOneTrains, at(4, 5), {{{1, 2}}, {{1, 1}}}},
    {"page step 1 highlights the next pair", rowOneTrains, at(4, 30), {{{1, 3}}, {{1, 2}}}},
    {"after a row's last train the next row's empty first pair",
     rowOneTrains,
     at(4, 45),
     {{{2, 1}}, {{1, 3}}}},

    {"row 1's first pair empty: row 2's first train, on both boards",
     [](HighlightStation& s) {
         // Row 1's first pair stays empty while its column 2 holds 04:20; at 03:30 the highlight
         // goes to row 2's first train (2, 1) and nothing is painted normal, on both boards alike.
         for (int t = 1; t <= 2; ++t) {
             s.train(t, 2, 1, 5, 10);
             s.train(t, 1, 2, 4, 20);
         }
     },
     at(3, 30),
     {{{2, 1}}, {}},
     BoardResult{{{2, 1}}, {}}},
    {"row 1's first pair empty, after its hour has begun",
     [](HighlightStation& s) {
         // At 04:30 row 1's hour has begun, so its empty first pair (1, 1) is painted normal while
         // (2, 1) keeps the highlight.
         for (int t = 1; t <= 2; ++t)
             s.train(t, 2, 1, 5, 10);
     },
     at(4, 30),
     {{{2, 1}}, {{1, 1}}},
     BoardResult{{{2, 1}}, {{1, 1}}}},

    // Row 3 with trains at 06:00, 06:15 and 06:45, row 4 empty, row 5's first at 08:10.
    {"an empty row's first pair, then the row after it",
     [](HighlightStation& s) {
         // At 06:00 the 06:00 train has left: (3, 1) turns normal and (3, 2) is highlighted.
         s.train(1, 3, 1, 6, 0);
         s.train(1, 3, 2, 6, 15);
         s.train(1, 3, 3, 6, 45);
         s.train(1, 5, 1, 8, 10);
     },
     at(6, 0),
     {{{3, 2}}, {{3, 1}}}},
    {"an empty row's first pair is highlighted",
     [](HighlightStation& s) {
         // At 06:50 row 3's last train (06:45) has left, so (3, 3) turns normal and the empty row
         // 4's first pair takes the highlight.
         s.train(1, 3, 1, 6, 0);
         s.train(1, 3, 2, 6, 15);
         s.train(1, 3, 3, 6, 45);
         s.train(1, 5, 1, 8, 10);
     },
     at(6, 50),
     {{{4, 1}}, {{3, 3}}}},
    {"from the empty row's hour the row after it",
     [](HighlightStation& s) {
         // At 07:00, row 4's hour, its empty first pair turns normal and the highlight moves on to
         // row 5's first train.
         s.train(1, 3, 1, 6, 0);
         s.train(1, 3, 2, 6, 15);
         s.train(1, 3, 3, 6, 45);
         s.train(1, 5, 1, 8, 10);
     },
     at(7, 0),
     {{{5, 1}}, {{4, 1}}}},

    // Row 6 full (09:00, 09:02 .. 09:58), row 7 empty, row 8's first at 11:03.
    {"column 30 skips one empty row",
     [](HighlightStation& s) {
         // At 09:58:30 column 30's 09:58 train has left; the highlight skips the empty row 7 and
         // lands on (8, 1).
         s.trains(1, 6, 1, 30, 9, 0, 2);
         s.train(1, 8, 1, 11, 3);
     },
     at(9, 58, 30),
     {{{8, 1}}, {{6, 30}}}},
    {"column 30 before a row with a first train",
     [](HighlightStation& s) {
         // With a train in row 7 the highlight stops at (7, 1) and row 8 is not reached.
         s.trains(1, 6, 1, 30, 9, 0, 2);
         s.train(1, 7, 1, 10, 1);
         s.train(1, 8, 1, 11, 3);
     },
     at(9, 58, 30),
     {{{7, 1}}, {{6, 30}}}},

    // Row 5 with trains at 08:00 and 08:10, column 3 empty, 08:20 and 08:30; row 6 at 09:00.
    {"a gap in a row sends the highlight to the next row",
     [](HighlightStation& s) {
         // Columns 1 and 2 leave at 08:00 and 08:10, column 3 is empty and columns 4 and 5 leave
         // at 08:20 and 08:30. At 08:12 the empty column 3 sends the highlight to (6, 1).
         s.trains(1, 5, 1, 2, 8, 0, 10);
         s.trains(1, 5, 4, 5, 8, 20, 10);
         s.train(1, 6, 1, 9, 0);
     },
     at(8, 12),
     {{{6, 1}}, {{5, 2}}}},
    {"after the gap the row goes on",
     [](HighlightStation& s) {
         // At 08:25 the 08:20 train of column 4 has left, so the row goes on at (5, 5).
         s.trains(1, 5, 1, 2, 8, 0, 10);
         s.trains(1, 5, 4, 5, 8, 20, 10);
         s.train(1, 6, 1, 9, 0);
     },
     at(8, 25),
     {{{5, 5}}, {{5, 4}}}},
    {"a gap and a train of the next page group: two highlights, page 2",
     [](HighlightStation& s) {
         // Columns 3 to 5 are empty. At 08:25 the gap after column 2 highlights (6, 1) and column
         // 7's 08:30 train highlights (5, 7); the board scrolls to page 2 and the highlight stands
         // on (5, 7).
         s.trains(1, 5, 1, 2, 8, 0, 5);
         s.trains(1, 5, 6, 7, 8, 20, 10);
         s.train(1, 6, 1, 9, 0);
     },
     at(8, 25),
     {{{6, 1}, {5, 7}}, {{5, 2}, {5, 6}}, kPage2, 0, Pair{5, 7}}},

    // Row 5 with trains at 08:10, 08:20, 08:30, 08:40, 08:50, 08:55, 08:57, 08:58, 08:59.
    {"column 6 on page 1",
     [](HighlightStation& s) {
         // Column 6 (08:55) still shows on page 1, while columns 8 (08:58) and 9 (08:59) need the
         // horizontal bar on page 2.
         s.trains(1, 5, 1, 5, 8, 10, 10);
         s.train(1, 5, 6, 8, 55);
         s.trains(1, 5, 7, 9, 8, 57, 1);
     },
     at(8, 52),
     {{{5, 6}}, {{5, 5}}}},
    {"column 8 scrolls to page 2",
     [](HighlightStation& s) {
         s.trains(1, 5, 1, 5, 8, 10, 10);
         s.train(1, 5, 6, 8, 55);
         s.trains(1, 5, 7, 9, 8, 57, 1);
     },
     at(8, 57, 30),
     {{{5, 8}}, {{5, 7}}, kPage2}},
    {"column 9 on page 2",
     [](HighlightStation& s) {
         s.trains(1, 5, 1, 5, 8, 10, 10);
         s.train(1, 5, 6, 8, 55);
         s.trains(1, 5, 7, 9, 8, 57, 1);
     },
     at(8, 58, 30),
     {{{5, 9}}, {{5, 8}}, kPage2}},

    // Row 22 with trains at 25:05, 25:20 and 25:40.
    {"row 22: only the pair after the last train that has left",
     [](HighlightStation& s) {
         // Row 22's empty last pair (22, 30) is painted normal in all three of these cases, with
         // the vertical bar on the lower rows.
         s.train(1, 22, 1, 25, 5);
         s.train(1, 22, 2, 25, 20);
         s.train(1, 22, 3, 25, 40);
     },
     at(25, 30),
     {{{22, 3}}, {{22, 2}, {22, 30}}, 0, kLower}},
    {"row 22 in the last second before a train: nothing highlighted",
     [](HighlightStation& s) {
         s.train(1, 22, 1, 25, 5);
         s.train(1, 22, 2, 25, 20);
         s.train(1, 22, 3, 25, 40);
     },
     at(25, 39, 59),
     {{}, {{22, 30}}, 0, kLower}},
    {"row 22 after its last train: nothing highlighted",
     [](HighlightStation& s) {
         s.train(1, 22, 1, 25, 5);
         s.train(1, 22, 2, 25, 20);
         s.train(1, 22, 3, 25, 40);
     },
     at(25, 45),
     {{}, {{22, 3}, {22, 30}}, 0, kLower}},
    {"from 26:00:00 nothing matches",
     [](HighlightStation& s) {
         // From 26:00 nothing is painted at all, not even (22, 30), and both bars stay at 0.
         s.train(1, 22, 1, 25, 5);
         s.train(1, 22, 2, 25, 20);
         s.train(1, 22, 3, 25, 40);
     },
     at(26, 0),
     {}},
    {"row 22: one highlight, on page 2",
     [](HighlightStation& s) { s.trains(1, 22, 1, 8, 25, 1, 2); },
     at(25, 14),
     {{{22, 8}}, {{22, 7}, {22, 30}}, kPage2, kLower}},
    {"row 22 full: page step 5 before the last train",
     [](HighlightStation& s) { s.trains(1, 22, 1, 30, 25, 0, 1); },
     at(25, 28, 58),
     {{{22, 30}}, {{22, 29}}, kPage5, kLower}},
    {"row 22 full: from the last train's second no step matches",
     [](HighlightStation& s) { s.trains(1, 22, 1, 30, 25, 0, 1); },
     at(25, 30),
     {}},
    {"row 22 full: its last pair turns normal 120 s after its train",
     [](HighlightStation& s) { s.trains(1, 22, 1, 30, 25, 0, 1); },
     at(25, 31),
     {{}, {{22, 30}}, 0, kLower}},
    {"row 22 full at 26:30:00",
     [](HighlightStation& s) { s.trains(1, 22, 1, 30, 25, 0, 1); },
     at(26, 30),
     {}},

    // Row 21 full (24:00, 24:02 .. 24:58).
    {"row 21's column 30 to row 22's first train",
     [](HighlightStation& s) {
         // At 25:29:58 row 22's first train is ahead, so (22, 1) is highlighted and (21, 30) and
         // (22, 30) turn normal; one second later only (22, 30) is painted.
         s.trains(1, 21, 1, 30, 24, 0, 2);
         s.train(1, 22, 1, 25, 30);
     },
     at(25, 29, 58),
     {{{22, 1}}, {{21, 30}, {22, 30}}, 0, kLower}},
    {"row 21's column 30 in the last second before row 22's first train",
     [](HighlightStation& s) {
         s.trains(1, 21, 1, 30, 24, 0, 2);
         s.train(1, 22, 1, 25, 30);
     },
     at(25, 29, 59),
     {{}, {{22, 30}}, 0, kLower}},
    {"row 21's column 30 before an empty row 22 only clears",
     [](HighlightStation& s) { s.trains(1, 21, 1, 30, 24, 0, 2); },
     at(24, 59),
     {{}, {{21, 30}}, 0, kLower}},
    {"row 21's column 30 before row 22's first train at 25:00",
     [](HighlightStation& s) {
         // At 24:59:58 row 22's 25:00 train is two seconds ahead and (22, 1) is highlighted on the
         // lower rows; at 24:59:59 nothing is painted and the bars stay at 0.
         s.trains(1, 21, 1, 30, 24, 0, 2);
         s.train(1, 22, 1, 25, 0);
     },
     at(24, 59, 58),
     {{{22, 1}}, {{21, 30}}, 0, kLower}},
    {"row 21's column 30 a second before 25:00: nothing matches, nothing scrolls",
     [](HighlightStation& s) {
         s.trains(1, 21, 1, 30, 24, 0, 2);
         s.train(1, 22, 1, 25, 0);
     },
     at(24, 59, 59),
     {}},

    {"a first train at minute 00, on both boards",
     [](HighlightStation& s) {
         // At 11:10 the 11:00 train has left, so (8, 1) turns normal and (8, 2) is highlighted, on
         // both boards.
         for (int t = 1; t <= 2; ++t) {
             s.train(t, 8, 1, 11, 0);
             s.train(t, 8, 2, 11, 30);
         }
     },
     at(11, 10),
     {{{8, 2}}, {{8, 1}}},
     BoardResult{{{8, 2}}, {{8, 1}}}},

    {"hours that do not rise: the last row's column decides row 5's pairs",
     [](HighlightStation& s) {
         // Row 22's four trains run 02:05 .. 02:20. At 08:25 (6, 1) is highlighted although row
         // 5's 08:30 train is still ahead, and (5, 4), (22, 4) and (22, 30) are painted normal.
         hoursThatDoNotRise(s);
         s.trains(1, 5, 1, 3, 8, 10, 10);
         s.train(1, 6, 1, 9, 15);
         s.trains(1, 22, 1, 4, 2, 5, 5);
     },
     at(8, 25),
     {{{6, 1}}, {{5, 4}, {22, 4}, {22, 30}}}},

    // Row 8 with trains in columns 1..20 at 11:00, 11:03 .. 11:57.
    {"page step 3",
     [](HighlightStation& s) { s.trains(1, 8, 1, 20, 11, 0, 3); },
     at(11, 40),
     {{{8, 15}}, {{8, 14}}, kPage3}},
    {"page step 3 in its last second before the train: nothing",
     [](HighlightStation& s) { s.trains(1, 8, 1, 20, 11, 0, 3); },
     at(11, 41, 59),
     {}},
    {"page step 3 two seconds before the train",
     [](HighlightStation& s) { s.trains(1, 8, 1, 20, 11, 0, 3); },
     at(11, 41, 58),
     {{{8, 15}}, {{8, 14}}, kPage3}},
    {"hours that do not rise: row 22's lower rows would hide row 8's pair",
     [](HighlightStation& s) {
         // Row 22's pairs are painted normal, yet the vertical bar stays on the upper rows so that
         // (8, 15) on page 3 stays in view.
         hoursThatDoNotRise(s);
         s.trains(1, 8, 1, 20, 11, 0, 3);
         s.train(1, 22, 1, 2, 5);
     },
     at(11, 40),
     {{{8, 15}}, {{8, 14}, {22, 1}, {22, 30}}, kPage3}},
    {"hours that do not rise: row 22's column decides row 8's pairs",
     [](HighlightStation& s) {
         // With row 22's thirteen trains, row 8's pairs follow column 13: (8, 14) is highlighted
         // and (8, 13), (22, 13) and (22, 30) turn normal.
         hoursThatDoNotRise(s);
         s.trains(1, 8, 1, 20, 11, 0, 3);
         s.trains(1, 22, 1, 13, 2, 0, 2);
     },
     at(11, 40),
     {{{8, 14}}, {{8, 13}, {22, 13}, {22, 30}}, kPage3}},
    {"each board scrolls itself",
     [](HighlightStation& s) {
         // Board 1 scrolls to page 3 for (8, 15), while board 2, whose row 8 ends at 11:09,
         // highlights (9, 1) with its bars left at 0.
         s.trains(1, 8, 1, 20, 11, 0, 3);
         s.trains(2, 8, 1, 4, 11, 0, 3);
         s.train(2, 9, 1, 12, 0);
     },
     at(11, 40),
     {{{8, 15}}, {{8, 14}}, kPage3},
     BoardResult{{{9, 1}}, {{8, 4}}}},

    {"row 1's first train ahead: page 1, upper rows",
     [](HighlightStation& s) { s.train(1, 1, 1, 4, 10); },
     at(3, 30),
     {{{1, 1}}, {}}},
    {"page step 1 leaves the bar, page step 2 writes it",
     [](HighlightStation& s) {
         // Columns 1 to 5 leave 06:00 .. 06:20 and columns 6 and 7 at 06:30 and 06:40. At 06:35
         // (3, 7) is highlighted on page 2, and at 06:25 (3, 6) is highlighted with the bar left
         // at 0.
         s.trains(1, 3, 1, 5, 6, 0, 5);
         s.trains(1, 3, 6, 7, 6, 30, 10);
     },
     at(6, 35),
     {{{3, 7}}, {{3, 6}}, kPage2}},
    {"page step 1 before column 6",
     [](HighlightStation& s) {
         s.trains(1, 3, 1, 5, 6, 0, 5);
         s.trains(1, 3, 6, 7, 6, 30, 10);
     },
     at(6, 25),
     {{{3, 6}}, {{3, 5}}}},
    {"page step 5",
     [](HighlightStation& s) { s.trains(1, 5, 1, 30, 8, 0, 2); },
     at(8, 57),
     {{{5, 30}}, {{5, 29}}, kPage5}},
    {"row 16 scrolls down",
     [](HighlightStation& s) { s.trains(1, 16, 1, 4, 19, 0, 15); },
     at(19, 20),
     {{{16, 3}}, {{16, 2}}, 0, kLower}},
    {"row 15, page 4, lower rows",
     [](HighlightStation& s) { s.trains(1, 15, 1, 24, 18, 0, 2); },
     at(18, 41),
     {{{15, 22}}, {{15, 21}}, kPage4, kLower}},
    {"row 14's column 30 scrolls down",
     [](HighlightStation& s) {
         // At 17:59 column 30's 17:58 train has left, and the highlight goes to (15, 1) with the
         // vertical bar on the lower rows.
         s.trains(1, 14, 1, 30, 17, 0, 2);
         s.train(1, 15, 1, 18, 5);
     },
     at(17, 59),
     {{{15, 1}}, {{14, 30}}, 0, kLower}},
    // The steps of rows 13 and 14 that highlight (15, 1) write no value: the pair, just below
    // the upper rows, brings the lower rows into view.
    {"row 14's page step to row 15 shows the lower rows",
     [](HighlightStation& s) {
         // Column 10 leaves at 17:45 and column 11 is empty, so at 17:50 the highlight goes to
         // (15, 1).
         s.trains(1, 14, 1, 10, 17, 0, 5);
         s.train(1, 15, 1, 18, 5);
     },
     at(17, 50),
     {{{15, 1}}, {{14, 10}}, 0, kLower}},
    {"row 14's column-1 step to row 15 shows the lower rows",
     [](HighlightStation& s) {
         s.train(1, 14, 1, 17, 10);
         s.train(1, 15, 1, 18, 5);
     },
     at(17, 30),
     {{{15, 1}}, {{14, 1}}, 0, kLower}},
    {"row 13's skip over row 14 shows the lower rows",
     [](HighlightStation& s) {
         // Row 13 is full and row 14 is empty; at 17:30 row 14's hour has begun, so (13, 30) and
         // (14, 1) are normal and (15, 1) is highlighted.
         s.trains(1, 13, 1, 30, 16, 0, 2);
         s.train(1, 15, 1, 18, 5);
     },
     at(17, 30),
     {{{15, 1}}, {{13, 30}, {14, 1}}, 0, kLower}},
    {"row 14's skip over row 15 does",
     [](HighlightStation& s) {
         s.trains(1, 14, 1, 30, 17, 0, 2);
         s.train(1, 16, 1, 19, 5);
     },
     at(18, 30),
     {{{16, 1}}, {{14, 30}, {15, 1}}, 0, kLower}},
    {"row 22 every 5 minutes: page step 2",
     [](HighlightStation& s) { s.trains(1, 22, 1, 10, 25, 0, 5); },
     at(25, 37),
     {{{22, 9}}, {{22, 8}, {22, 30}}, kPage2, kLower}},
    {"row 22 every 5 minutes, after its last train",
     [](HighlightStation& s) { s.trains(1, 22, 1, 10, 25, 0, 5); },
     at(25, 50),
     {{}, {{22, 10}, {22, 30}}, 0, kLower}},
    {"the final block's lower rows would hide row 2's pair",
     [](HighlightStation& s) {
         // The only slot is (22, 1), with minute 100. At 03:30 (2, 1) is highlighted and (22, 30)
         // painted normal, with the vertical bar left on the upper rows.
         hoursThatDoNotRise(s);
         s.slot(1, 22, 1, 100);
     },
     at(3, 30),
     {{{2, 1}}, {{22, 30}}}},
    {"row 22 every 5 minutes at 26:10:00",
     [](HighlightStation& s) { s.trains(1, 22, 1, 10, 25, 0, 5); },
     at(26, 10),
     {}},
};

// Because every cell starts in kUnpainted, the pairs found in kNormalCellColour are exactly those
// the start-up steps painted normal.
void expectBoard(const HighlightStation& station, int t, const BoardResult& expected) {
    EXPECT_EQ(station.highlighted(t), expected.highlighted) << "board " << t;
    EXPECT_EQ(station.pairsIn(t, kNormalCellColour), expected.normal) << "board " << t;
    EXPECT_EQ(station.scroll.value(horizontalBar(t)), expected.horizontal) << "board " << t;
    EXPECT_EQ(station.scroll.value(verticalBar(t)), expected.vertical) << "board " << t;
    // The highlight stands on the one highlighted pair, and on none where none is highlighted.
    std::optional<Pair> standsOn = expected.standsOn;
    // With one highlighted pair the model must point at it; with none, standsOn keeps the case's
    // value, which defaults to no pair; with several, the case names the pair.
    if (expected.highlighted.size() == 1)
        standsOn = *expected.highlighted.begin();
    // highlightPair is the model's record of the pair holding the highlight; an empty optional
    // means none.
    const std::optional<SlotPlace>& pair = station.model.timetable(t).state.highlightPair;
    EXPECT_EQ(pair ? std::optional<Pair>(Pair{pair->row, pair->column}) : std::nullopt, standsOn)
        << "board " << t;
    // The board shows it, wherever the steps' writes would leave it.
    if (pair) {
        // Checked against the board's bars as the start-up left them.
        EXPECT_TRUE(pairInView(t, *pair, station.scroll.bars(t))) << "board " << t;
    }
}

class InitTable : public testing::TestWithParam<InitCase> {};

TEST_P(InitTable, PlacesTheHighlightAndScrollsTheBoard) {
    const InitCase& c = GetParam();
    HighlightStation station;
    c.trains(station);
    // The boards are filled before they are painted, so that every cell starts in kUnpainted.
    station.fillBoards();
    station.paintBoard(1, kUnpainted);
    station.paintBoard(2, kUnpainted);
    // Both boards' passed slots are computed at this nowSeconds before either board's highlight is
    // placed.
    station.model.nowSeconds = c.now;
    computePassedSlots(station.model, 1);
    computePassedSlots(station.model, 2);
    initNextTrainHighlight(station.model, station.cells, station.scroll, 1);
    initNextTrainHighlight(station.model, station.cells, station.scroll, 2);

    expectBoard(station, 1, c.board1);
    // Board 2's result is checked only where the case sets board2.
    if (c.board2)
        expectBoard(station, 2, *c.board2);
}

// caseName gives each instance a test name from its case.
INSTANTIATE_TEST_SUITE_P(Cases, InitTable, testing::ValuesIn(kInitCases), caseName<InitCase>);

} // namespace
