#include "boards/board_cell_edit.h"
#include "boards/boards_view.h"
#include "boards/hour_labels.h"
#include "boards/picture_box.h"
#include "core/station_file.h"
#include "tests/e2e/running_program.h"
#include "tests/support/colour_value.h"
#include "tests/support/station_fixture.h"
#include "tests/support/window_fixture.h"
#include "window/analog_clock.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Pairs = std::set<std::pair<int, int>>;

// 終点駅 writes the hour of its last row as 26; "E2.CSV" is the same station with that hour
// written as 2, the clock's hour after midnight, as rows 20 and 21 may write 0 and 1.
constexpr const char* kStationFiles[] = {"E.CSV", "E2.CSV"};

void writeLastHourAsTwo(const ProgramDrive& drive) {
    const auto stations = drive.drive.folder(folders::stations);
    auto model = std::make_unique<StationModel>();
    readStationFile(*model, stations / "E.CSV");
    for (int t = 1; t <= 2; ++t)
        model->timetable(t).hours[kRows] = 2;
    writeStationFile(stations, "E2.CSV", *model);
}

// Where board 1's train shows in the scene, and with which picture.
struct Sprite {
    int x;
    int y;
    std::uint32_t colour;
};

struct Board {
    Pairs atStart;   // highlighted pairs once the start-up sequence has run
    Pairs afterPass; // after the clock's next second and one pass
    int horizontal;  // bar values
    int vertical;
};

struct TimeCase {
    const char* name;
    ClockReading start;
    const char* weekday;
    const char* date;
    int row; // the hour row of the trains around the start
    Board board1;
    Board board2;
    // The clocks one second after the start: digits and the hidden wall-clock text.
    const char* digits[3];
    const char* wallTime;
    std::optional<Sprite> sprite;
};

void PrintTo(const TimeCase& c, std::ostream* os) {
    *os << c.name;
}

// Board 1's trains at 10:10 (6, 1) and 10:20 (6, 2); board 2's at 10:30 (6, 1) and 10:50.
const TimeCase kCases[] = {
    {"BeforeTheFirstTrain",
     clockAt(2024, 1, 6, 7, 4, 30, 0),
     "土曜日",
     "2024年1月6日",
     1,
     {{{1, 1}}, {{1, 1}}, 0, 0},
     {{{1, 1}}, {{1, 1}}, 0, 0},
     {"04", "30", "01"},
     "4:30:01",
     std::nullopt},
    {"MidStopDoorsOpen",
     clockAt(2024, 1, 6, 7, 10, 19, 45),
     "土曜日",
     "2024年1月6日",
     6,
     {{{6, 2}}, {{6, 2}}, 0, 0},
     {{{6, 1}}, {{6, 1}}, 0, 0},
     {"10", "19", "46"},
     "10:19:46",
     Sprite{ProgramDrive::kStopX, 40, kOpenDoors}},
    // In the last second before a train no highlight step matches, and the train stands with
    // its doors closed; the departure second moves the highlight on, and the train pulls away
    // by under a pixel in its first pass.
    {"OneSecondBeforeADeparture",
     clockAt(2024, 1, 6, 7, 10, 19, 59),
     "土曜日",
     "2024年1月6日",
     6,
     {{}, {{7, 1}}, 0, 0},
     {{{6, 1}}, {{6, 1}}, 0, 0},
     {"10", "20", "00"},
     "10:20:00",
     Sprite{ProgramDrive::kStopX, 40, kClosedDoors}},
    {"AfterMidnightHour24",
     clockAt(2024, 1, 7, 1, 0, 19, 45),
     "日曜日",
     "2024年1月7日",
     20,
     {{{20, 2}}, {{20, 2}}, 0, -3000},
     {{{20, 1}}, {{20, 1}}, 0, -3000},
     {"24", "19", "46"},
     "0:19:46",
     Sprite{ProgramDrive::kStopX, 40, kOpenDoors}},
    // Row 22 holds hour 26 here: the window of row 21's last train runs until one second
    // before row 22's first train, so after 26:00:00 (22, 1) stays highlighted, lower rows.
    {"From260000",
     clockAt(2024, 1, 7, 1, 2, 0, 0),
     "日曜日",
     "2024年1月7日",
     22,
     {{{22, 1}}, {{22, 1}}, 0, -3000},
     {{{22, 1}}, {{22, 1}}, 0, -3000},
     {"26", "00", "01"},
     "2:00:01",
     std::nullopt},
    {"MidStopHour26",
     clockAt(2024, 1, 7, 1, 2, 19, 45),
     "日曜日",
     "2024年1月7日",
     22,
     {{{22, 2}}, {{22, 2}}, 0, -3000},
     {{{22, 1}}, {{22, 1}}, 0, -3000},
     {"26", "19", "46"},
     "2:19:46",
     Sprite{ProgramDrive::kStopX, 40, kOpenDoors}},
};

