/*
 * Drives the Qt chooser (ZorvaneStartup) and the station window (Quorral2) it opens, through their
 * named child widgets and actions, against the window fixture's fake clock, ticks, drive and sound
 * system. Most tests select a file in the 選択 list and press Command1 to board it, which hides the
 * chooser and shows the main window. The IDMNew action brings the chooser back while the running
 * station's loop goes on. Loop behaviour is measured through passesMade after advancing the fake
 * ticks and pumping events with eventsUntil or processEventsFor. While a CatchProgramEnd is alive,
 * an end of the program surfaces as a ProgramEnded exception, and the real ways out are checked in
 * death-test children.
 */
#include "kiosk/chooser_lists.h"
#include "platform/failure.h"
#include "tests/support/children_temp_folder.h"
#include "tests/support/event_loop.h"
#include "tests/support/kiosk_fixture.h"
#include "tests/support/station_fixture.h"
#include "tests/support/window_fixture.h"
#include "window/analog_clock.h"
#include "window/quorral2.h"
#include "window/station_chooser.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <gtest/gtest.h>

#include <fstream>
#include <set>

namespace {

// Item texts are trimmed, so padding around a name does not upset comparison with plain names.
QStringList items(const QListWidget* list) {
    QStringList names;
    for (int i = 0; i < list->count(); ++i)
        names << list->item(i)->text().trimmed();
    return names;
}

// Looks a child up by object name. A missing child records a non-fatal failure naming it, and null
// is returned.
template <class W> W* child(const QObject& parent, const char* name) {
    W* w = parent.findChild<W*>(QString::fromUtf8(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
}

// fx is declared before chooser, so the fixture exists when chooser is built from its services and
// outlives chooser at destruction.
class StationWindow : public testing::Test {
protected:
    // Exactly one item must match the name exactly. ASSERT_EQ in a void helper returns only from
    // the helper, not from the calling test.
    void select(const char* name) {
        auto* files = child<FileList>(chooser, "選択");
        const auto found = files->findItems(QString::fromUtf8(name), Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << name;
        files->setCurrentItem(found.front());
    }
    // Command1 is the boarding button, the one the boarding test traces as 乗車.
    void board(const char* name) {
        select(name);
        child<QPushButton>(chooser, "Command1")->click();
    }
    // mainWindow() is null until a station has been boarded, so this helper needs board() first.
    QString text(const char* name) { return child<QLineEdit>(*chooser.mainWindow(), name)->text(); }

    WindowFixture fx;
    ZorvaneStartup chooser{fx.services()};
};

// The fixture's station folder holds A.CSV, b.csv and a subfolder whose name ends in old. Only the
// two station files appear in the file list.
TEST_F(StationWindow, ChooserListsOnlyStationFilesAndStaysPinned) {
    auto* files = child<FileList>(chooser, "選択");
    auto* folders = child<FolderList>(chooser, "Dir1");
    auto* drives = child<DriveList>(chooser, "Drive1");
    const QStringList stations = {"A.CSV", "b.csv"};
    EXPECT_EQ(items(files), stations);
    EXPECT_EQ(chooser.windowTitle(), "Quorral2");

    // Opening the subfolder brings both lists straight back, with nothing selected.
    select("b.csv");
    const auto old = folders->findItems("old", Qt::MatchEndsWith);
    ASSERT_EQ(old.size(), 1);
    // Entering old by double-click does not stay there: the folder list returns to the station
    // folder, compared in normal form.
    emit folders->itemDoubleClicked(old.front());
    EXPECT_EQ(folders->folder(), fx.stationFolder().lexically_normal());
    EXPECT_EQ(items(files), stations);
    EXPECT_EQ(chooser.selectedName(), "");

    // So does another drive; the drive list returns to the program's drive.
    if (drives->count() > 1) {
        drives->setCurrentIndex(drives->count() - 1);
        EXPECT_EQ(drives->currentIndex(), 0);
        EXPECT_EQ(folders->folder(), fx.stationFolder().lexically_normal());
        EXPECT_EQ(items(files), stations);
    }
}

// With the station folder removed, the chooser's constructor itself throws, and the message must
// contain 駅ファイル.
TEST(StationChooser, MissingStationFolderFailsNamingIt) {
    WindowFixture fx;
    std::filesystem::remove_all(fx.stationFolder());
    try {
        ZorvaneStartup chooser(fx.services());
        ADD_FAILURE() << "the chooser opened without its station folder";
    } catch (const Failure& failure) {
        EXPECT_NE(std::string(failure.what()).find("駅ファイル"), std::string::npos)
            << failure.what();
    }
}

TEST_F(StationWindow, BoardingOrDoubleClickOpensTheSelectedStation) {
    // Each way of boarding gets a fresh fixture and chooser, because boarding hides the chooser
    // and opens the main window.
    for (bool doubleClick : {false, true}) {
        SCOPED_TRACE(doubleClick ? "double-click" : "乗車");
        WindowFixture f;
        ZorvaneStartup c(f.services());
        auto* files = child<FileList>(c, "選択");
        // Row 1 is b.csv, second in the list A.CSV, b.csv, and its station is 二番駅.
        files->setCurrentRow(1);
        if (doubleClick)
            emit files->itemDoubleClicked(files->item(1));
        else
            child<QPushButton>(c, "Command1")->click();
        ASSERT_NE(c.mainWindow(), nullptr);
        const Quorral2& window = *c.mainWindow();
        EXPECT_FALSE(c.isVisible());
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(window.windowTitle(), "二番駅");
        EXPECT_EQ(child<QLineEdit>(window, "Text4")->text(), "二番駅");
        // The weekday and date come from the fixture's default clock.
        EXPECT_EQ(child<QLineEdit>(window, "Text5_3")->text(), "土曜日");
        EXPECT_EQ(child<QLineEdit>(window, "Text5_4")->text(), "2024年1月6日");
        EXPECT_EQ(child<QWidget>(window, "Picture57")->size(), QSize(95, 93));
        EXPECT_EQ(window.centralWidget()->size(), QSize(1018, 698));
    }
}

TEST_F(StationWindow, ClocksStayEmptyUntilTheFirstTickThenShowTheServiceTime) {
    // At 00:15:30 on the 7th, before the first 300 ms tick, the labels are blank and the analog
    // clock has no hands.
    fx.clock.set(clockAt(2024, 1, 7, 1, 0, 15, 30));
    board("A.CSV");
    Quorral2& window = *chooser.mainWindow();
    auto* hour = child<QLabel>(window, "AcumeJiLabel");
    EXPECT_EQ(hour->text(), "");
    EXPECT_FALSE(window.analogClock().hands().has_value());
    EXPECT_EQ(window.tmcTimer().interval(), 300);
    EXPECT_TRUE(window.tmcTimer().isActive());

    // One second later the next tick publishes the time. The hour shows 24 because hours before
    // 03:00 continue the service day, while Label2 shows the plain time 0:15:31. nowSeconds is
    // then 86400 + 900 + 31 = 87331.
    fx.clock.set(clockAt(2024, 1, 7, 1, 0, 15, 31));
    ASSERT_TRUE(eventsUntil([&] { return !hour->text().isEmpty(); }));
    EXPECT_EQ(hour->text(), "24");
    EXPECT_EQ(child<QLabel>(window, "AcumeFunLabel")->text(), "15");
    EXPECT_EQ(child<QLabel>(window, "AcumeByoLabel")->text(), "31");
    EXPECT_EQ(child<QLabel>(window, "Label2")->text(), "0:15:31");
    EXPECT_EQ(window.station().model().nowSeconds, 24 * 3600 + 15 * 60 + 31);
    EXPECT_TRUE(window.analogClock().hands().has_value());
}

// IDMNew opens the chooser twice, boarding b.csv and then A.CSV again, and the same Quorral2
// window is reused each time. Exactly one loop must remain afterwards, making one pass for each
// ten ticks.
TEST_F(StationWindow, StationChangesLeaveOneLoopMakingOnePassPerPeriod) {
    board("A.CSV");
    Quorral2* window = chooser.mainWindow();
    for (const char* next : {"b.csv", "A.CSV"}) {
        window->findChild<QAction*>("IDMNew")->trigger();
        EXPECT_TRUE(chooser.isVisible());
        // The chooser is modeless: the running station goes on making passes.
        const long shown = window->loopDriver().passesMade();
        fx.ticks.advance(10);
        EXPECT_TRUE(eventsUntil([&] { return window->loopDriver().passesMade() > shown; }));
        board(next);
        EXPECT_EQ(chooser.mainWindow(), window);
    }
    EXPECT_EQ(window->windowTitle(), "一番駅");
    EXPECT_TRUE(window->loopDriver().running());

    // The tick counter stands still: after the fresh loop's first pass nothing is due.
    processEventsFor(60);
    const long settled = window->loopDriver().passesMade();
    processEventsFor(60);
    EXPECT_EQ(window->loopDriver().passesMade(), settled);
    for (int period = 1; period <= 3; ++period) {
        fx.ticks.advance(10);
        // Waits for the period-th pass since settled, then pumps 30 ms more so that a duplicate
        // pass would be counted.
        eventsUntil([&] { return window->loopDriver().passesMade() > settled + period - 1; });
        processEventsFor(30);
        EXPECT_EQ(window->loopDriver().passesMade(), settled + period);
    }
    // The ticks were advanced five times by ten, and the last pass records passTick 5050.
    EXPECT_EQ(window->station().model().passTick, 5050);
}

TEST_F(StationWindow, ModalWindowStopsThePassesWhileTheClockTicks) {
    board("A.CSV");
    Quorral2& window = *chooser.mainWindow();
    processEventsFor(30);
    const long before = window.loopDriver().passesMade();

    long during = -1;
    int secondDuring = -1;
    // dialog.exec() runs a nested modal event loop. The single-shot timer fires inside it, moving
    // the ticks by 500 and the clock to 10:00:05.
    QDialog dialog(&window);
    QTimer::singleShot(0, [&] {
        fx.ticks.advance(500);
        fx.clock.set(clockAt(2024, 1, 6, 7, 10, 0, 5));
    });
    // Closes the dialog once a clock tick has seen the new second and a few pass periods
    // have gone by, or after three seconds.
    QElapsedTimer open;
    open.start();
    QTimer poll;
    // This runs inside the modal loop, so the pass count and second are read while the dialog is
    // still open, before accept().
    QObject::connect(&poll, &QTimer::timeout, [&] {
        const bool ticked = window.station().model().nowSecond == 5;
        if ((ticked && open.elapsed() >= 100) || open.elapsed() >= 3000) {
            during = window.loopDriver().passesMade();
            secondDuring = window.station().model().nowSecond;
            dialog.accept();
        }
    });
    poll.start(20);
    dialog.exec();
    // No pass ran while the dialog was open, yet the clock tick did update nowSecond to 5.
    EXPECT_EQ(during, before);
    EXPECT_EQ(secondDuring, 5);

    // The loop carries on with one pass, not a burst for the time it stood still.
    eventsUntil([&] { return window.loopDriver().passesMade() > before; });
    processEventsFor(30);
    EXPECT_EQ(window.loopDriver().passesMade(), before + 1);
}

// The top-level captions are compared in order, then each menu action is looked up by object name.
TEST_F(StationWindow, MenusHaveTheirCaptions) {
    board("A.CSV");
    const Quorral2& window = *chooser.mainWindow();
    QStringList top;
    for (QAction* action : window.menuBar()->actions())
        top << action->text();
    EXPECT_EQ(top, QStringList({"ファイル", "売店", "製作協力"}));
    const std::pair<const char*, const char*> items[] = {
        {"IDMNew", "乗り換え"}, {"IDMExit", "終了"}, {"ekiben", "駅弁"},
        {"trainM", "列車"},     {"trabel", "旅"},    {"staf", "製作協力"},
    };
    for (const auto& [name, caption] : items)
        EXPECT_EQ(child<QAction>(window, name)->text(), QString::fromUtf8(caption)) << name;
}

// Each way out runs in a death-test child, which makes a drive of its own and never removes it.
class StationWindowEnd : public StationWindow {
protected:
    ChildrenTempFolder childFolders_;
};

TEST_F(StationWindowEnd, EveryWayOutEndsTheProgramAtOnce) {
    // The threadsafe style re-runs the test binary for each death test instead of forking the
    // current process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // A selected file that is broken ends the program with its message, as any failure does.
    EXPECT_EXIT(
        {
            std::ofstream(fx.stationFolder() / "A.CSV") << "x";
            board("A.CSV");
        },
        testing::ExitedWithCode(1), "A.CSV: ends after item 1");
    // Command2 on the chooser, closing the chooser, closing the main window and the IDMExit action
    // must each exit with code 0, with no output required.
    EXPECT_EXIT(child<QPushButton>(chooser, "Command2")->click(), testing::ExitedWithCode(0), "");
    EXPECT_EXIT(chooser.close(), testing::ExitedWithCode(0), "");
    EXPECT_EXIT(
        {
            board("A.CSV");
            chooser.mainWindow()->close();
        },
        testing::ExitedWithCode(0), "");
    EXPECT_EXIT(
        {
            board("A.CSV");
            chooser.mainWindow()->findChild<QAction*>("IDMExit")->trigger();
        },
        testing::ExitedWithCode(0), "");
}

// With nothing selected, Command1 must neither end the program nor hide the chooser. This is
// checked at start, with no station files at all, and after IDMNew with the selection cleared.
TEST(StationChooser, BoardingWithNothingSelectedDoesNothing) {
    const struct {
        const char* name;
        bool emptyFolder;
        bool duringChange;
    } cases[] = {
        {"at start", false, false},
        {"at start, empty station folder", true, false},
        {"during a station change", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CatchProgramEnd catchEnd;
        WindowFixture f;
        if (c.emptyFolder)
            for (const char* name : {"A.CSV", "b.csv"})
                std::filesystem::remove(f.stationFolder() / name);
        ZorvaneStartup chooser(f.services());
        chooser.show();
        // Boards row 0, A.CSV, whose station is 一番駅, then reopens the chooser and clears the
        // selection it kept.
        if (c.duringChange) {
            auto* files = child<FileList>(chooser, "選択");
            files->setCurrentRow(0);
            child<QPushButton>(chooser, "Command1")->click();
            chooser.mainWindow()->findChild<QAction*>("IDMNew")->trigger();
            files->clearSelection();
        }
        EXPECT_NO_THROW(child<QPushButton>(chooser, "Command1")->click());
        EXPECT_TRUE(chooser.isVisible());
        if (c.duringChange) {
            // The running station goes on.
            ASSERT_NE(chooser.mainWindow(), nullptr);
            EXPECT_EQ(chooser.mainWindow()->windowTitle(), "一番駅");
            EXPECT_TRUE(chooser.mainWindow()->loopDriver().running());
        } else {
            // Nothing was boarded, so no main window exists.
            EXPECT_EQ(chooser.mainWindow(), nullptr);
        }
    }
}

// An exception of another kind than a Failure in the start of a station, here an allocation
// that fails, ends the program with a message as a failure does.
TEST(StationChooser, AnyExceptionInTheStartEndsTheProgramWithItsMessage) {
    struct NoMemoryForSound : SoundSystem {
        // Every device creation throws std::bad_alloc, a standard exception and not a Failure.
        std::shared_ptr<SoundDevice> createDevice() override { throw std::bad_alloc(); }
    };
    CatchProgramEnd catchEnd;
    WindowFixture f;
    NoMemoryForSound sound;
    // Only the sound system is replaced; the drive, clock and ticks still come from the fixture.
    ZorvaneStartup chooser(StationServices{f.drive, f.clock, f.ticks, sound});
    chooser.show();
    child<FileList>(chooser, "選択")->setCurrentRow(0);
    try {
        child<QPushButton>(chooser, "Command1")->click();
        ADD_FAILURE() << "the station started";
    } catch (const ProgramEnded& end) {
        EXPECT_STREQ(end.what(), "out of memory");
    }
}

TEST(StationChooser, NamesInCodePage932AreListedReadablyAndTheStationStartsFromThem) {
    // The station file "新駅.CSV" and the pictures and sounds it names lie on disk under code
    // page 932 names; the station file names them as its reader gives them, in UTF-8. The
    // names "ﾃｽ" and "ﾅｶ" in code page 932 are valid UTF-8 as well ("ý" and "Ŷ").
    WindowFixture f;
    // Starts from the fixture's model for 新駅 and changes only the names that must match files on
    // disk.
    StationModel station = WindowFixture::station("新駅");
    station.scene.layers[5].imageName = "ﾃｽ";
    for (int t = 1; t <= 2; ++t)
        for (TrainType& type : station.timetable(t).trainTypes) {
            type.stopSound = "警笛";
            type.departWarnSound = "発車";
            type.timedSound = t == 1 ? "駅" : "ﾅｶ";
        }
    // The station file's on-disk name is given as raw bytes, not UTF-8.
    writeStationFile(f.stationFolder(), "\x90\x56\x89\x77.CSV", station);
    // The pixels of 層.bmp are copied under a second file name written as raw bytes.
    std::filesystem::copy_file(f.pictureFolder() / "層.bmp", f.pictureFolder() / "\xC3\xBD.bmp");
    const std::pair<const char*, const char*> pictures[] = {
        {"背景", "\x94\x77\x8C\x69"}, {"覆い", "\x95\xA2\x82\xA2"},           {"層", "\x91\x77"},
        {"電車", "\x93\x64\x8E\xD4"}, {"電車開", "\x93\x64\x8E\xD4\x8A\x4A"},
    };
    // Each picture the fixture wrote under its UTF-8 name is renamed to the raw byte name paired
    // with it. The start must then reach these files from the names the station file gives.
    for (const auto& [utf8, cp932] : pictures)
        std::filesystem::rename(f.pictureFolder() / (std::string(utf8) + ".bmp"),
                                f.pictureFolder() / (std::string(cp932) + ".bmp"));
    const std::filesystem::path sounds = f.drive.folder(folders::sounds);
    const std::set<std::filesystem::path> soundFiles = {
        sounds / "\x8C\x78\x93\x4A.wav", sounds / "\x94\xAD\x8E\xD4.wav", sounds / "\x89\x77.wav",
        sounds / "\xC5\xB6.wav"};
    // The check below compares only the paths the sound device made, so four bytes of content are
    // enough.
    for (const std::filesystem::path& file : soundFiles)
        std::ofstream(file) << "RIFF";

    CatchProgramEnd catchEnd;
    ZorvaneStartup chooser(f.services());
    auto* files = child<FileList>(chooser, "選択");
    // The raw-byte station file is listed readably as 新駅.CSV, after the two ASCII names.
    EXPECT_EQ(items(files), QStringList({"A.CSV", "b.csv", "新駅.CSV"}));
    const auto found = files->findItems(QStringLiteral("新駅.CSV"), Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    files->setCurrentItem(found.front());
    EXPECT_NO_THROW(child<QPushButton>(chooser, "Command1")->click());

    ASSERT_NE(chooser.mainWindow(), nullptr);
    Station& running = chooser.mainWindow()->station();
    EXPECT_EQ(chooser.mainWindow()->windowTitle(), "新駅");
    // A height of 190 on picture1[2] shows the background was loaded from its renamed file.
    EXPECT_EQ(running.surfaces().picture1[2].height, 190) << "the background";
    // Type 19 on board 2 resolves its open image to the raw byte path of the picture renamed from
    // 電車開.
    EXPECT_EQ(running.model().timetable(2).trainTypes[19].openImagePath,
              (f.pictureFolder() / "\x93\x64\x8E\xD4\x8A\x4A.bmp").string());
    const std::vector<std::filesystem::path>& made = f.sound.lastDevice().made;
    // The device must have made exactly the four sound files, in any order, under their raw byte
    // names.
    EXPECT_EQ(std::set<std::filesystem::path>(made.begin(), made.end()), soundFiles);
}

TEST_F(StationWindow, ChooserClosedDuringAChangeComesBackAsNewlyLoaded) {
    board("A.CSV");
    Quorral2& window = *chooser.mainWindow();
    // IDMNew reopens the chooser with A.CSV still selected. Moving, resizing and closing it leaves
    // the station running.
    window.findChild<QAction*>("IDMNew")->trigger();
    EXPECT_EQ(chooser.selectedName(), "A.CSV");
    chooser.setGeometry(chooser.geometry().adjusted(-40, 30, 20, 60));
    chooser.close();
    EXPECT_FALSE(chooser.isVisible());
    EXPECT_TRUE(window.loopDriver().running());

    // This file is written while the chooser is closed; its name sorts first in the list.
    writeStationFile(fx.stationFolder(), "0new.csv", WindowFixture::station("新駅"));
    // The next IDMNew resets the chooser: the folder is read again, the selection is empty and the
    // geometry change is undone.
    window.findChild<QAction*>("IDMNew")->trigger();
    EXPECT_TRUE(chooser.isVisible());
    EXPECT_EQ(chooser.selectedName(), "");
    // As a chooser created now: the folder read afresh, the design size, centred.
    const ZorvaneStartup created(fx.services());
    EXPECT_EQ(items(child<FileList>(chooser, "選択")), QStringList({"0new.csv", "A.CSV", "b.csv"}));
    EXPECT_EQ(chooser.pos(), created.pos());
    EXPECT_EQ(chooser.size(), created.size());
    EXPECT_TRUE(window.loopDriver().running());
}

} // namespace
