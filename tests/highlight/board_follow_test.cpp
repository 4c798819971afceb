#include "boards/pair_in_view.h"
#include "core/clock_face.h"
#include "core/station_file.h"
#include "pass_driver.h"
#include "platform/drive.h"
#include "station_drive.h"
#include "tests/support/case_name.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

namespace {

constexpr int kPage2 = kPageScroll[2];
constexpr int kPage3 = kPageScroll[3];
constexpr int kLower = kLowerRowsScroll;

// The highlight stands on the one orange pair of board t, and the board shows it.
void expectNextTrainShown(const HighlightStation& s, int t) {
    const std::optional<SlotPlace>& pair = s.model.timetable(t).state.highlightPair;
    const Pairs orange = pair ? Pairs{{pair->row, pair->column}} : Pairs{};
    EXPECT_EQ(s.highlighted(t), orange) << "board " << t << " at " << s.model.nowSeconds;
    if (pair) {
        EXPECT_TRUE(pairInView(t, *pair, s.scroll.bars(t)))
            << "board " << t << " hides (" << pair->row << ", " << pair->column << ") at "
            << s.model.nowSeconds;
    }
}

// A service day of each demo station from 03:00:00 to 26:59:59, its boards left to themselves:
// after every second in which a rule acts, each board shows its orange pair. Over the day the
// boards reach the lower rows and the later pages.
TEST(BoardFollow, DemoStationsShowEveryNextTrainOverADay) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry :
         std::filesystem::directory_iterator(Drive::programDrive().folder(folders::stations)))
        files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    ASSERT_FALSE(files.empty());
    for (const auto& file : files) {
        SCOPED_TRACE(file.filename().string());
        StationModel demo;
        readStationFile(demo, file);
        fixUpStationData(demo);
        HighlightStation s;
        for (int t = 1; t <= 2; ++t) {
            Timetable& tt = s.model.timetable(t);
            tt.hours = demo.timetable(t).hours;
            tt.minutes = demo.timetable(t).minutes;
            tt.marks = demo.timetable(t).marks;
        }
        s.fillBoards();
        s.placeHighlight(at(3, 0));
        PassDriver driver(s, at(3, 0), PassDriver::Passes::OnePerSecond);
        std::array<int, 2> deepestPage{1, 1};
        std::array<bool, 2> lowerRows{};
        driver.runActingThrough(at(26, 59, 59), ruleSeconds(s.model), [&] {
            if (HasFailure())
                return;
            for (int t = 1; t <= 2; ++t) {
                expectNextTrainShown(s, t);
                const BoardBars bars = s.scroll.bars(t);
                for (int page = 1; page <= kPages; ++page)
                    if (bars.horizontal == kPageScroll[page])
                        deepestPage[t - 1] = std::max(deepestPage[t - 1], page);
                lowerRows[t - 1] = lowerRows[t - 1] || bars.vertical == kLower;
            }
        });
        for (int t = 1; t <= 2; ++t) {
            EXPECT_GE(deepestPage[t - 1], 2) << "board " << t;
            EXPECT_TRUE(lowerRows[t - 1]) << "board " << t;
        }
    }
}

// Both boards: row 3 with trains every 4 minutes from 06:00 (columns 1..14: 06:20 in column 6,
// 06:24 in 7, 06:44 in 12, 06:52 in 14), row 4's first train at 07:10. Started at 06:00:30,
// (3, 2) is highlighted and both boards stand at 0, 0.
void rowThreeTrains(HighlightStation& s) {
    for (int t = 1; t <= 2; ++t) {
        s.trains(t, 3, 1, 14, 6, 0, 4);
        s.train(t, 4, 1, 7, 10);
    }
}

struct BarsAt {
    double second;
    BoardBars bars;
};

struct UserCase {
    const char* name;
    std::vector<BarsAt> userMoves; // board 1's bars as the user sets them after that second
    std::vector<BarsAt> board1;    // board 1's bars after that second
};

void PrintTo(const UserCase& c, std::ostream* os) {
    *os << c.name;
}

// Board 2, which nobody scrolls, follows its highlight: page 2 from 06:20, page 3 from 06:44,
// and (4, 1) on page 1 from 06:52.
const std::vector<BarsAt> kFollowing = {
    {at(6, 19, 59), {0, 0}},  {at(6, 20), {kPage2, 0}}, {at(6, 43, 59), {kPage2, 0}},
    {at(6, 44), {kPage3, 0}}, {at(6, 52), {0, 0}},
};

