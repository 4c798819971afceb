/*
 * Checks that PictureCache keeps each picture it loads by path: a later load returns the same
 * object even after the file changes, clear() drops what is kept so the file is read again, and a
 * load that throws Failure keeps nothing.
 */
#include "platform/failure.h"
#include "platform/picture_cache.h"
#include "tests/support/colour_value.h"
#include "tests/support/temp_folder.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

// Writes a 2 x 1 BMP of one colour; an ASSERT_TRUE failure here returns only from this helper.
void writePicture(const std::filesystem::path& path, QRgb colour) {
    QImage image(2, 1, QImage::Format_RGB32);
    image.fill(colour);
    ASSERT_TRUE(image.save(QString::fromStdString(path), "BMP"));
}

TEST(PictureCache, ReadsAFileOnceUntilCleared) {
    const TempFolder dir;
    const std::filesystem::path path = dir.path() / "train.bmp";
    writePicture(path, qRgb(255, 0, 0));
    PictureCache cache;
    const auto first = cache.load(path);
    EXPECT_EQ(toColourValue(first->at(0, 0)), 0x000000FFu);
    writePicture(path, qRgb(0, 0, 255));
    EXPECT_EQ(cache.load(path), first) << "the same picture, kept from the first read";
    cache.clear();
    const auto afresh = cache.load(path);
    // Compared as handles: a fresh read gives an object other than the one first kept.
    EXPECT_NE(afresh, first);
    EXPECT_EQ(toColourValue(afresh->at(0, 0)), 0x00FF0000u) << "read afresh";
}

TEST(PictureCache, AFailedLoadIsNotKept) {
    const TempFolder dir;
    const std::filesystem::path path = dir.path() / "late.bmp";
    PictureCache cache;
    EXPECT_THROW(cache.load(path), Failure);
    writePicture(path, qRgb(0, 255, 0));
    EXPECT_EQ(toColourValue(cache.load(path)->at(0, 0)), 0x0000FF00u);
}

} // namespace
