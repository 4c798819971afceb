/*
 * Drives kiosk viewer windows through a Kiosk. showViewer opens or reuses a kind's window and
 * shows the chosen file from entry 0, and the next and previous buttons page through the 20
 * entries with wrap-around. Two scroll bars pan the picture, and closing deletes the window, so
 * the next showing starts afresh. Every kind's folder holds a.csv, titled 第一号 with tag A, and
 * b.csv, untitled with tag B. Load failures, whether from the selection, the file or a page
 * picture, end the program with a ProgramEnded naming the path.
 */
#include "kiosk/kiosk.h"
#include "tests/support/kiosk_fixture.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <gtest/gtest.h>

namespace {

// What a viewer window shows.
struct Shown {
    std::string title, left, right, body;
    int pictureWidth;
    QPoint picturePlace;
};

// Reads the window title, both caption fields, the body text, and the picture label's width and
// top-left corner.
Shown shown(const KioskViewer& viewer) {
    auto* picture = viewer.findChild<QLabel*>("Picture1_1");
    return {viewer.windowTitle().toStdString(),
            viewer.findChild<QLineEdit*>("Text2_0")->text().toStdString(),
            viewer.findChild<QLineEdit*>("Text2_1")->text().toStdString(),
            viewer.findChild<QPlainTextEdit*>("Text1")->toPlainText().toStdString(),
            picture->width(),
            picture->pos()};
}

void expectEntry(const KioskViewer& viewer, const std::string& tag, int e) {
    // The title argument is empty because only entry e is compared, and the shown picture's width
    // must equal the fixture's pictureWidth(e).
    const KioskEntry expected = expectedKioskFile("", tag).entries[e];
    const Shown s = shown(viewer);
    EXPECT_EQ(s.left, expected.leftCaption);
    EXPECT_EQ(s.right, expected.rightCaption);
    EXPECT_EQ(s.body, expected.bodyText);
    EXPECT_EQ(s.pictureWidth, pictureWidth(e));
}

class KioskViewerTest : public ::testing::Test {
protected:
    KioskViewerTest() {
        for (KioskKind kind : kioskKinds) {
            drive.writeKioskFile(kind, "a.csv", itemLines(kioskItems("第一号", "A"), 4, true));
            drive.writeKioskFile(kind, "b.csv", itemLines(kioskItems("", "B"), 4, true));
        }
    }

    // Returns the kind's viewer as the Kiosk holds it after showing, which is the same window when
    // one is already open.
    KioskViewer& open(KioskKind kind, const std::string& name) {
        kiosk.showViewer(kind, drive.drive(), name);
        return *kiosk.viewer(kind);
    }

    void close(KioskKind kind) {
        kiosk.viewer(kind)->close();
        // Delivers any deferred delete posted by the close, so the window is gone before the Kiosk
        // is asked for it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_EQ(kiosk.viewer(kind), nullptr) << "a closed viewer keeps its window";
    }

