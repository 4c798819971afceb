#include "platform/failure.h"
#include "platform/little_endian.h"
#include "platform/picture_file.h"
#include "platform/whole_file.h"
#include "tests/support/bmp_file.h"
#include "tests/support/file_folder.h"
#include "tests/support/image_pixels.h"
#include "tests/support/little_endian_bytes.h"
#include "tests/support/station_fixture.h"

#include <QImage>

#include <cstring>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

class PictureFile : public FileFolderTest {
protected:
    // A 3 x 2 picture in the given storage format: red, green, blue over white, grey, black.
    fs::path writeBmp(const std::string& name, QImage::Format format) const {
        QImage image(3, 2, QImage::Format_RGB32);
        const QRgb colours[] = {qRgb(255, 0, 0),     qRgb(0, 255, 0),     qRgb(0, 0, 255),
                                qRgb(255, 255, 255), qRgb(128, 128, 128), qRgb(0, 0, 0)};
        for (int i = 0; i < 6; ++i)
            image.setPixel(i % 3, i / 3, colours[i]);
        image.convertTo(format);
        ::writeBmp(image, path(name));
        return path(name);
    }
};

const std::vector<std::uint32_t> kBmpPixels = {toPixel(0x000000FF), toPixel(0x0000FF00),
                                               toPixel(0x00FF0000), toPixel(0x00FFFFFF),
                                               toPixel(0x00808080), toPixel(0x00000000)};

TEST_F(PictureFile, BitmapsOfEveryDepthLoadAsPixelsOfTheirColours) {
    for (QImage::Format format :
         {QImage::Format_RGB32, QImage::Format_RGB888, QImage::Format_Indexed8}) {
        const Surface s = loadPicture(writeBmp("p" + std::to_string(int(format)) + ".bmp", format));
        EXPECT_EQ(s.width, 3);
        EXPECT_EQ(s.height, 2);
        EXPECT_EQ(s.pixels, kBmpPixels) << "format " << int(format);
    }
}

TEST_F(PictureFile, GifLoadsFromItsPalette) {
    // 2 x 1 GIF, palette red and blue, pixels 0 and 1.
    const std::string gif = std::string("GIF89a\x02\x00\x01\x00\x80\x00\x00", 13) +
                            std::string("\xFF\x00\x00\x00\x00\xFF", 6) +
                            std::string("\x2C\x00\x00\x00\x00\x02\x00\x01\x00\x00", 10) +
                            std::string("\x02\x02\x44\x0A\x00\x3B", 6);
    const Surface s = loadPicture(write("p.gif", gif));
    EXPECT_EQ(s.width, 2);
    EXPECT_EQ(s.height, 1);
    EXPECT_EQ(s.pixels, (std::vector<std::uint32_t>{toPixel(0x000000FF), toPixel(0x00FF0000)}));
}

TEST_F(PictureFile, FailuresNameTheFileAndTheReason) {
    fs::create_directory(path("folder.bmp"));
    struct Case {
        fs::path file;
        std::string reason;
    };
    const Case cases[] = {
        {path("missing.bmp"), "no such file"},
        {path("folder.bmp"), "is a folder, not a file"},
        {write("empty.bmp", ""), "not a picture"},
        {write("text.bmp", "this is no picture\n"), "not a picture"},
        {write("short.bmp", "BM\x36\x00\x00\x00"), "not a picture"},
    };
    for (const Case& c : cases) {
        try {
            loadPicture(c.file);
            ADD_FAILURE() << c.file << " loaded";
        } catch (const Failure& f) {
            const std::string text = f.what();
            EXPECT_NE(text.find(c.file.string()), std::string::npos) << text;
            EXPECT_NE(text.find(c.reason), std::string::npos) << text;
        }
    }
}

// `bmp`, a bitmap as Qt writes it (bottom up, every row padded), with its rows stored top down.
std::string topDown(const std::string& bmp) {
    const std::size_t dataOffset = littleEndianAt(bmp, 10, 4);
    const auto height = std::int32_t(littleEndianAt(bmp, 22, 4));
    const std::size_t row = (bmp.size() - dataOffset) / std::size_t(height);
    std::string flipped = bmp.substr(0, dataOffset);
    for (std::int32_t y = height - 1; y >= 0; --y)
        flipped += bmp.substr(dataOffset + std::size_t(y) * row, row);
    std::string field;
    putLittleEndian(field, std::uint32_t(-height), 4);
    return flipped.replace(22, 4, field);
}

// A picture of 3 rows that Qt writes at `bits` bits a pixel, no pixel black or of colour 0.
QImage pictureOf(int bits, int width) {
    QImage image(width, 3,
                 bits == 24  ? QImage::Format_RGB32
                 : bits == 1 ? QImage::Format_Mono
                             : QImage::Format_Indexed8);
    // Qt writes a row's bytes past its last pixel as they are in memory: they are set here.
    std::memset(image.bits(), 0, std::size_t(image.sizeInBytes()));
    // Qt writes an indexed picture of up to 16 colours at 4 bits, of more at 8.
    const int colours = bits == 1 ? 2 : bits == 4 ? 16 : 40;
    if (bits != 24)
        for (int i = 0; i < colours; ++i)
            image.setColor(i, qRgb(30 + 5 * i, 200 - 4 * i, 60 + 3 * i));
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < width; ++x) {
            if (bits == 24)
                image.setPixel(x, y, qRgb(40 * x + 10, 255 - 60 * y, 40 * x + 20 * y + 5));
            else
                image.setPixel(x, y, bits == 1 ? 1 : 1 + (x + 3 * y) % (colours - 1));
        }
    return image;
}

