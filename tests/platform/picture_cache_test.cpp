#include "platform/failure.h"
#include "platform/picture_cache.h"

#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

void writePicture(const QString& path, QRgb colour) {
    QImage image(2, 1, QImage::Format_RGB32);
    image.fill(colour);
    ASSERT_TRUE(image.save(path, "BMP"));
}

TEST(PictureCache, ReadsAFileOnceUntilCleared) {
    QTemporaryDir dir;
    const QString path = dir.filePath("train.bmp");
    writePicture(path, qRgb(255, 0, 0));
    PictureCache cache;
    const auto first = cache.load(path.toStdString());
    EXPECT_EQ(first->at(0, 0), 0x000000FFu);
    writePicture(path, qRgb(0, 0, 255));
    EXPECT_EQ(cache.load(path.toStdString()), first)
        << "the same picture, kept from the first read";
    cache.clear();
    const auto afresh = cache.load(path.toStdString());
    EXPECT_NE(afresh, first);
    EXPECT_EQ(afresh->at(0, 0), 0x00FF0000u) << "read afresh";
}

TEST(PictureCache, AFailedLoadIsNotKept) {
    QTemporaryDir dir;
    const QString path = dir.filePath("late.bmp");
    PictureCache cache;
    EXPECT_THROW(cache.load(path.toStdString()), Failure);
    writePicture(path, qRgb(0, 255, 0));
    EXPECT_EQ(cache.load(path.toStdString())->at(0, 0), 0x0000FF00u);
}

} // namespace
