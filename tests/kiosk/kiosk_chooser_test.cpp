/*
 * Drives a kiosk file chooser dialog for each kiosk kind through a Kiosk. The dialog runs modally,
 * and a ModalDriver action acts on it while it is shown. The fixture fills the kind's folder with
 * three CSV files with mixed-case names, plus a text file, a .bak file and a folder named old.csv
 * holding a CSV of its own. A correct listing therefore holds only the three files, sorted without
 * regard to case. Command1 chooses the selected file and opens its viewer, Command2 hides the
 * chooser, and its close box discards it; a missing folder ends the program with a ProgramEnded
 * naming it.
 */
#include "kiosk/chooser_lists.h"
#include "kiosk/kiosk.h"
#include "kiosk/kiosk_menu.h"
#include "tests/support/kiosk_fixture.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <fstream>
#include <gtest/gtest.h>

// Names each kind for the test names made by kindName; the array follows kindIndex's order.
void PrintTo(KioskKind kind, std::ostream* os) {
    const char* names[] = {"Ekiben", "TrainMagazine", "TravelMagazine"};
    *os << names[kindIndex(kind)];
}

namespace {

// Texts of the file list's items, in list order.
std::vector<std::string> listed(const KioskChooser& chooser) {
    std::vector<std::string> names;
    auto* files = chooser.findChild<FileList*>("選択");
    for (int i = 0; i < files->count(); ++i)
        names.push_back(files->item(i)->text().toStdString());
    return names;
}

// ASSERT_EQ here returns only from this helper, so a name not listed exactly once fails the test
// but leaves the selection as it was.
void select(KioskChooser& chooser, const std::string& name) {
    auto* files = chooser.findChild<FileList*>("選択");
    const QList<QListWidgetItem*> found =
        files->findItems(QString::fromStdString(name), Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << name;
    files->setCurrentItem(found.front());
}

void click(QDialog& chooser, const char* button) {
    chooser.findChild<QPushButton*>(button)->click();
}

class KioskChooserTest : public ::testing::TestWithParam<KioskKind> {
protected:
    KioskChooserTest() {
        // Names with mixed case, written out of order, check the case-blind sort and the
        // case-blind .csv match.
        for (const char* name : {"b.csv", "A.CSV", "c.Csv"})
            drive.writeKioskFile(kind(), name, itemLines(kioskItems(name, "T"), 4, true));
        std::ofstream(folder() / "note.txt") << "x";
        std::ofstream(folder() / "d.csv.bak") << "x";
        // A folder whose name ends in .csv must not be listed as a file.
        std::filesystem::create_directories(folder() / "old.csv");
        drive.writeKioskFile(kind(), "old.csv/inside.csv", itemLines(kioskItems("t", ""), 4, true));
    }

    KioskKind kind() const { return GetParam(); }
    std::filesystem::path folder() const { return drive.fileFolder(kind()); }

    // Opens the chooser from its menu item; `action` runs on it while it is shown.
    void openChooser(std::function<void(KioskChooser&)> action) {
        // The driver is created first so its action is in place when openChooser shows the dialog
        // and waits on it.
        ModalDriver driver([&](QDialog& dialog) { action(static_cast<KioskChooser&>(dialog)); });
        kiosk.openChooser(kind(), drive.drive());
    }

    void expectPinned(const KioskChooser& chooser) {
        EXPECT_EQ(chooser.findChild<FolderList*>("Dir1")->folder(), folder());
        EXPECT_EQ(chooser.findChild<FileList*>("選択")->folder(), folder());
        EXPECT_EQ(listed(chooser), (std::vector<std::string>{"A.CSV", "b.csv", "c.Csv"}));
    }

    KioskDrive drive;
    CatchProgramEnd catchEnd;
    Kiosk kiosk;
};

TEST_P(KioskChooserTest, FirstOpeningListsTheCsvFilesOfItsFolderWithNothingSelected) {
    bool shown = false;
    openChooser([&](KioskChooser& chooser) {
        shown = true;
        EXPECT_EQ(chooser.windowTitle().toStdString(), kioskKindInfo(kind()).chooser.title);
        expectPinned(chooser);
        EXPECT_EQ(chooser.selectedName(), "");
        click(chooser, "Command2");
    });
    EXPECT_TRUE(shown);
    ASSERT_NE(kiosk.chooser(kind()), nullptr) << "a hidden chooser is kept";
    EXPECT_FALSE(kiosk.chooser(kind())->isVisible());
}

TEST_P(KioskChooserTest, OpeningAnotherFolderBringsBothListsBack) {
    std::filesystem::create_directory(folder() / "\x89\x77"); // "駅" in code page 932
    KioskChooser chooser(kind(), drive.drive(), [](const std::filesystem::path&) {});
    auto* folders = chooser.findChild<FolderList*>("Dir1");
    EXPECT_EQ(folders->findItems(QStringLiteral("駅"), Qt::MatchEndsWith).size(), 1);
    // Double-clicking each folder entry in turn, wherever it leads, must bring both lists back to
    // the kiosk folder.
    for (int row = 0; row < folders->count(); ++row) {
        QListWidgetItem* item = folders->item(row);
        SCOPED_TRACE(item->text().toStdString());
        emit folders->itemDoubleClicked(item);
        expectPinned(chooser);
    }
    EXPECT_GE(folders->count(), 5) << "the drive's root, three folders down, one below";
}

TEST_P(KioskChooserTest, ChoosingAnotherDriveBringsEveryListBack) {
    KioskChooser chooser(kind(), drive.drive(), [](const std::filesystem::path&) {});
    auto* drives = chooser.findChild<DriveList*>("Drive1");
    const int root = drives->findText("/");
    // Index 0 is the program's drive, so the root is found at a later index; choosing it must snap
    // back to index 0.
    ASSERT_GT(root, 0) << "the root volume follows the program's drive";
    drives->setCurrentIndex(root);
    EXPECT_EQ(drives->currentIndex(), 0);
    EXPECT_EQ(drives->drive(), drive.drive().root());
    expectPinned(chooser);
}

TEST_P(KioskChooserTest, ChooseButtonAndDoubleClickHideTheChooserAndShowThatFile) {
    for (const char* how : {"button", "double-click"}) {
        SCOPED_TRACE(how);
        // A fresh Kiosk for each way keeps the first pass's hidden chooser and viewer out of the
        // second pass.
        Kiosk fresh;
        bool shown = false;
        ModalDriver driver([&](QDialog& dialog) {
            shown = true;
            auto& chooser = static_cast<KioskChooser&>(dialog);
            select(chooser, "c.Csv");
            if (std::string(how) == "button")
                click(chooser, "Command1");
            else
                emit chooser.findChild<FileList*>("選択")->itemDoubleClicked(
                    chooser.findChild<FileList*>("選択")->currentItem());
        });
        fresh.openChooser(kind(), drive.drive());
        EXPECT_TRUE(shown);
        ASSERT_NE(fresh.chooser(kind()), nullptr) << "the chooser was closed, not hidden";
        EXPECT_FALSE(fresh.chooser(kind())->isVisible());
        ASSERT_NE(fresh.viewer(kind()), nullptr);
        EXPECT_TRUE(fresh.viewer(kind())->isVisible());
        EXPECT_EQ(fresh.viewer(kind())->windowTitle().toStdString(), "c.Csv");
    }
}

TEST_P(KioskChooserTest, ChooseWithNothingSelectedDoesNothing) {
    for (bool emptyFolder : {false, true}) {
        SCOPED_TRACE(emptyFolder ? "empty folder" : "nothing selected");
        // The second pass deletes the three files, so Command1 meets an empty list; the first pass
        // meets a full list with nothing selected.
        if (emptyFolder)
            for (const char* name : {"b.csv", "A.CSV", "c.Csv"})
                std::filesystem::remove(folder() / name);
        Kiosk fresh;
        bool stayedOpen = false;
        ModalDriver driver([&](QDialog& chooser) {
            // Choosing with nothing selected must not throw and must leave the dialog shown;
            // Command2 then hides it.
            EXPECT_NO_THROW(click(chooser, "Command1"));
            stayedOpen = chooser.isVisible();
            click(chooser, "Command2");
        });
        fresh.openChooser(kind(), drive.drive());
        EXPECT_TRUE(stayedOpen);
        EXPECT_EQ(fresh.viewer(kind()), nullptr);
    }
}

TEST_P(KioskChooserTest, NamesInCodePage932AreListedReadablyAndOpenByTheirBytes) {
    // "時刻表.csv", whose 表 ends in a backslash byte, and the picture of its first page,
    // "駅.bmp", are named in code page 932 on disk.
    std::vector<std::string> items = kioskItems("時刻表", "T");
    // Item 3 holds entry 0's picture name, so the first page loads the picture written below, and
    // its width of 9 shows that the file was found by its bytes.
    items[3] = "駅";
    drive.writeKioskFile(kind(), "\x8E\x9E\x8D\x8F\x95\x5C.csv", itemLines(items, 4, true));
    drive.writePicture(kind(), "\x89\x77", 9, 4);
    openChooser([&](KioskChooser& chooser) {
        EXPECT_EQ(listed(chooser),
                  (std::vector<std::string>{"A.CSV", "b.csv", "c.Csv", "時刻表.csv"}));
        select(chooser, "時刻表.csv");
        EXPECT_NO_THROW(click(chooser, "Command1"));
    });
    ASSERT_NE(kiosk.viewer(kind()), nullptr);
    EXPECT_EQ(kiosk.viewer(kind())->windowTitle().toStdString(), "時刻表");
    EXPECT_EQ(kiosk.viewer(kind())->findChild<QLabel*>("Picture1_1")->width(), 9);
}

TEST_P(KioskChooserTest, HiddenChooserComesBackAsLeftAndAClosedOneAfresh) {
    openChooser([&](KioskChooser& chooser) {
        select(chooser, "b.csv");
        click(chooser, "Command2");
    });
    // Written after the first opening; its leading digit sorts ahead of the other names.
    drive.writeKioskFile(kind(), "0new.csv", itemLines(kioskItems("n", ""), 4, true));

    openChooser([&](KioskChooser& chooser) {
        EXPECT_EQ(chooser.selectedName(), "b.csv");
        EXPECT_EQ(listed(chooser).size(), 3u) << "the folder is not read again";
        chooser.close();
    });
    EXPECT_EQ(kiosk.chooser(kind()), nullptr) << "the close box discards the chooser";

    // The close box discarded the chooser, so this opening builds a new one that reads the folder
    // again and starts with no selection.
    openChooser([&](KioskChooser& chooser) {
        EXPECT_EQ(chooser.selectedName(), "");
        EXPECT_EQ(listed(chooser),
                  (std::vector<std::string>{"0new.csv", "A.CSV", "b.csv", "c.Csv"}));
        click(chooser, "Command2");
    });
}

TEST_P(KioskChooserTest, AMissingKioskFolderEndsTheProgramNamingIt) {
    // With the folder gone, opening must end the program and keep no chooser.
    std::filesystem::remove_all(folder());
    try {
        kiosk.openChooser(kind(), drive.drive());
        FAIL() << "the chooser opened";
    } catch (const ProgramEnded& end) {
        EXPECT_NE(std::string(end.what()).find(folder().string()), std::string::npos) << end.what();
    }
    EXPECT_EQ(kiosk.chooser(kind()), nullptr);
}

std::string kindName(const ::testing::TestParamInfo<KioskKind>& info) {
    return ::testing::PrintToString(info.param);
}

INSTANTIATE_TEST_SUITE_P(Kinds, KioskChooserTest, ::testing::ValuesIn(kioskKinds), kindName);

// Each of the three menu functions opens its own chooser modally and returns once Command2 hides
// it; the dialog's title tells which chooser was shown.
TEST(KioskMenu, EachItemShowsItsChooserAndReturnsWhenItIsHidden) {
    KioskDrive drive;
    struct Case {
        void (*open)(const Drive&);
        const char* title;
    };
    for (const Case& c :
         {Case{openEkibenChooser, "駅弁選択"}, Case{openTrainMagazineChooser, "列車雑誌選択"},
          Case{openTravelMagazineChooser, "旅雑誌選択"}}) {
        std::string title;
        ModalDriver driver([&](QDialog& chooser) {
            title = chooser.windowTitle().toStdString();
            click(chooser, "Command2");
        });
        c.open(drive.drive());
        EXPECT_EQ(title, c.title);
    }
}

} // namespace
