/*
 * Checks the kiosk files on the demo drive for each of three kinds. Every CSV must read to a title
 * and twenty four-item entries, with non-empty left captions and bodies. Exactly one entry per
 * file has an empty picture, and every named picture, or Null in its place, must load. KioskKind
 * here only pairs the file and picture folder names of one kind.
 */
#include "tests/tools/demo_drive_support.h"

#include "platform/item_reader.h"
#include "platform/picture_file.h"

#include <gtest/gtest.h>

#include <string_view>

namespace {

struct KioskKind {
    std::string_view files;
    std::string_view pictures;
};

const KioskKind kKinds[] = {
    {folders::ekibenFiles, folders::ekibenPictures},
    {folders::trainMagazineFiles, folders::trainMagazinePictures},
    {folders::travelMagazineFiles, folders::travelMagazinePictures},
};

TEST(DemoKiosk, EveryKioskFileHoldsTwentyEntriesWhosePicturesLoad) {
    const Drive drive = demoDrive();
    for (const auto& kind : kKinds) {
        SCOPED_TRACE(std::string(kind.files));
        const auto pictureFolder = drive.folder(kind.pictures);
        // The Null picture must load as a non-empty picture, because empty picture names fall back
        // to it.
        EXPECT_FALSE(loadPicture(Drive::resolve(pictureFolder, "Null.bmp")).empty());
        const auto files = csvFiles(drive.folder(kind.files));
        ASSERT_GE(files.size(), 2u);
        for (const auto& file : files) {
            SCOPED_TRACE(file.string());
            ItemReader reader(file);
            std::vector<std::string> items;
            while (auto item = reader.next())
                items.push_back(*item);
            // 81 = 1 title + 20 entries x 4 items.
            ASSERT_EQ(items.size(), 81u);
            EXPECT_FALSE(items[0].empty()) << "the title";
            int emptyPictures = 0;
            for (int e = 0; e < 20; ++e) {
                // Entry e's left caption is at 1 + 4e, its picture at 3 + 4e and its body at 4 +
                // 4e; entry 19 uses 77, 79 and 80. The right caption at 2 + 4e is not checked.
                const std::string& left = items[std::size_t(1 + 4 * e)];
                const std::string& picture = items[std::size_t(3 + 4 * e)];
                const std::string& body = items[std::size_t(4 + 4 * e)];
                EXPECT_FALSE(left.empty());
                EXPECT_FALSE(body.empty());
                emptyPictures += picture.empty();
                const std::string name = picture.empty() ? "Null" : picture;
                EXPECT_NO_THROW(loadPicture(Drive::resolve(pictureFolder, name + ".bmp"))) << name;
            }
            // Exactly one entry per file may have an empty picture name, none more.
            EXPECT_EQ(emptyPictures, 1);
        }
    }
}

} // namespace