const UserCase kUserCases[] = {
    {"left alone it follows", {}, kFollowing},
    {"scrolled away from its pair it stays",
     {{at(6, 0, 30), {0, kLower}}},
     {{at(6, 20), {0, kLower}}, {at(6, 44), {0, kLower}}, {at(6, 52), {0, kLower}}}},
    {"brought back to its pair it follows again",
     {{at(6, 0, 30), {0, kLower}}, {at(6, 30), {kPage2, 0}}},
     {{at(6, 20), {0, kLower}},
      {at(6, 43, 59), {kPage2, 0}},
      {at(6, 44), {kPage3, 0}},
      {at(6, 52), {0, 0}}}},
    {"once its pair moves into the view it follows from there",
     {{at(6, 0, 30), {kPage2, 0}}},
     {{at(6, 19, 59), {kPage2, 0}}, {at(6, 20), {kPage2, 0}}, {at(6, 44), {kPage3, 0}}}},
    // Rows 2..15 show at -400: a board that follows takes the bars of a start, not the nearest
    // ones that show its pair.
    {"it takes the bars a start gives",
     {{at(6, 0, 30), {0, -400}}},
     {{at(6, 19, 59), {0, -400}}, {at(6, 20), {kPage2, 0}}}},
    // Columns 2..7 lie within the view at -1000; column 8's pair reaches past its right edge.
    {"bars that show the pair stay until it leaves the view",
     {{at(6, 0, 30), {-1000, 0}}},
     {{at(6, 20), {-1000, 0}}, {at(6, 23, 59), {-1000, 0}}, {at(6, 24), {kPage2, 0}}}},
};

class UserScroll : public testing::TestWithParam<UserCase> {};

TEST_P(UserScroll, TheBoardFollowsUnlessTheUserLooksElsewhere) {
    const UserCase& c = GetParam();
    HighlightStation s;
    rowThreeTrains(s);
    s.fillBoards();
    s.placeHighlight(at(6, 0, 30));
    PassDriver driver(s, at(6, 0, 30), PassDriver::Passes::LatchOnly);
    std::vector<BarsAt> events = c.userMoves;
    for (const std::vector<BarsAt>* checks : {&c.board1, &kFollowing})
        events.insert(events.end(), checks->begin(), checks->end());
    double last = at(6, 0, 30);
    for (const BarsAt& e : events)
        last = std::max(last, e.second);
    for (double now = at(6, 0, 30); now <= last; ++now) {
        driver.runThrough(now);
        for (const BarsAt& move : c.userMoves) {
            if (move.second == now)
                s.scroll.setBars(1, move.bars);
        }
        for (int t = 1; t <= 2; ++t)
            for (const BarsAt& check : t == 1 ? c.board1 : kFollowing) {
                if (check.second == now) {
                    EXPECT_EQ(s.scroll.bars(t), check.bars) << "board " << t << " at " << now;
                }
            }
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, UserScroll, testing::ValuesIn(kUserCases), caseName<UserCase>);

// After the day's last train no pair is orange, and a board without one counts as showing it:
// the board that the user had scrolled away brings the next day's first train into view.
TEST(BoardFollow, TheNextDaysFirstTrainComesIntoView) {
    HighlightStation s;
    s.train(1, 1, 1, 4, 5);
    s.trains(1, 22, 1, 2, 25, 0, 10);
    s.fillBoards();
    s.placeHighlight(at(25, 5));
    ASSERT_EQ(s.highlighted(1), (Pairs{{22, 2}}));
    ASSERT_EQ(s.scroll.bars(1), (BoardBars{0, kLower}));
    s.scroll.setBars(1, {kPage3, kLower});

    PassDriver driver(s, at(25, 5), PassDriver::Passes::OnePerSecond);
    driver.runThrough(at(25, 10));
    EXPECT_EQ(s.highlighted(1), Pairs{});
    EXPECT_FALSE(s.model.timetable(1).state.highlightPair);
    EXPECT_EQ(s.scroll.bars(1), (BoardBars{kPage3, kLower}));

    driver.runThrough(at(3, 0));
    EXPECT_EQ(s.highlighted(1), (Pairs{{1, 1}}));
    EXPECT_EQ(s.scroll.bars(1), (BoardBars{0, 0}));
}

// The catch-up after missed seconds moves the highlight as a start would; a board that showed
// its next train shows the new one, the board that the user scrolled away stays.
TEST(BoardFollow, TheCatchUpAfterMissedSecondsFollowsTheHighlight) {
    StationDrive drive;
    HighlightStation layout;
    rowThreeTrains(layout);
    drive.addStation("A.CSV", layout);
    drive.setTime(6, 19, 50);
    Station station(drive.services());
    station.startUp("A.CSV", StationDrive::kSceneHeight);
    ASSERT_EQ(station.scroll().bars(1), (BoardBars{0, 0}));
    station.scroll().setBars(2, {0, kLower});
    station.enterMainLoop();
    station.pass();

    drive.clock.advanceSeconds(15);
    tickClock(station.model(), drive.clock.now());
    drive.ticks.advance(10);
    station.pass();

    EXPECT_EQ(pairsIn(station.cells(), 1, kHighlightColour), (Pairs{{3, 7}}));
    EXPECT_EQ(pairsIn(station.cells(), 2, kHighlightColour), (Pairs{{3, 7}}));
    EXPECT_EQ(station.scroll().bars(1), (BoardBars{kPage2, 0}));
    EXPECT_EQ(station.scroll().bars(2), (BoardBars{0, kLower}));
}

} // namespace
