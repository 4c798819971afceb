#include "core/clock_face.h"
#include "core/window/station.h"
#include "highlight_station.h"
#include "platform/recording_sound.h"
#include "tests/support/station_fixture.h"

#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

constexpr int kSceneHeight = 190;
constexpr std::uint32_t kPassMs = 10;
constexpr std::uint32_t kClockTickMs = 300;

void writePicture(const std::filesystem::path& file, int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkGray);
    ASSERT_TRUE(image.save(QString::fromStdString(file.string()), "BMP")) << file;
}

// One station on a drive of its own: on the left board, hour row 5 (08) has trains at
// 08:00, 08:10 and 08:20.
StationModel stationWithThreeTrains() {
    HighlightStation layout;
    StationModel m = layout.model;
    m.stationName = "試験駅";
    m.scene.backgroundImage = "背景";
    m.scene.overlayImage = "覆い";
    for (int n = 1; n <= kSceneLayers; ++n)
        m.scene.layers[n].imageName = "層";
    for (int column = 1; column <= 3; ++column) {
        const int g = flatIndex(5, column);
        m.timetable(1).marks[g] = "普";
        m.timetable(1).minutes[g] = 10.0 * (column - 1);
        m.timetable(1).slotTypeId[g] = 1;
    }
    for (int t = 1; t <= 2; ++t)
        // Trains of one type that stand still; only the boards matter here.
        for (TrainType& type : m.timetable(t).trainTypes) {
            type.typeId = 1;
            type.imageName = "電車";
        }
    return m;
}

ClockReading clockReading(int hour, int minute, int second) {
    ClockReading r;
    r.year = 2024;
    r.month = 3;
    r.day = 4;
    r.weekday = 2;
    r.hour = hour;
    r.minute = minute;
    r.second = second;
    return r;
}

char letter(const CellStore& cells, int row, int column) {
    const std::uint32_t colour = cells.cell(cellPair(1, row, column).mark).backColour;
    EXPECT_EQ(cells.cell(cellPair(1, row, column).minute).backColour, colour);
    return colour == kHighlightColour ? 'H' : colour == kNormalCellColour ? 'N' : '?';
}

// The real start-up sequence and main loop, 12 seconds before the train of 08:10 leaves: a
// pass every 10 ms, the clock tick every 300 ms, the wall clock a second on every 1000 ms.
TEST(MainLoopHighlight, TheLastTwelveSecondsOfATrain) {
    QTemporaryDir dir;
    const Drive drive(dir.path().toStdString());
    const auto pictures = drive.folder(folders::pictures);
    std::filesystem::create_directories(pictures);
    std::filesystem::create_directories(drive.folder(folders::sounds));
    std::filesystem::create_directories(drive.folder(folders::stations));
    writeStationFile(drive.folder(folders::stations), "T.CSV", stationWithThreeTrains());
    writePicture(pictures / "背景.bmp", 1600, kSceneHeight);
    for (const char* name : {"覆い.bmp", "層.bmp", "電車.bmp", "電車開.bmp"})
        writePicture(pictures / name, 80, 10);

    FixedWallClock clock(clockReading(8, 9, 48));
    ManualTickCounter ticks(7000);
    RecordingSoundSystem sound;
    Station station({drive, clock, ticks, sound});
    station.startUp("T.CSV", kSceneHeight);
    const CellStore& cells = station.cells();
    EXPECT_EQ(letter(cells, 5, 2), 'H') << "the start-up highlight";
    EXPECT_EQ(letter(cells, 5, 3), 'N');

    station.enterMainLoop();
    // Colours of the leaving train's pair (5, 2) and the next pair (5, 3) by second.
    std::map<double, std::string> leaving, next;
    for (std::uint32_t elapsed = 0; elapsed < 14000; elapsed += kPassMs) {
        if (elapsed > 0 && elapsed % 1000 == 0)
            clock.advanceSeconds(1);
        if (elapsed % kClockTickMs == 0)
            tickClock(station.model(), clock.now());
        station.pass();
        const double second = station.model().nowSeconds;
        leaving[second] += letter(cells, 5, 2);
        next[second] += letter(cells, 5, 3);
        ticks.advance(kPassMs);
    }

    const double departure = at(8, 10);
    for (double second = departure - 12; second <= departure + 1; ++second) {
        SCOPED_TRACE(testing::Message() << "at " << second - departure << " s");
        const std::string& pair = leaving[second];
        ASSERT_FALSE(pair.empty());
        if (second < departure - 9) {
            EXPECT_EQ(pair, std::string(pair.size(), 'H'));
        } else if (second < departure) {
            // Highlight for one gated run and normal for two: both in every second.
            EXPECT_NE(pair.find('H'), std::string::npos);
            EXPECT_NE(pair.find('N'), std::string::npos);
        } else {
            EXPECT_EQ(pair, std::string(pair.size(), 'N'));
        }
        const std::string expectedNext(next[second].size(), second < departure ? 'N' : 'H');
        EXPECT_EQ(next[second], expectedNext);
    }
}

} // namespace
