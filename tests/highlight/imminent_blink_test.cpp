/*
 * Checks, case by case, the colours that the imminent-train blink gives single pairs during the
 * gated runs of chosen seconds. Each case places trains or bare slots on a fresh test station,
 * fills the boards and then repaints every cell in an off colour, so a pair the blink never
 * touches reads '.'. The pass driver runs from the earliest tracked second to the latest. After
 * each gated run it appends one letter per track whose span holds that second, and each collected
 * string is compared whole.
 */
#include "highlight/imminent_tracker.h"
#include "highlight_station.h"
#include "pass_driver.h"
#include "tests/support/case_name.h"
#include "tests/support/repeat.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Every cell starts in this colour, so that a pair no test has painted shows as '.'.
constexpr std::uint32_t kUnpainted = 0x00123456;

// One second's worth of letters, ten gated runs each.
const std::string kUntouchedSecond = repeat(".", 10);
const std::string kNormalSecond = repeat("N", 10);

// The colours of one pair after each gated run of the seconds from..to: 'H' highlight,
// 'N' normal, '.' unpainted; ten runs a second.
struct Track {
    int t;
    int row;
    int column;
    // Both ends are inclusive, so a span of n seconds yields 10n letters: 08:14:50 to 08:15:00
    // gives 110.
    double from;
    double to;
    std::string colours;
};

struct BlinkCase {
    const char* name;
    // Places the case's slots on the station before the boards are filled.
    std::function<void(HighlightStation&)> trains;
    std::vector<Track> tracks;
};

void PrintTo(const BlinkCase& c, std::ostream* os) {
    *os << c.name;
}

// Row 5 holds the hour 8. A train at 08:15 is in its window from 08:14:51 to 08:14:59.
const BlinkCase kBlinkCases[] = {
    {"one train: highlight for one run, normal for two, then the painter at its second",
     [](HighlightStation& s) { s.train(1, 5, 3, 8, 15); },
     {{1, 5, 3, at(8, 14, 50), at(8, 15), kUntouchedSecond + repeat("HNN", 30) + kNormalSecond}}},
    {"column 1 at minute 00 flashes before the row's hour, with or without a train",
     [](HighlightStation& s) {
         // Board 1 gets minute 0 with no mark and board 2 with the default mark; both still flash
         // from 07:59:51.
         s.slot(1, 5, 1, 0, "");
         s.slot(2, 5, 1, 0);
     },
     {{1, 5, 1, at(7, 59, 50), at(8, 0), kUntouchedSecond + repeat("HNN", 30) + kNormalSecond},
      {2, 5, 1, at(7, 59, 50), at(8, 0), kUntouchedSecond + repeat("HNN", 30) + kNormalSecond}}},
    {"minute 0 in columns 2..30 never flashes",
     [](HighlightStation& s) {
         s.slot(1, 5, 3, 0);
         s.slot(1, 5, 30, 0);
     },
     {{1, 5, 3, at(7, 59, 50), at(8, 0), repeat(".", 110)},
      {1, 5, 30, at(7, 59, 50), at(8, 0), repeat(".", 110)}}},
    {"two tests in one run take turns",
     [](HighlightStation& s) {
         s.train(1, 5, 1, 8, 15);
         s.train(1, 5, 3, 8, 15);
     },
     {{1, 5, 1, at(8, 14, 51), at(8, 14, 59), repeat("HHN", 30)},
      {1, 5, 3, at(8, 14, 51), at(8, 14, 59), repeat("NHH", 30)}}},
    {"three tests in one run: nothing flashes",
     [](HighlightStation& s) {
         s.train(1, 5, 1, 8, 15);
         s.train(1, 5, 3, 8, 15);
         s.train(1, 5, 30, 8, 15);
     },
     {{1, 5, 1, at(8, 14, 51), at(8, 14, 59), repeat("H", 90)},
      {1, 5, 3, at(8, 14, 51), at(8, 14, 59), repeat("N", 90)},
      {1, 5, 30, at(8, 14, 51), at(8, 14, 59), repeat(".", 90)}}},
    {"minute 5.01 flashes ten seconds and never moves on; the phase goes on in the next window",
     [](HighlightStation& s) {
         // This window took 100 runs, and 100 = 33·3 + 1, so board 1's next window starts one step
         // into HNN, as NNH. Board 2 never flashed, so it starts at H.
         s.slot(1, 5, 2, 5.01);
         s.train(1, 5, 3, 8, 10);
         s.train(2, 5, 3, 8, 10);
     },
     {{1, 5, 2, at(8, 4, 50), at(8, 5, 1),
       kUntouchedSecond + repeat("HNN", 33) + "H" + repeat("H", 10)},
      {1, 5, 3, at(8, 9, 50), at(8, 9, 59), kUntouchedSecond + repeat("NNH", 30)},
      {2, 5, 3, at(8, 9, 50), at(8, 9, 59), kUntouchedSecond + repeat("HNN", 30)}}},
    {"of two trains with one minute only the higher column flashes",
     [](HighlightStation& s) {
         s.train(1, 5, 3, 8, 15);
         s.train(1, 5, 5, 8, 15);
     },
     {{1, 5, 3, at(8, 14, 51), at(8, 14, 59), repeat(".", 90)},
      {1, 5, 5, at(8, 14, 51), at(8, 14, 59), repeat("HNN", 30)}}},
    {"two rows due in one second both flash at the later row's column",
     [](HighlightStation& s) {
         // Row 6 holds hour 9 by default; setting it to 8 makes both rows' trains due at 08:15.
         s.model.timetable(1).hours[6] = 8;
         s.train(1, 5, 3, 8, 15);
         s.train(1, 6, 7, 8, 15);
     },
     {{1, 5, 3, at(8, 14, 51), at(8, 14, 59), repeat(".", 90)},
      {1, 5, 7, at(8, 14, 51), at(8, 14, 59), repeat("HHN", 30)},
      {1, 6, 7, at(8, 14, 51), at(8, 14, 59), repeat("NHH", 30)}}},
};

