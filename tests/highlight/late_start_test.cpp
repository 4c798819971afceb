#include "core/schedule.h"
#include "pass_driver.h"
#include "tests/support/case_name.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <set>

namespace {

// A station started at any second of the last two hour rows' hours shows the pairs that the
// same station shows at that second when it has run since 03:00:00, and in the last row's hour
// at most one pair per board. Hours r + 3: row 21 is 24, row 22 is 25; times rise, with empty
// pairs between trains.
struct LateCase {
    const char* name;
    std::function<void(HighlightStation&)> trains;
};

void PrintTo(const LateCase& c, std::ostream* os) {
    *os << c.name;
}

// Rows 1..20 of both boards: trains at :10, :30 and :50, then an empty pair.
void earlierRows(HighlightStation& s) {
    for (int t = 1; t <= 2; ++t)
        for (int row = 1; row <= 20; ++row)
            s.trains(t, row, 1, 3, row + 3, 10, 20);
}

const LateCase kLateCases[] = {
    // Board 1: gaps within and between page groups, row 21's column 30 before a train in
    // (22, 1), the day's last train in (22, 30). Board 2: row 21 full before an empty (22, 1),
    // the day's last train before an empty pair.
    {"gaps, column 30 to row 22, an empty first pair of row 22",
     [](HighlightStation& s) {
         earlierRows(s);
         s.trains(1, 21, 1, 4, 24, 0, 5);
         s.trains(1, 21, 6, 9, 24, 20, 5);
         s.train(1, 21, 30, 24, 50);
         s.trains(1, 22, 1, 2, 25, 3, 3);
         s.trains(1, 22, 4, 5, 25, 10, 2);
         s.trains(1, 22, 7, 12, 25, 20, 2);
         s.trains(1, 22, 18, 19, 25, 40, 1);
         s.trains(1, 22, 24, 30, 25, 50, 1);

         s.trains(2, 21, 1, 30, 24, 0, 2);
         s.trains(2, 22, 2, 6, 25, 5, 5);
         s.trains(2, 22, 8, 10, 25, 40, 5);
     }},
    // Board 1: a gap at the end of row 21, then row 22 from minute 00 with trains a minute
    // apart and gaps. Board 2: row 21 empty, row 22 full up to 25:58.
    {"an empty row 21, row 22 from minute 00",
     [](HighlightStation& s) {
         earlierRows(s);
         s.trains(1, 21, 1, 3, 24, 10, 20);
         s.trains(1, 22, 1, 3, 25, 0, 1);
         s.trains(1, 22, 5, 6, 25, 30, 1);
         s.train(1, 22, 29, 25, 59);

         s.trains(2, 22, 1, 30, 25, 0, 2);
     }},
};

// The orange pairs of both boards of a station, kept from the cells' changes instead of read
// from all of their pairs every second. A pair counts by its mark cell.
class OrangePairs {
public:
    explicit OrangePairs(CellStore& cells) : cells_(cells) {
        cells_.setCellListener([this](const CellId& id) { changed(id); });
    }
    OrangePairs(const OrangePairs&) = delete;
    OrangePairs& operator=(const OrangePairs&) = delete;

    const Pairs& on(int t) const { return boards_[t - 1]; }

private:
    void changed(const CellId& id) {
        if (id.kind != CellKind::Mark)
            return;
        Pairs& pairs = boards_[id.timetable - 1];
        const Pair pair{id.row, id.index + 1};
        if (cells_.cell(id).backColour == kHighlightColour)
            pairs.insert(pair);
        else
            pairs.erase(pair);
    }

    CellStore& cells_;
    std::array<Pairs, 2> boards_;
};

// A pair that the running board shows and a start-up leaves unpainted: the pair of the train
// that leaves in the next second, or the day's last pair in the two minutes after its train.
bool shownOnlyWhenRunning(const Timetable& tt, const CellStore& cells, int t, const Pair& pair,
                          double now) {
    const auto [row, column] = pair;
    const double leaves = scheduledSecondOfColumn(tt, row, column);
    const bool lastPair =
        row == kRows && column == kColumns && !cells.pairEmpty(t, row, column - 1);
    return leaves == now + 1 || (lastPair && leaves <= now && now < leaves + 120);
}

class LateStart : public testing::TestWithParam<LateCase> {};

TEST_P(LateStart, ShowsWhatTheRunningStationShows) {
    HighlightStation running;
    GetParam().trains(running);
    running.fillBoards();
    HighlightStation started = running;
    const OrangePairs shown(running.cells);
    const OrangePairs placed(started.cells);
    running.placeHighlight(at(3, 0));
    PassDriver driver(running, at(3, 0), PassDriver::Passes::OnePerSecond);
    // Before row 21's hour the loop runs only in the seconds in which a rule can act.
    driver.runActingThrough(at(24, 0) - 1, ruleSeconds(running.model));

    for (double now = at(24, 0); now < at(26, 0); ++now) {
        driver.runThrough(now);
        started.placeHighlight(now);
        for (int t = 1; t <= 2; ++t) {
            // The messages are made only on failure: no trace object every second.
            if (now >= at(25, 0)) {
                EXPECT_LE(placed.on(t).size(), 1U) << "board " << t << " at " << now;
            }
            for (const Pair& pair : placed.on(t)) {
                EXPECT_TRUE(shown.on(t).contains(pair))
                    << "board " << t << " at " << now << ": (" << pair.first << ", " << pair.second
                    << ") only after a start";
            }
            for (const Pair& pair : shown.on(t)) {
                if (!placed.on(t).contains(pair)) {
                    EXPECT_TRUE(shownOnlyWhenRunning(running.model.timetable(t), running.cells, t,
                                                     pair, now))
                        << "board " << t << " at " << now << ": (" << pair.first << ", "
                        << pair.second << ") only when running";
                }
            }
            if (HasFailure())
                return;
        }
    }
    for (int t = 1; t <= 2; ++t) {
        EXPECT_EQ(shown.on(t), running.highlighted(t)) << "board " << t;
        EXPECT_EQ(placed.on(t), started.highlighted(t)) << "board " << t;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, LateStart, testing::ValuesIn(kLateCases), caseName<LateCase>);

} // namespace
