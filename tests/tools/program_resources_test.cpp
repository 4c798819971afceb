/*
 * Checks the pictures built into the program's Qt resources. Each picture must load with the width
 * and height listed in a table. The paper picture must have no colour and exactly four grey
 * levels. The credits picture must have no colour and black first and last pixels.
 */
#include <QImage>
#include <QString>

#include <gtest/gtest.h>

namespace {

struct ResourceCase {
    const char* path;
    int width;
    int height;
};

// Each resource path with the width and height it must load at.
const ResourceCase kResources[] = {
    {":/resources/icon.png", 32, 32},
    {":/resources/clock_dial.bmp", 95, 93},
    {":/resources/station_chooser.bmp", 428, 236},
    {":/resources/ekiben_chooser.bmp", 320, 240},
    {":/resources/train_magazine_chooser.bmp", 320, 240},
    {":/resources/travel_magazine_chooser.bmp", 300, 225},
    {":/resources/paper.bmp", 767, 640},
    {":/resources/credits.bmp", 620, 1399},
};

TEST(ProgramResources, EveryPictureIsBuiltInWithItsSize) {
    for (const auto& resource : kResources) {
        SCOPED_TRACE(resource.path);
        const QImage picture(QString::fromUtf8(resource.path));
        ASSERT_FALSE(picture.isNull());
        EXPECT_EQ(picture.width(), resource.width);
        EXPECT_EQ(picture.height(), resource.height);
    }
}

// Distinct grey values of a picture, and whether any pixel has colour.
struct Tones {
    int greys = 0;
    bool coloured = false;
};

Tones tonesOf(const QImage& picture) {
    // Flags indexed by the green channel, which equals the grey level when the pixel has no
    // colour.
    bool seen[256] = {};
    Tones tones;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            // A pixel is coloured when its three channels are not all equal.
            if (qRed(pixel) != qGreen(pixel) || qGreen(pixel) != qBlue(pixel))
                tones.coloured = true;
            // Distinct greys are counted by green alone, so the count is only a grey count for a
            // picture with no colour.
            if (!seen[qGreen(pixel)]) {
                seen[qGreen(pixel)] = true;
                ++tones.greys;
            }
        }
    return tones;
}

TEST(ProgramResources, PaperHasFourGreysAndCreditsAreGreyOnBlack) {
    const Tones paper = tonesOf(QImage(":/resources/paper.bmp"));
    EXPECT_FALSE(paper.coloured);
    EXPECT_EQ(paper.greys, 4);

    const QImage credits(":/resources/credits.bmp");
    EXPECT_FALSE(tonesOf(credits).coloured);
    // (0, 0) and (619, 1398) are the first and last pixels of the 620 by 1399 credits picture.
    EXPECT_EQ(credits.pixel(0, 0), qRgb(0, 0, 0));
    EXPECT_EQ(credits.pixel(619, 1398), qRgb(0, 0, 0));
}

} // namespace