// A bitmap without its last stored row's padding, as some programs write it, loads with every
// pixel of every row as the whole file gives it, stored bottom up or top down, at every depth;
// one byte more cut off, it is refused with how much pixel data it holds and its rows need.
TEST_F(PictureFile, ABitmapWithoutItsLastRowsPaddingLoadsEveryPixelButOneByteShorterIsRefused) {
    for (const int bits : {24, 8, 4, 1}) {
        for (const bool storedTopDown : {false, true}) {
            for (const int width : {1, 2, 3, 4, 5}) {
                SCOPED_TRACE(testing::Message()
                             << bits << " bits, " << (storedTopDown ? "top down" : "bottom up")
                             << ", width " << width);
                const QImage image = pictureOf(bits, width);
                const std::string name = "w" + std::to_string(width) + ".bmp";
                ::writeBmp(image, path(name));
                std::string whole = readWholeFile(path(name), "picture");
                ASSERT_EQ(littleEndianAt(whole, 28, 2), std::uint32_t(bits));
                if (storedTopDown)
                    whole = topDown(whole);
                const Surface wholePicture = loadPicture(write(name, whole));
                ASSERT_EQ(wholePicture.pixels, pixelsOf(image));

                const std::size_t rowBytes = (std::size_t(width) * bits + 7) / 8;
                const std::size_t padding = (4 - rowBytes % 4) % 4;
                const std::size_t loads = whole.size() - padding;
                EXPECT_EQ(loadPicture(write(name, whole.substr(0, loads))).pixels,
                          wholePicture.pixels);

                const std::string failure =
                    failureOf([&] { loadPicture(write(name, whole.substr(0, loads - 1))); });
                const std::size_t needed = 2 * (rowBytes + padding) + rowBytes;
                EXPECT_NE(failure.find(path(name).string() + ": its pixel data is cut short: " +
                                       std::to_string(needed - 1) + " bytes, its rows need " +
                                       std::to_string(needed)),
                          std::string::npos)
                    << failure;
            }
        }
    }
}

// The reader starts on the pixel data after the colour table where the data offset points
// before its end: the pixel data is counted from there, so that a bitmap whose rows end early
// there is refused and one whose rows are all there loads every pixel.
TEST_F(PictureFile, PixelDataIsCountedFromWhereTheReaderStartsOnIt) {
    const std::string name = "offset.bmp";
    // The file written for `image` at its depth, without its last `cut` bytes, with the data
    // offset `dataOffset`.
    const auto written = [&](const QImage& image, std::size_t cut, std::uint32_t dataOffset) {
        ::writeBmp(image, path(name));
        const std::string whole = readWholeFile(path(name), "picture");
        std::string offset;
        putLittleEndian(offset, dataOffset, 4);
        return write(name, whole.substr(0, whole.size() - cut).replace(10, 4, offset));
    };
    // Rows of 9 bytes and 3 of padding, the last row's left out.
    const QImage trueColour = pictureOf(24, 3);
    EXPECT_EQ(loadPicture(written(trueColour, 3, 0)).pixels, pixelsOf(trueColour));

    // 40 colours of 4 bytes after the header; rows of 3 bytes and 1 of padding, the last row's
    // padding and last byte left out.
    const QImage indexed = pictureOf(8, 3);
    const std::string failure = failureOf([&] { loadPicture(written(indexed, 2, 14 + 40 + 8)); });
    EXPECT_NE(failure.find(path(name).string() +
                           ": its pixel data is cut short: 10 bytes, its rows need 11"),
              std::string::npos)
        << failure;
}

// A run-length bitmap is drawn from its codes alone: the pixels that a delta and an early end
// of the bitmap skip are black. Cut short, it is refused with where its data ends.
TEST_F(PictureFile, ARunLengthBitmapShowsTheSkippedPixelsBlackAndIsRefusedCutShort) {
    const QList<QRgb> colours = {qRgb(255, 0, 0), qRgb(0, 0, 255)};
    // Bottom up: a red pixel, a delta 2 right and 1 up, two blue pixels, the end of the bitmap.
    const std::string codes = std::string("\1\0\0\2\2\1\2\1\0\1", 10);
    const std::string bytes = runLengthBmpFile(5, 3, false, colours, codes);
    const std::uint32_t k = toPixel(0), r = toPixel(0x0000FF), b = toPixel(0xFF0000);
    EXPECT_EQ(loadPicture(write("rle.bmp", bytes)).pixels,
              (std::vector<std::uint32_t>{k, k, k, k, k, //
                                          k, k, k, b, b, //
                                          r, k, k, k, k}));

    const std::string failure =
        failureOf([&] { loadPicture(write("rle.bmp", bytes.substr(0, bytes.size() - 3))); });
    EXPECT_NE(failure.find(path("rle.bmp").string() +
                           ": its run-length pixel data is cut short: 7 bytes end in row 2 of "
                           "its 3 rows"),
              std::string::npos)
        << failure;
}

TEST_F(PictureFile, NamesInCodePage932OpenByTheirBytesAndAreShownReadably) {
    // "背景.bmp", "駅.bmp" and "層.bmp", named in code page 932.
    EXPECT_EQ(loadPicture(writeBmp("\x94\x77\x8C\x69.bmp", QImage::Format_RGB32)).pixels,
              kBmpPixels);
    const std::string shown = folder().string();
    const struct {
        fs::path file;
        std::string says;
    } cases[] = {
        {write("\x89\x77.bmp", "no picture"), shown + "/駅.bmp: not a picture"},
        {path("\x91\x77.bmp"), shown + "/層.bmp: no such file"},
    };
    for (const auto& c : cases) {
        const std::string failure = failureOf([&] { loadPicture(c.file); });
        EXPECT_NE(failure.find(c.says), std::string::npos) << failure;
    }
}

} // namespace