class BlinkTable : public testing::TestWithParam<BlinkCase> {};

TEST_P(BlinkTable, FlashesThePairsOfTrainsDueWithinTenSeconds) {
    const BlinkCase& c = GetParam();
    HighlightStation station;
    c.trains(station);
    station.fillBoards();
    // Painted after fillBoards, which resets the colours to normal; without this, untouched pairs
    // would read 'N' instead of '.'.
    station.paintBoard(1, kUnpainted);
    station.paintBoard(2, kUnpainted);

    std::vector<std::string> seen(c.tracks.size());
    // The driver's span is the union of all tracks, from the earliest start to the latest end.
    double first = c.tracks.front().from;
    double last = c.tracks.front().to;
    for (const Track& track : c.tracks) {
        first = std::min(first, track.from);
        last = std::max(last, track.to);
    }
    PassDriver driver(station, first);
    // Receives each gated run's second; overlapping tracks each take a letter from the same run.
    driver.afterGatedRun = [&](double second) {
        for (std::size_t i = 0; i < c.tracks.size(); ++i) {
            const Track& track = c.tracks[i];
            if (second >= track.from && second <= track.to)
                seen[i] += colourLetter(station.colourOf(track.t, track.row, track.column));
        }
    };
    driver.runThrough(last);

    for (std::size_t i = 0; i < c.tracks.size(); ++i)
        EXPECT_EQ(seen[i], c.tracks[i].colours)
            << "board " << c.tracks[i].t << " pair (" << c.tracks[i].row << ", "
            << c.tracks[i].column << ")";
}

INSTANTIATE_TEST_SUITE_P(Cases, BlinkTable, testing::ValuesIn(kBlinkCases), caseName<BlinkCase>);

} // namespace
