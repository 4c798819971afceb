#include "tests/e2e/running_program.h"
#include "tests/support/window_fixture.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

// Board 1's train of 10:20:00 (pair (6, 2)), seen from 25 seconds before it leaves.
constexpr int kT = 10 * 3600 + 20 * 60;
constexpr int kPassesPerSecond = 4;

// What the window showed in one second, one letter per pass.
struct Second {
    std::string picture;             // the train sprite surface: 'C' doors closed, 'O' open
    std::string leaving;             // board 1's pair (6, 2): 'H' highlight, 'N' any other colour
    std::string next;                // board 1's pair (7, 1)
    std::vector<std::string> sounds; // sounds started, by file name without extension
    double x = 0;                    // the sprite's x after the second's last pass
};

char pairLetter(const Quorral2& window, int row, int column) {
    return shownHighlight(window, 1).count({row, column}) ? 'H' : 'N';
}

// The real window and pass driver, four passes a second: the clock tick shows each new second
// before the passes of that second run. The sounds last 0.3 s, so each has ended by its
// second's third pass.
TEST(TrainRoadEndToEnd, PicturesSoundsHighlightAndBlinkAtTheirSeconds) {
    ProgramDrive drive;
    drive.sound.soundLength = {&drive.ticks, 300};
    RunningProgram program(drive);
    program.boardAt("E.CSV", clockAt(2024, 1, 6, 7, 10, 19, 35));
    Quorral2& window = program.window();
    const TrainType& type = window.station().model().timetable(1).trainTypes[0];
    const Surface& sprite = window.station().surfaces().picture1[6];
    RecordingSoundDevice& device = drive.sound.lastDevice();

    std::map<int, Second> seen;
    for (int second = kT - 24; second <= kT + 6; ++second) {
        program.nextSecond();
        Second& s = seen[second - kT];
        for (int pass = 0; pass < kPassesPerSecond; ++pass) {
            const std::size_t played = device.plays().size();
            program.nextPass(1000 / kPassesPerSecond);
            ASSERT_EQ(window.station().model().nowSeconds, second);
            s.picture += doorLetter(sprite);
            s.leaving += pairLetter(window, 6, 2);
            s.next += pairLetter(window, 7, 1);
            for (std::size_t i = played; i < device.plays().size(); ++i)
                s.sounds.push_back(device.plays()[i].path.stem().string());
        }
        s.x = type.spriteX;
    }

    const std::map<int, std::vector<std::string>> sounds = {
        {-22, {"停1"}}, {-6, {"警1"}}, {5, {"笛1"}}};
    const std::string all(kPassesPerSecond, 'H');
    const std::string none(kPassesPerSecond, 'N');
    for (const auto& [offset, s] : seen) {
        SCOPED_TRACE(testing::Message() << "T" << (offset < 0 ? "" : "+") << offset);
        const char door = offset >= -20 && offset < -4 ? 'O' : 'C';
        EXPECT_EQ(s.picture, std::string(kPassesPerSecond, door));
        const auto heard = sounds.find(offset);
        EXPECT_EQ(s.sounds, heard == sounds.end() ? std::vector<std::string>{} : heard->second);
        if (offset < -9) {
            EXPECT_EQ(s.leaving, all);
        } else if (offset < 0) {
            // The blink: the highlight for one gated run, the normal colour for two.
            EXPECT_NE(s.leaving.find('H'), std::string::npos) << s.leaving;
            EXPECT_NE(s.leaving.find('N'), std::string::npos) << s.leaving;
        } else {
            EXPECT_EQ(s.leaving, none);
        }
        EXPECT_EQ(s.next, offset < 0 ? none : all);
        // The train stands at its platform until it leaves, then runs on to the right. The
        // braking step of the first second after the start moves it by under a pixel.
        if (offset < 0) {
            EXPECT_NEAR(s.x, ProgramDrive::kStopX, 1.0);
            if (offset > -24) {
                EXPECT_EQ(s.x, seen.at(offset - 1).x);
            }
        } else {
            EXPECT_GT(s.x, seen.at(offset - 1).x);
        }
    }
    // Board 2's next train, at 10:30, keeps its highlight all the while.
    EXPECT_EQ(shownHighlight(window, 2), (std::set<std::pair<int, int>>{{6, 1}}));
}

} // namespace