QString lineText(const Quorral2& window, const char* name) {
    const auto* line = window.findChild<QLineEdit*>(name);
    return line ? line->text() : QString("(missing)");
}

QString labelText(const Quorral2& window, const char* name) {
    const auto* label = window.findChild<QLabel*>(name);
    return label ? label->text() : QString("(missing)");
}

void expectHeaders(const Quorral2& window, const TimeCase& c) {
    EXPECT_EQ(window.windowTitle(), "終点駅");
    EXPECT_EQ(lineText(window, "Text4"), "終点駅");
    const std::pair<const char*, QString> lines[] = {
        {"Text5_0", "時1"},
        {"Text5_1", "上り"},
        {"Text5_3", QString::fromUtf8(c.weekday)},
        {"Text5_4", QString::fromUtf8(c.date)},
        {"Text5_5", "下り"},
        {"Text5_6", "時2"},
    };
    for (const auto& [name, text] : lines)
        EXPECT_EQ(lineText(window, name), text) << name;
    const auto* footer = window.findChild<QPlainTextEdit*>("Text5_2");
    ASSERT_NE(footer, nullptr);
    EXPECT_EQ(footer->toPlainText(), "終点駅の足元");
}

void expectBoardTexts(const Quorral2& window, int t, int row) {
    const BoardsView& boards = window.boardsView();
    for (int r : {1, row}) {
        SCOPED_TRACE(testing::Message() << "board " << t << " row " << r);
        for (int column : {1, 2}) {
            const CellPair pair = cellPair(t, r, column);
            EXPECT_EQ(boards.cellBox(pair.mark)->shownText(), "普");
            EXPECT_EQ(boards.cellBox(pair.minute)->shownText(),
                      QString::number(ProgramDrive::kMinutes[t - 1][column - 1]));
        }
        EXPECT_EQ(boards.cellBox(cellPair(t, r, 3).mark)->shownText(), "");
        EXPECT_EQ(boards.cellBox(cellPair(t, r, 3).minute)->shownText(), "");
    }
}

// The bars hold their values, and the board shows every highlighted pair within its viewport.
void expectScroll(Quorral2& window, int t, const Board& expected) {
    const BoardScroll& scroll = window.station().scroll();
    EXPECT_EQ(scroll.value(horizontalBar(t)), expected.horizontal) << "board " << t;
    EXPECT_EQ(scroll.value(verticalBar(t)), expected.vertical) << "board " << t;
    const BoardsView& boards = window.boardsView();
    EXPECT_EQ(boards.scrollBar(horizontalBar(t))->value(), -expected.horizontal);
    EXPECT_EQ(boards.scrollBar(verticalBar(t))->value(), -expected.vertical);
    const QWidget* viewport = boards.boardViewport(t);
    for (const auto& [row, column] : expected.atStart) {
        const QWidget* box = boards.cellBox(cellPair(t, row, column).minute);
        const QRect shown(box->mapTo(viewport, QPoint(0, 0)), box->size());
        EXPECT_TRUE(viewport->rect().contains(shown))
            << "board " << t << " hides (" << row << ", " << column << ")";
    }
}

int trainPixels(const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            n += c == storedColour(kOpenDoors) || c == storedColour(kClosedDoors);
        }
    return n;
}

// The sprite's corners show its picture and the pixels just beyond them the ground, in the
// back buffer and in the scene view alike.
void expectSprite(Quorral2& window, const std::optional<Sprite>& sprite) {
    const QImage view = sceneViewImage(window);
    const Surface& frame = window.station().surfaces().picture1[0];
    ASSERT_GT(view.width(), 900);
    if (!sprite) {
        EXPECT_EQ(trainPixels(view), 0);
        return;
    }
    EXPECT_EQ(trainPixels(view), ProgramDrive::kSpriteWidth * ProgramDrive::kSpriteHeight);
    const int right = sprite->x + ProgramDrive::kSpriteWidth - 1;
    const int bottom = sprite->y + ProgramDrive::kSpriteHeight - 1;
    const struct {
        int x, y;
        std::uint32_t colour;
    } samples[] = {
        {sprite->x, sprite->y, sprite->colour}, {right, bottom, sprite->colour},
        {sprite->x - 1, sprite->y, kGround},    {right + 1, bottom, kGround},
        {sprite->x, sprite->y - 1, kGround},    {right, bottom + 1, kGround},
    };
    for (const auto& s : samples) {
        EXPECT_EQ(toColourValue(frame.at(s.x, s.y)), s.colour) << s.x << "," << s.y;
        EXPECT_EQ(view.pixelColor(s.x, s.y), storedColour(s.colour)) << s.x << "," << s.y;
    }
}

