/*
 * Checks the byte formats the demo tools write. BMPs are decoded back through Qt's own reader. The
 * masked sprite is drawn with AND and then XOR over a scene colour. WAVE files have their header
 * fields and sample bytes read at fixed offsets with littleEndianAt.
 */
#include "tools/demo_files.h"
#include "tools/demo_sounds.h"

#include "platform/little_endian.h"
#include "platform/surface.h"

#include <QByteArray>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

namespace {

QImage decodeBmp(const std::string& bytes) {
    // Decoding with Qt's BMP reader checks the encoder against a reader that has nothing to do
    // with it.
    return QImage::fromData(QByteArray(bytes.data(), qsizetype(bytes.size())), "BMP");
}

TEST(DemoFormats, Bmp24KeepsEveryPixelWhateverTheRowPadding) {
    // Widths 1 to 5 give row lengths 3, 6, 9, 12 and 15 bytes, which need 1, 2, 3, 0 and 1 padding
    // bytes.
    for (int width : {1, 2, 3, 4, 5}) {
        SCOPED_TRACE(width);
        QImage picture(width, 3, QImage::Format_RGB32);
        // Each channel changes with x, y or both, so a swapped channel or a shifted pixel shows.
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < width; ++x)
                picture.setPixel(x, y, qRgb(40 * x + 1, 70 * y + 2, 3 + x + y));
        const std::string bytes = encodeBmp24(picture);
        EXPECT_EQ(littleEndianAt(bytes, 28, 2), 24u) << "bits per pixel";
        EXPECT_EQ(littleEndianAt(bytes, 2, 4), bytes.size());
        // For width 1, a 3-byte row pads to 4, so 3 rows plus the 54-byte header make 66; width 5
        // pads 15 to 16, giving 102.
        EXPECT_EQ(bytes.size(), 54u + 3u * ((3u * width + 3u) & ~3u));
        const QImage back = decodeBmp(bytes);
        ASSERT_EQ(back.size(), picture.size());
        // Alpha is masked off, since a 24-bit file holds none.
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < width; ++x)
                EXPECT_EQ(back.pixel(x, y) & 0xFFFFFF, picture.pixel(x, y) & 0xFFFFFF)
                    << x << "," << y;
    }
}

// The masked sprite drawn as the scene draws it: mask half ANDed, picture half XORed.
TEST(DemoFormats, MaskedSpriteShowsItsPixelsAndLeavesTheSceneElsewhere) {
    QImage sprite(3, 1, QImage::Format_ARGB32);
    sprite.setPixel(0, 0, qRgba(200, 10, 30, 255)); // drawn
    sprite.setPixel(1, 0, qRgba(0, 0, 0, 255));     // drawn black
    sprite.setPixel(2, 0, qRgba(90, 90, 90, 0));    // not drawn
    const QImage masked = decodeBmp(encodeBmp24(maskedSprite(sprite)));
    ASSERT_EQ(masked.width(), 6);

    Surface source(6, 1);
    for (int x = 0; x < 6; ++x)
        source.at(x, 0) = masked.pixel(x, 0);
    const std::uint32_t scene = toPixel(0x00336699);
    Surface dest(3, 1, scene);
    // The mask half starts at x 3 and the picture half at x 0. The AND must come before the XOR.
    blit(dest, 0, 0, 3, 1, source, 3, 0, RasterOp::SrcAnd);
    blit(dest, 0, 0, 3, 1, source, 0, 0, RasterOp::SrcInvert);
    // This is the drawn pixel's qRgba(200, 10, 30) as a 0x00BBGGRR colour value. Pixel 2 keeps the
    // scene only if its mask is all ones and its picture is zero.
    EXPECT_EQ(dest.at(0, 0), toPixel(0x001E0AC8));
    EXPECT_EQ(dest.at(1, 0), toPixel(0));
    EXPECT_EQ(dest.at(2, 0), scene);
}

TEST(DemoFormats, WaveHeaderAndSamplesFollowTheFormat) {
    struct Case {
        WaveFormat format;
        std::vector<double> samples;
        std::vector<std::uint8_t> data;
    };
    // At 16 bits, 1.0 becomes 0x7FFF, -1.0 becomes 0x8001 and 0.5 becomes 0x4000, each written to
    // every channel. At 8 bits the samples are offset by 128, and the odd 3-byte data gets one pad
    // byte.
    const Case cases[] = {
        {{22050, 2, 16}, {1.0, -1.0}, {0xFF, 0x7F, 0xFF, 0x7F, 0x01, 0x80, 0x01, 0x80}},
        {{44100, 1, 16}, {0.0, 0.5}, {0x00, 0x00, 0x00, 0x40}},
        {{11025, 1, 8}, {0.0, 1.0, -1.0}, {128, 255, 1, 0 /* padding */}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.format.sampleRate) + "/" +
                     std::to_string(c.format.bitsPerSample));
        const std::string bytes = encodeWave(c.samples, c.format);
        const std::uint32_t block = std::uint32_t(c.format.channels * c.format.bitsPerSample / 8);
        EXPECT_EQ(bytes.substr(0, 4), "RIFF");
        // The RIFF size counts everything after its first 8 bytes, the pad byte included. The data
        // size at offset 40 does not count the pad.
        EXPECT_EQ(littleEndianAt(bytes, 4, 4), bytes.size() - 8);
        EXPECT_EQ(bytes.substr(8, 8), "WAVEfmt ");
        EXPECT_EQ(littleEndianAt(bytes, 20, 2), 1u) << "PCM";
        EXPECT_EQ(littleEndianAt(bytes, 22, 2), std::uint32_t(c.format.channels));
        EXPECT_EQ(littleEndianAt(bytes, 24, 4), std::uint32_t(c.format.sampleRate));
        // The byte rate is the sample rate times the block: 22050 x 4 = 88200 in the first case.
        EXPECT_EQ(littleEndianAt(bytes, 28, 4), std::uint32_t(c.format.sampleRate) * block);
        EXPECT_EQ(littleEndianAt(bytes, 32, 2), block);
        EXPECT_EQ(littleEndianAt(bytes, 34, 2), std::uint32_t(c.format.bitsPerSample));
        EXPECT_EQ(bytes.substr(36, 4), "data");
        EXPECT_EQ(littleEndianAt(bytes, 40, 4), block * c.samples.size());
        EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin() + 44, bytes.end()), c.data);
    }
}

} // namespace
