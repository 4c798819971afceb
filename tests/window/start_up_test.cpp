/*
 * Drives Station::startUp against the window fixture's fake clock, tick counter, drive and sound
 * system, and checks what a start leaves behind: the service-day hour and seconds, the header
 * texts, the filled boards, the scene back buffer and the sound bank. Each test builds a
 * WindowFixture and a Station on its services, then calls startUp with a station file name and the
 * scene view height 183, and in one test a width as well. Tests of the main loop call
 * enterMainLoop after startUp and advance the fixture's ticks before each pass(). Broken starts
 * are checked as thrown Failure objects whose message names the missing part.
 */
#include "platform/failure.h"
#include "tests/support/window_fixture.h"
#include "window/station.h"

#include <gtest/gtest.h>

namespace {

// Hours before 03:00 count on from 24, so the service day runs past midnight. For example,
// 00:30:00 gives nowHour 24 and nowSeconds 24*3600+1800 = 88200, while 03:00:00 starts over at
// hour 3 and 10800 seconds. The weekday and date headers still follow the calendar day of the
// clock.
TEST(StartUp, ClockWeekdayAndDateOfTheStart) {
    struct Case {
        ClockReading clock;
        int nowHour;
        double nowSeconds;
        const char* weekday;
        const char* date;
    };
    const Case cases[] = {
        {clockAt(2024, 1, 7, 1, 0, 30, 0), 24, 24 * 3600 + 30 * 60, "日曜日", "2024年1月7日"},
        {clockAt(2024, 1, 7, 1, 2, 59, 59), 26, 26 * 3600 + 59 * 60 + 59, "日曜日", "2024年1月7日"},
        {clockAt(2024, 1, 7, 1, 3, 0, 0), 3, 10800, "日曜日", "2024年1月7日"},
        {clockAt(2024, 11, 23, 7, 10, 0, 0), 10, 36000, "土曜日", "2024年11月23日"},
        {clockAt(2025, 12, 31, 4, 23, 59, 59), 23, 86399, "水曜日", "2025年12月31日"},
    };
    // Each case gets a new fixture and Station, so nothing from an earlier start carries over into
    // the next one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.date);
        WindowFixture fx;
        fx.clock.set(c.clock);
        Station station(fx.services());
        station.startUp("A.CSV", 183);
        EXPECT_EQ(station.model().nowHour, c.nowHour);
        EXPECT_EQ(station.model().nowSeconds, c.nowSeconds);
        EXPECT_EQ(station.headers().text5[3], c.weekday);
        EXPECT_EQ(station.headers().text5[4], c.date);
        // weekdayNumber is the clock reading's own weekday, even when the hour is counted past 24.
        EXPECT_EQ(station.model().weekdayNumber, c.clock.weekday);
    }
}

// b.csv fills text4 and text5 slots 0 to 2, 5 and 6, leaving slots 3 and 4 for the weekday and
// date.
TEST(StartUp, FillsHeadersBoardsSceneAndSoundsOfTheFile) {
    WindowFixture fx;
    Station station(fx.services());
    station.startUp("b.csv", 183);
    const HeaderTexts& h = station.headers();
    EXPECT_EQ(h.text4, "二番駅");
    EXPECT_EQ(h.text5[0], "時1");
    EXPECT_EQ(h.text5[1], "上り");
    EXPECT_EQ(h.text5[2], "二番駅の足元");
    EXPECT_EQ(h.text5[5], "下り");
    EXPECT_EQ(h.text5[6], "時2");
    EXPECT_EQ(station.model().stopLoopFlag, 0);
    // Boards filled, and one pair of each board placed in the highlight colour.
    EXPECT_EQ(station.cells().cell(cellPair(1, 6, 3).mark).text, "普");
    EXPECT_EQ(station.cells().cell(cellPair(2, 6, 3).minute).text, "20");
    // Both boards are scanned over every row and column, and the comparisons are summed as 0 or 1.
    // Exactly one mark cell per board may carry kHighlightColour.
    for (int t = 1; t <= 2; ++t) {
        int orange = 0;
        for (int row = 1; row <= kRows; ++row)
            for (int column = 1; column <= kColumns; ++column)
                orange += station.cells().cell(cellPair(t, row, column).mark).backColour ==
                          kHighlightColour;
        EXPECT_EQ(orange, 1) << "board " << t;
    }
    EXPECT_EQ(station.cells().cell(cellPair(1, 6, 4).minute).text, "");
    // The scene and the sound bank: a back buffer as high as the scene view, 120 sounds made
    // on the second device of the sequence.
    EXPECT_EQ(station.surfaces().picture1[0].width, 1600);
    // The back buffer's height is the scene view height that was passed to startUp.
    EXPECT_EQ(station.surfaces().picture1[0].height, 183);
    ASSERT_EQ(fx.sound.devices.size(), 2u);
    EXPECT_EQ(fx.sound.lastDevice().made.size(), 120u);
    // The model keeps the second device the start made, devices[1], not the first.
    EXPECT_EQ(station.model().directSound, fx.sound.devices[1]);
}