class StationEndToEnd : public testing::TestWithParam<TimeCase> {};

TEST_P(StationEndToEnd, WindowShowsTheStationAtThatTime) {
    const TimeCase& c = GetParam();
    ProgramDrive drive;
    writeLastHourAsTwo(drive);
    for (const char* file : kStationFiles) {
        SCOPED_TRACE(file);
        RunningProgram program(drive);
        program.boardAt(file, c.start);
        Quorral2& window = program.window();

        // What the start-up sequence leaves, before the loop's first pass.
        expectHeaders(window, c);
        for (int t = 1; t <= 2; ++t) {
            const Board& board = t == 1 ? c.board1 : c.board2;
            expectBoardTexts(window, t, c.row);
            EXPECT_EQ(shownHighlight(window, t), board.atStart) << "board " << t;
            expectScroll(window, t, board);
            // Hours 24, 25 and 26 show as the clock's 0, 1 and 2.
            for (int row = 20; row <= kRows; ++row)
                EXPECT_EQ(window.boardsView().hourLabelBox(hourLabelIndex(t, row))->shownText(),
                          QString::number(row - 20))
                    << "board " << t << " row " << row;
        }

        program.runSeconds(1);
        EXPECT_EQ(labelText(window, "AcumeJiLabel"), c.digits[0]);
        EXPECT_EQ(labelText(window, "AcumeFunLabel"), c.digits[1]);
        EXPECT_EQ(labelText(window, "AcumeByoLabel"), c.digits[2]);
        EXPECT_EQ(labelText(window, "Label2"), c.wallTime);
        EXPECT_TRUE(window.analogClock().hands().has_value());
        EXPECT_EQ(shownHighlight(window, 1), c.board1.afterPass);
        EXPECT_EQ(shownHighlight(window, 2), c.board2.afterPass);
        expectSprite(window, c.sprite);
    }
}

INSTANTIATE_TEST_SUITE_P(TimesOfDay, StationEndToEnd, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Each second from 02:08:50 to 02:10:06, one pass in it: the orange pairs of both boards, the
// bars, board 1's current slot and the x of its train, and the sounds played in that second.
std::vector<std::string> runThroughTheTenPastTwoTrain(ProgramDrive& drive, const char* file) {
    RunningProgram program(drive);
    program.boardAt(file, clockAt(2024, 1, 7, 1, 2, 8, 50));
    Quorral2& window = program.window();
    const RecordingSoundDevice& sounds = drive.sound.lastDevice();
    std::vector<std::string> seconds;
    for (int second = 0; second <= 76; ++second) {
        const std::size_t played = sounds.plays().size();
        if (second > 0)
            program.runSeconds(1);
        const StationModel& model = window.station().model();
        std::ostringstream shown;
        shown << model.nowSeconds << ":";
        for (int t = 1; t <= 2; ++t)
            for (const auto& [row, column] : shownHighlight(window, t))
                shown << " " << t << "(" << row << "," << column << ")";
        for (ScrollBarId bar : {ScrollBarId::HScroll1, ScrollBarId::HScroll2, ScrollBarId::VScroll1,
                                ScrollBarId::VScroll2})
            shown << " " << window.station().scroll().value(bar);
        const TimetableState& state = model.timetable(1).state;
        shown << " slot " << state.currentSlot << " x "
              << model.timetable(1).trainTypes[state.slotTypeIndex[state.currentSlot]].spriteX;
        for (std::size_t i = played; i < sounds.plays().size(); ++i)
            shown << " " << sounds.plays()[i].path.stem().string();
        seconds.push_back(shown.str());
    }
    return seconds;
}

// The train of 02:10 in board 1's last row runs and lights up alike whether the station file
// writes that row's hour as 26 or as 2: it is picked, enters, stops with its sounds and leaves,
// and at 02:10:00 the highlight moves on from it to the train of 02:20.
TEST(StationEndToEnd, LastRowWrittenAsHourTwoRunsAsHour26) {
    ProgramDrive drive;
    writeLastHourAsTwo(drive);
    const std::vector<std::string> written26 = runThroughTheTenPastTwoTrain(drive, "E.CSV");
    const std::vector<std::string> written2 = runThroughTheTenPastTwoTrain(drive, "E2.CSV");
    EXPECT_EQ(written2, written26);

    const std::string at020838 = written26[48];
    const std::string at021000 = written26[70];
    EXPECT_NE(at020838.find("slot 631"), std::string::npos) << at020838;
    EXPECT_NE(at020838.find("停1"), std::string::npos) << at020838;
    EXPECT_NE(written26[64].find("警1"), std::string::npos) << written26[64];
    EXPECT_NE(written26[75].find("笛1"), std::string::npos) << written26[75];
    EXPECT_NE(at021000.find(" 1(22,2)"), std::string::npos) << at021000;
}

} // namespace