    KioskDrive drive;
    CatchProgramEnd catchEnd;
    Kiosk kiosk;
};

TEST_F(KioskViewerTest, OpensOnEntryZeroWithTheTitleAsCaption) {
    KioskViewer& viewer = open(KioskKind::ekiben, "a.csv");
    EXPECT_TRUE(viewer.isVisible());
    EXPECT_EQ(shown(viewer).title, "第一号");
    expectEntry(viewer, "A", 0);
}

TEST_F(KioskViewerTest, PageTurnsWrapAndReplaceTypedText) {
    KioskViewer& viewer = open(KioskKind::trainMagazine, "a.csv");
    // Typed text must be replaced by the next page's captions and body.
    viewer.findChild<QLineEdit*>("Text2_0")->setText("typed");
    viewer.findChild<QPlainTextEdit*>("Text1")->setPlainText("typed");

    viewer.preClick();
    expectEntry(viewer, "A", 19);
    viewer.nextClick();
    expectEntry(viewer, "A", 0);
    // Twenty turns back from entry 0 come round to entry 0 again.
    for (int i = 0; i < kioskEntryCount; ++i)
        viewer.preClick();
    expectEntry(viewer, "A", 0);
    EXPECT_EQ(kiosk.members(KioskKind::trainMagazine).pageIndex, 0);
}

TEST_F(KioskViewerTest, AReopenedViewerPagesFromItsFirstPage) {
    struct Case {
        const char* button;
        int shows;
    };
    for (const Case& c : {Case{"next", 1}, Case{"pre", 19}}) {
        SCOPED_TRACE(c.button);
        KioskViewer& first = open(KioskKind::travelMagazine, "a.csv");
        for (int i = 0; i < 4; ++i)
            first.nextClick();
        expectEntry(first, "A", 4);
        // A page and a pan left over from the first showing must not carry into the second
        // showing.
        first.findChild<QScrollBar*>("VScroll1")->setValue(-300);
        close(KioskKind::travelMagazine);

        KioskViewer& again = open(KioskKind::travelMagazine, "b.csv");
        EXPECT_EQ(shown(again).title, "");
        expectEntry(again, "B", 0);
        EXPECT_EQ(again.findChild<QScrollBar*>("VScroll1")->value(), 0);
        EXPECT_EQ(again.findChild<QScrollBar*>("HScroll1")->value(), 0);

        std::string(c.button) == "next" ? again.nextClick() : again.preClick();
        expectEntry(again, "B", c.shows);
        close(KioskKind::travelMagazine);
    }
}

TEST_F(KioskViewerTest, AnEmptyPictureNameShowsTheNullPicture) {
    std::vector<std::string> items = kioskItems("t", "A");
    items[3] = "";  // entry 0's picture
    items[11] = ""; // entry 2's picture
    drive.writeKioskFile(KioskKind::ekiben, "null.csv", itemLines(items, 4, true));

    KioskViewer& viewer = open(KioskKind::ekiben, "null.csv");
    // Both emptied entries show the Null picture, 7 pixels wide, while entry 1 keeps its own
    // picture.
    EXPECT_EQ(shown(viewer).pictureWidth, 7);
    viewer.nextClick();
    EXPECT_EQ(shown(viewer).pictureWidth, pictureWidth(1));
    viewer.nextClick();
    EXPECT_EQ(shown(viewer).pictureWidth, 7);
    EXPECT_EQ(kiosk.members(KioskKind::ekiben).pagePicturePath,
              drive.pictureFolder(KioskKind::ekiben) / "Null.bmp");
}

TEST_F(KioskViewerTest, PanStepsAreOneTwipUntilTheFirstChangeThenAHundred) {
    KioskViewer& viewer = open(KioskKind::ekiben, "a.csv");
    auto* vertical = viewer.findChild<QScrollBar*>("VScroll1");
    auto* horizontal = viewer.findChild<QScrollBar*>("HScroll1");

    // Up moves the picture up; right moves it left. Offsets in twips, 15 to a pixel.
    vertical->triggerAction(QAbstractSlider::SliderSingleStepSub);
    // The first step of each bar moves it by 1; every step after that, single or page, moves it by
    // 100.
    EXPECT_EQ(vertical->value(), -1);
    vertical->triggerAction(QAbstractSlider::SliderPageStepSub);
    EXPECT_EQ(vertical->value(), -101);
    horizontal->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    horizontal->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    horizontal->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(horizontal->value(), 201);
    // Twips become pixels by rounding value / 15: 201 / 15 = 13.4 gives -13 across, and -101 / 15
    // = -6.7 gives -7 down.
    EXPECT_EQ(shown(viewer).picturePlace, QPoint(-13, -7));

    vertical->setValue(-10000);
    horizontal->setValue(10000);
    // 10000 / 15 = 666.7, which rounds to 667 on both axes.
    EXPECT_EQ(shown(viewer).picturePlace, QPoint(-667, -667));
    vertical->triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(vertical->value(), -10000) << "the range ends at 10000 twips";

    viewer.nextClick();
    EXPECT_EQ(shown(viewer).picturePlace, QPoint(-667, -667)) << "a page turn keeps the pan";
}

TEST_F(KioskViewerTest, ADraggedThumbMovesThePictureOnlyWhenReleased) {
    KioskViewer& viewer = open(KioskKind::trainMagazine, "a.csv");
    auto* vertical = viewer.findChild<QScrollBar*>("VScroll1");

    vertical->setSliderDown(true);
    vertical->setSliderPosition(-1500);
    // While the thumb is held the picture stays put; on release -1500 / 15 = -100 pixels.
    EXPECT_EQ(shown(viewer).picturePlace, QPoint(0, 0));
    vertical->setSliderDown(false);
    EXPECT_EQ(shown(viewer).picturePlace, QPoint(0, -100));
}

TEST_F(KioskViewerTest, AFileChosenWhileOpenIsShownFromItsFirstPage) {
    struct Case {
        const char* chosen;
        const char* title;
        const char* tag;
    };
    // Choosing the other file, and choosing the same file again, must each show entry 0 of the
    // chosen file in the window already open.
    for (const Case& c : {Case{"b.csv", "", "B"}, Case{"a.csv", "第一号", "A"}}) {
        SCOPED_TRACE(c.chosen);
        KioskViewer& viewer = open(KioskKind::ekiben, "a.csv");
        for (int i = 0; i < 3; ++i)
            viewer.nextClick();
        // Page 3 and the typed text must both give way when a file is chosen.
        viewer.findChild<QLineEdit*>("Text2_0")->setText("typed");

        KioskViewer& same = open(KioskKind::ekiben, c.chosen);
        EXPECT_EQ(&same, &viewer) << "the open window is kept";
        EXPECT_TRUE(same.isVisible());
        EXPECT_EQ(shown(same).title, c.title);
        expectEntry(same, c.tag, 0);
        same.nextClick();
        expectEntry(same, c.tag, 1);
        close(KioskKind::ekiben);
    }
}

TEST_F(KioskViewerTest, APagePictureShowsItsOwnColours) {
    // Red, green and blue stripes, each 10 x 8 pixels.
    const std::string stripes[] = {"#ff0000", "#00ff00", "#0000ff"};
    QImage picture(30, 8, QImage::Format_RGB32);
    for (int i = 0; i < 3; ++i)
        for (int x = 10 * i; x < 10 * (i + 1); ++x)
            for (int y = 0; y < 8; ++y)
                picture.setPixelColor(x, y, QColor(stripes[i].c_str()));
    drive.writePicture(KioskKind::travelMagazine, "pic0", picture);

    KioskViewer& viewer = open(KioskKind::travelMagazine, "a.csv");
    const QImage rendered = viewer.findChild<QLabel*>("Picture1_1")->grab().toImage();
    // Equal sizes show the picture is not scaled, so stripe positions can be sampled directly.
    ASSERT_EQ(rendered.size(), picture.size());
    // Each stripe is sampled at its centre, x = 5, 15 and 25, at y = 4.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(rendered.pixelColor(10 * i + 5, 4).name().toStdString(), stripes[i]);
}

TEST_F(KioskViewerTest, ViewersOfTwoKindsPageIndependently) {
    // Each kind keeps its own page: two nexts put the ekiben viewer at 2, while one previous puts
    // the travel magazine at 19.
    KioskViewer& ekiben = open(KioskKind::ekiben, "a.csv");
    KioskViewer& travel = open(KioskKind::travelMagazine, "b.csv");
    ekiben.nextClick();
    ekiben.nextClick();
    travel.preClick();
    expectEntry(ekiben, "A", 2);
    expectEntry(travel, "B", 19);
}

TEST_F(KioskViewerTest, FailuresAtTheLoadStepEndTheProgramNamingTheFile) {
    std::vector<std::string> shortItems = kioskItems("t", "A");
    shortItems.pop_back();
    drive.writeKioskFile(KioskKind::ekiben, "short.csv", itemLines(shortItems, 4, true));
    std::vector<std::string> badPicture = kioskItems("t", "A");
    // Item 3 is entry 0's picture, so this file fails when the first page's picture is loaded.
    badPicture[3] = "nowhere";
    drive.writeKioskFile(KioskKind::ekiben, "picture.csv", itemLines(badPicture, 4, true));
    const std::string files = drive.fileFolder(KioskKind::ekiben).string();
    const std::string pictures = drive.pictureFolder(KioskKind::ekiben).string();

    struct Case {
        std::string selected;
        std::string named;
    };
    // An empty selection names the folder, a missing or short file names its path, and a missing
    // picture names the .bmp that was looked for.
    for (const Case& c : {Case{"", files}, Case{"gone.csv", files + "/gone.csv"},
                          Case{"short.csv", files + "/short.csv"},
                          Case{"picture.csv", pictures + "/nowhere.bmp"}}) {
        SCOPED_TRACE("selected \"" + c.selected + "\"");
        try {
            open(KioskKind::ekiben, c.selected);
            ADD_FAILURE() << "the viewer opened";
        } catch (const ProgramEnded& end) {
            EXPECT_NE(std::string(end.what()).find(c.named), std::string::npos) << end.what();
        }
        // A failed load keeps no viewer.
        EXPECT_EQ(kiosk.viewer(KioskKind::ekiben), nullptr);
    }
}

TEST_F(KioskViewerTest, AMissingPictureAtAPageTurnEndsTheProgramAfterTheTurn) {
    std::filesystem::remove(drive.pictureFolder(KioskKind::trainMagazine) / "pic1.bmp");
    KioskViewer& viewer = open(KioskKind::trainMagazine, "a.csv");

    // The index moves to entry 1 before its missing picture is loaded, and the move is kept.
    EXPECT_THROW(viewer.nextClick(), ProgramEnded);
    EXPECT_EQ(kiosk.members(KioskKind::trainMagazine).pageIndex, 1);
}

} // namespace