// The clock moves to 11:30 after startUp, but the first pass still reports 36000 seconds (10:00).
// That is the value read at the start, because no clock tick has run in between.
TEST(StartUp, FirstPassUsesTheClockValuesOfTheStart) {
    WindowFixture fx;
    Station station(fx.services());
    station.startUp("A.CSV", 183);
    fx.clock.set(clockAt(2024, 1, 6, 7, 11, 30, 0)); // no clock tick has seen this yet
    station.enterMainLoop();
    fx.ticks.advance(11);
    station.pass();
    EXPECT_EQ(station.model().nowSeconds, 36000);
    // passTick is the tick count at this pass, which advance(11) has brought to 5011.
    EXPECT_EQ(station.model().passTick, 5011);
    EXPECT_EQ(station.model().gateTick, 5100); // the gated group ran once
    fx.ticks.advance(10);
    station.pass();
    // Ten ticks later the gated group has not run again, so gateTick keeps its value.
    EXPECT_EQ(station.model().gateTick, 5100);
}

// One Station is started twice, so the second startUp must reset whatever marks a first pass. Each
// file's first pass returns the whole 933 by 183 view as a single rectangle.
TEST(StartUp, EveryStationComposesItsSeenSceneWholeOnItsFirstPassThenOnlyWhatChanged) {
    WindowFixture fx;
    Station station(fx.services());
    const std::vector<PixelRect> seen = {{0, 0, 933, 183}};
    for (const char* file : {"A.CSV", "b.csv"}) {
        SCOPED_TRACE(file);
        station.startUp(file, 183, 933);
        station.enterMainLoop();
        fx.ticks.advance(10);
        EXPECT_EQ(station.pass(), seen);
        // No train moves at 10:00: the frame stands, and the back buffer is not drawn again.
        Surface& back = station.surfaces().picture1[0];
        // The test writes this pixel itself; any redraw of the back buffer would overwrite it.
        back.at(5, 5) = 0x00ABCDEF;
        fx.ticks.advance(10);
        EXPECT_EQ(station.pass(), std::vector<PixelRect>{}) << "a frame that composes nothing";
        EXPECT_EQ(back.at(5, 5), 0x00ABCDEFu);
    }
}

// Both boards' horizontal and vertical bars are scrolled far off. A second startUp must return
// every bar to 0, along with the board positions derived from them.
TEST(StartUp, StationChangeBringsScrolledBoardsBack) {
    WindowFixture fx;
    Station station(fx.services());
    station.startUp("A.CSV", 183);
    for (ScrollBarId bar : {ScrollBarId::HScroll1, ScrollBarId::HScroll2})
        station.scroll().setValue(bar, -11506);
    for (ScrollBarId bar : {ScrollBarId::VScroll1, ScrollBarId::VScroll2})
        station.scroll().setValue(bar, -3000);
    station.startUp("b.csv", 183);
    for (ScrollBarId bar : {ScrollBarId::HScroll1, ScrollBarId::HScroll2, ScrollBarId::VScroll1,
                            ScrollBarId::VScroll2})
        EXPECT_EQ(station.scroll().value(bar), 0);
    // The derived positions are checked as well as the bar values.
    EXPECT_EQ(station.scroll().boardLeft(1), 0);
    EXPECT_EQ(station.scroll().stripTop(2), 0);
}

// Each case breaks one thing in the fixture and expects startUp to throw a Failure whose message
// contains the name of what is missing. An empty file name is reported through the text 駅ファイル.
TEST(StartUp, FailuresNameWhatFailed) {
    struct Case {
        const char* name;
        std::string file;
        void (*breakIt)(WindowFixture&);
        std::string inMessage;
    };
    const Case cases[] = {
        {"no file selected", "", [](WindowFixture&) {}, "駅ファイル"},
        {"missing station file", "Z.CSV", [](WindowFixture&) {}, "Z.CSV"},
        {"missing background", "A.CSV",
         [](WindowFixture& fx) { std::filesystem::remove(fx.pictureFolder() / "背景.bmp"); },
         "背景.bmp"},
        {"missing layer", "A.CSV",
         [](WindowFixture& fx) { std::filesystem::remove(fx.pictureFolder() / "層.bmp"); },
         "層.bmp"},
        {"no sound device", "A.CSV", [](WindowFixture& fx) { fx.sound.failDeviceCreation = true; },
         "sound device"},
        {"missing sound", "A.CSV", [](WindowFixture& fx) { fx.sound.failingPaths = {"null.wav"}; },
         "null.wav"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WindowFixture fx;
        // breakIt runs before the Station is built, so the Station already sees the broken state
        // when it is made.
        c.breakIt(fx);
        Station station(fx.services());
        try {
            station.startUp(c.file, 183);
            // This line is reached only when startUp returns normally.
            ADD_FAILURE() << "the start-up did not fail";
        } catch (const Failure& failure) {
            EXPECT_NE(std::string(failure.what()).find(c.inMessage), std::string::npos)
                << failure.what();
        }
    }
}

} // namespace
