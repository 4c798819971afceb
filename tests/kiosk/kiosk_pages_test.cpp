/*
 * Checks the kiosk viewer's paging helpers without a window. Page indexes wrap over the 20
 * entries, and takeKioskFile copies a read file into the viewer's members and restarts paging.
 * turnPage moves the index, returns the new entry and points pagePicturePath at that entry's
 * picture on disk.
 */
#include "kiosk/kiosk_pages.h"
#include "tests/support/kiosk_fixture.h"

#include <gtest/gtest.h>

namespace {

TEST(PageIndex, TurnsWrapAtBothEnds) {
    struct Case {
        int from;
        int next;
        int previous;
    };
    // Next of 19 is 0 and previous of 0 is 19; inner indexes step by one.
    for (const Case& c : {Case{0, 1, 19}, Case{5, 6, 4}, Case{18, 19, 17}, Case{19, 0, 18}}) {
        EXPECT_EQ(nextPageIndex(c.from), c.next) << "from " << c.from;
        EXPECT_EQ(previousPageIndex(c.from), c.previous) << "from " << c.from;
    }
}

// Every start index must come back to itself after 20 turns either way, and every index in between
// must stay within 0 to 19.
TEST(PageIndex, TwentyTurnsEitherWayComeBackToTheSameEntry) {
    for (int start = 0; start < kioskEntryCount; ++start) {
        int forward = start;
        int back = start;
        for (int i = 0; i < kioskEntryCount; ++i) {
            forward = nextPageIndex(forward);
            back = previousPageIndex(back);
            ASSERT_GE(forward, 0);
            ASSERT_LT(forward, kioskEntryCount);
            ASSERT_GE(back, 0);
            ASSERT_LT(back, kioskEntryCount);
        }
        EXPECT_EQ(forward, start);
        EXPECT_EQ(back, start);
    }
}

TEST(TakeKioskFile, OnlyAnEmptyPictureNameBecomesNullAndPagingStartsAgain) {
    KioskFile file = expectedKioskFile("題", "");
    // Only the empty name becomes Null; "null" and a lone space are kept as written.
    file.entries[0].pictureName = "";
    file.entries[7].pictureName = "null";
    file.entries[8].pictureName = " ";
    KioskViewerMembers members;
    // Leftovers from an earlier file, which takeKioskFile must reset to page 0 and an empty
    // picture path.
    members.pageIndex = 5;
    members.pagePicturePath = "/somewhere/pic5.bmp";

    takeKioskFile(members, file);

    EXPECT_EQ(members.kioskTitle, "題");
    EXPECT_EQ(members.kioskEntries[0].pictureName, "Null");
    EXPECT_EQ(members.kioskEntries[7].pictureName, "null");
    EXPECT_EQ(members.kioskEntries[8].pictureName, " ");
    EXPECT_EQ(members.kioskEntries[1].pictureName, "pic1");
    EXPECT_EQ(members.kioskEntries[19].bodyText, "本文19");
    EXPECT_EQ(members.pageIndex, 0);
    EXPECT_EQ(members.pagePicturePath, "");
}

TEST(TurnPage, PointsThePicturePathAtTheNewEntryMatchedWithoutCaseByEitherReading) {
    KioskDrive drive;
    const std::filesystem::path folder = drive.pictureFolder(KioskKind::travelMagazine);
    drive.writePicture(KioskKind::travelMagazine, "MOUNTAIN", 3, 3);
    // "ﾒｼ" in code page 932, which is valid UTF-8 as well and reads "Ҽ" so.
    drive.writePicture(KioskKind::travelMagazine, "\xD2\xBC", 3, 3);
    KioskViewerMembers members;
    takeKioskFile(members, expectedKioskFile("t", ""));
    members.kioskEntries[19].pictureName = "Mountain";
    members.kioskEntries[1].pictureName = "ﾒｼ";

    // Turning back from 0 reaches 19. The entry's Mountain finds the file MOUNTAIN on disk, and
    // the file's own spelling goes into the path.
    const KioskEntry& back = turnPage(members, PageTurn::back, folder);
    EXPECT_EQ(members.pageIndex, 19);
    EXPECT_EQ(&back, &members.kioskEntries[19]);
    EXPECT_EQ(members.pagePicturePath, folder / "MOUNTAIN.bmp");

    turnPage(members, PageTurn::forward, folder);
    EXPECT_EQ(members.pageIndex, 0);
    EXPECT_EQ(members.pagePicturePath, folder / "pic0.bmp");

    // Entry 1's name matches the file through its code page 932 reading, and the path keeps the
    // file's own bytes.
    turnPage(members, PageTurn::forward, folder);
    EXPECT_EQ(members.pagePicturePath, folder / "\xD2\xBC.bmp");
}

} // namespace
