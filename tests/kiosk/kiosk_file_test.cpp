/*
 * Checks readKioskFile on kiosk CSV files of 81 items: the title first, then 20 entries of four
 * items each. The layouts spread the items over lines in different ways and add items after the
 * last one, and every layout must read the same. Short or missing files, and an empty selection
 * passed to kioskFilePath, must fail with a Failure whose message names the file or the folder.
 */
#include "kiosk/kiosk_file.h"
#include "platform/failure.h"
#include "tests/support/kiosk_fixture.h"

#include <gtest/gtest.h>

namespace {

// Compares the title and then every entry field by field, so a failure names the entry.
void expectSameFile(const KioskFile& expected, const KioskFile& actual) {
    EXPECT_EQ(expected.title, actual.title);
    for (int e = 0; e < kioskEntryCount; ++e) {
        SCOPED_TRACE("entry " + std::to_string(e));
        EXPECT_EQ(expected.entries[e].leftCaption, actual.entries[e].leftCaption);
        EXPECT_EQ(expected.entries[e].rightCaption, actual.entries[e].rightCaption);
        EXPECT_EQ(expected.entries[e].pictureName, actual.entries[e].pictureName);
        EXPECT_EQ(expected.entries[e].bodyText, actual.entries[e].bodyText);
    }
}

// perLine items go on each line, titleAlone puts the title on a line of its own, and extraItems
// are appended after the 81 items.
struct Layout {
    const char* name;
    std::size_t perLine;
    bool titleAlone;
    int extraItems;
};

void PrintTo(const Layout& layout, std::ostream* os) {
    *os << layout.name;
}

class KioskFileLayout : public ::testing::TestWithParam<Layout> {};

TEST_P(KioskFileLayout, ReadsTitleAndTwentyEntriesInOrder) {
    const Layout layout = GetParam();
    KioskDrive drive;
    std::vector<std::string> items = kioskItems("駅弁の旅", "");
    // Items beyond the 81st must be ignored, so the file still reads as the plain 81.
    for (int i = 0; i < layout.extraItems; ++i)
        items.push_back("余り" + std::to_string(i));
    drive.writeKioskFile(KioskKind::ekiben, "a.csv",
                         itemLines(items, layout.perLine, layout.titleAlone));

    expectSameFile(expectedKioskFile("駅弁の旅", ""),
                   readKioskFile(drive.fileFolder(KioskKind::ekiben) / "a.csv"));
}

INSTANTIATE_TEST_SUITE_P(Layouts, KioskFileLayout,
                         ::testing::Values(Layout{"OneItemPerLine", 1, false, 0},
                                           Layout{"TitleThenOneEntryPerLine", 4, true, 0},
                                           Layout{"AllOnOneLine", 81, false, 0},
                                           Layout{"UnevenLines", 7, false, 0},
                                           Layout{"ExtraItemsAfterTheLast", 4, true, 9}),
                         [](const ::testing::TestParamInfo<Layout>& info) {
                             return info.param.name;
                         });

TEST(KioskFile, QuotedCaptionKeepsItsCommaAndLosesItsQuotes) {
    KioskDrive drive;
    drive.writeKioskFile(KioskKind::ekiben, "a.csv", itemLines(kioskItems("t", ""), 4, true));
    const std::filesystem::path file = drive.fileFolder(KioskKind::ekiben) / "a.csv";

    // Entry 2's left caption is written quoted with a comma inside; the reader keeps the comma and
    // drops the quotes.
    EXPECT_EQ(readKioskFile(file).entries[2].leftCaption, "東京,大阪");
}

struct ShortCase {
    const char* name;
    int items; // how many of the 81 items the file holds
    const char* expected;
};

void PrintTo(const ShortCase& c, std::ostream* os) {
    *os << c.name;
}

class ShortKioskFile : public ::testing::TestWithParam<ShortCase> {};

TEST_P(ShortKioskFile, FailsNamingTheFileAndWhereItEnds) {
    const ShortCase c = GetParam();
    KioskDrive drive;
    std::vector<std::string> items = kioskItems("t", "");
    // Cutting the list short makes the file end after c.items items.
    items.resize(c.items);
    drive.writeKioskFile(KioskKind::ekiben, "short.csv", itemLines(items, 1, false));
    const std::filesystem::path file = drive.fileFolder(KioskKind::ekiben) / "short.csv";

    try {
        readKioskFile(file);
        FAIL() << "a file of " << c.items << " items was read";
    } catch (const Failure& failure) {
        // The message is exactly the path, a colon and a space, then where the file ends, for
        // example after item 80 of 81.
        EXPECT_EQ(std::string(failure.what()), file.string() + ": " + c.expected);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ShortKioskFile,
    ::testing::Values(ShortCase{"LastItemMissing", 80, "the kiosk file ends after item 80 of 81"},
                      ShortCase{"OnlyTheTitle", 1, "the kiosk file ends after item 1 of 81"}),
    [](const ::testing::TestParamInfo<ShortCase>& info) { return info.param.name; });

TEST(KioskFile, MissingFileFailsNamingIt) {
    KioskDrive drive;
    const std::filesystem::path file = drive.fileFolder(KioskKind::ekiben) / "gone.csv";
    try {
        readKioskFile(file);
        FAIL() << "a missing file was read";
    } catch (const Failure& failure) {
        // Only the path is required in the message, not its wording.
        EXPECT_NE(std::string(failure.what()).find(file.string()), std::string::npos)
            << failure.what();
    }
}

TEST(KioskFilePath, NoSelectionFailsNamingTheFolder) {
    KioskDrive drive;
    const std::filesystem::path folder = drive.fileFolder(KioskKind::trainMagazine);
    try {
        // An empty selected name points to no file, so the folder is named instead.
        kioskFilePath(folder, "");
        FAIL() << "an empty selection gave a path";
    } catch (const Failure& failure) {
        EXPECT_EQ(std::string(failure.what()), folder.string() + ": no kiosk file is selected");
    }
}

} // namespace
