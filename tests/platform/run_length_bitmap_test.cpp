#include "platform/run_length_bitmap.h"

#include "tests/support/bmp_file.h"
#include "tests/support/image_pixels.h"
#include "tests/support/little_endian_bytes.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using Pixels = std::vector<std::uint32_t>;

const QList<QRgb> kColours = {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255)};
const std::string kEndOfLine("\0\0", 2);
const std::string kEndOfBitmap("\0\1", 2);

std::string run(int count, int value) {
    return {char(count), char(value)};
}

std::string delta(int right, int up) {
    return {'\0', '\2', char(right), char(up)};
}

// What Qt's picture reader makes of `bytes`.
QImage readerImage(const std::string& bytes) {
    QByteArray content(bytes.data(), qsizetype(bytes.size()));
    QBuffer device(&content);
    device.open(QIODevice::ReadOnly);
    return QImageReader(&device).read();
}

Pixels decodedPixels(const std::string& bytes) {
    const std::optional<RunLengthPicture> picture = decodeRunLengthBitmap(bytes);
    if (!picture || !std::holds_alternative<Surface>(*picture)) {
        ADD_FAILURE() << "not decoded to a picture";
        return {};
    }
    return std::get<Surface>(*picture).pixels;
}

// A picture of `colours` colours with repeats longer than a run takes, short repeats and
// stretches without any.
QImage pattern(int width, int height, int colours) {
    QImage image(width, height, QImage::Format_Indexed8);
    image.setColorCount(colours);
    for (int i = 0; i < colours; ++i)
        image.setColor(i, qRgb(40 + 13 * i, 250 - 11 * i, 90 + 7 * i));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, y == 0 ? 1 : (x / (1 + y % 3) * 7 + y) % colours);
    return image;
}

// A file that codes every pixel decodes to its picture, every pixel as Qt's reader decodes it.
TEST(RunLengthBitmapTest, AWholeFileDecodesToEveryPixelAsTheReaderDecodesIt) {
    for (const bool fourBits : {false, true}) {
        for (const bool topDown : {false, true}) {
            for (const int width : {1, 2, 3, 5, 8, 300}) {
                SCOPED_TRACE(testing::Message()
                             << (fourBits ? "4" : "8") << " bits, "
                             << (topDown ? "top down" : "bottom up") << ", width " << width);
                const QImage image = pattern(width, 5, fourBits ? 16 : 200);
                const std::string bytes = runLengthBmp(image, {fourBits, topDown});
                const Pixels decoded = decodedPixels(bytes);
                EXPECT_EQ(decoded, pixelsOf(image));
                EXPECT_EQ(decoded, pixelsOf(readerImage(bytes)));
            }
        }
    }
}

// Pictures as rows from the top: R, G and B the colours 0 to 2 of the table, '.' black.
Pixels rowsOf(const std::vector<std::string>& rows) {
    Pixels pixels;
    for (const std::string& row : rows)
        for (const char c : row)
            pixels.push_back(c == 'R'   ? kColours[0]
                             : c == 'G' ? kColours[1]
                             : c == 'B' ? kColours[2]
                                        : qRgb(0, 0, 0));
    return pixels;
}

// A whole file's pixels that its codes skip are black, as are colour indices past its table;
// nothing reaches past the end of a row. Codes that stop once they reach the end of the last
// row make a whole file too.
TEST(RunLengthBitmapTest, PixelsThatTheCodesSkipAreBlack) {
    const struct {
        const char* name;
        int width;
        int height;
        bool fourBits;
        std::string codes;
        std::vector<std::string> rows;
    } cases[] = {
        {"end of bitmap before the last row",
         4,
         3,
         false,
         run(4, 0) + kEndOfLine + run(2, 1) + kEndOfBitmap,
         {"....", "GG..", "RRRR"}},
        {"a delta that skips pixels and a row",
         5,
         4,
         false,
         run(1, 0) + delta(2, 2) + run(2, 2) + kEndOfLine + run(5, 1) + kEndOfBitmap,
         {"GGGGG", "...BB", ".....", "R...."}},
        {"end of line before the row is full, no end of bitmap",
         3,
         2,
         false,
         run(1, 2) + kEndOfLine + run(3, 0) + kEndOfLine,
         {"RRR", "B.."}},
        {"colour index past the table", 2, 1, false, run(1, 7) + run(1, 1) + kEndOfBitmap, {".G"}},
        {"colour index just past the table, whose next bytes are the codes",
         2,
         1,
         false,
         run(1, 3) + run(1, 1) + kEndOfBitmap,
         {".G"}},
        {"runs past the row's end are cut off there",
         3,
         2,
         false,
         run(5, 0) + kEndOfLine + std::string("\0\5\1\2\0\1\2\0", 8) + kEndOfBitmap,
         {"GBR", "RRR"}},
        {"a delta past the last column and row stops at them",
         3,
         2,
         false,
         delta(9, 9) + run(1, 2) + kEndOfBitmap,
         {"..B", "..."}},
        {"4 bits: a run takes its byte's halves in turn, as an absolute run its bytes'",
         6,
         1,
         true,
         run(3, 0x01) + std::string("\0\3\x21\0", 4) + kEndOfBitmap,
         {"RGRBGR"}},
        {"4 bits: an absolute run of odd length takes its last byte's high half",
         6,
         1,
         true,
         std::string("\0\5\x01\x20\x10\0", 6) + kEndOfBitmap,
         {"RGBRG."}},
        {"codes that stop once they fill the last row",
         4,
         2,
         false,
         run(4, 1) + kEndOfLine + run(4, 2),
         {"BBBB", "GGGG"}},
        {"an absolute run that fills the last row, without its padding",
         3,
         1,
         false,
         std::string("\0\3\0\1\2", 5),
         {"RGB"}},
        {"an absolute run past the last row's end, ending once it fills the row",
         2,
         1,
         false,
         std::string("\0\5\0\1", 4),
         {"RG"}},
        {"top down", 2, -2, false, run(2, 0) + kEndOfLine + run(1, 1) + kEndOfBitmap, {"RR", "G."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(decodedPixels(runLengthBmpFile(c.width, c.height, c.fourBits, kColours, c.codes)),
                  rowsOf(c.rows));
    }
}

// Coded data that ends before its end-of-bitmap mark and before it reaches the end of its last
// row is cut short: it says how many bytes it holds and in which row they end.
TEST(RunLengthBitmapTest, DataEndingBeforeItsEndIsCutShort) {
    const std::string rowOfRed = run(4, 0) + kEndOfLine;
    const struct {
        const char* name;
        std::string codes;
        std::uint64_t held;
        std::int64_t row;
    } cases[] = {
        {"no coded data", "", 0, 1},
        {"ends after a count", rowOfRed + "\2", 5, 2},
        {"ends after an escape", std::string("\0", 1), 1, 1},
        {"ends in a delta", std::string("\0\2\1", 3), 3, 1},
        {"ends in an absolute run", std::string("\0\3\0\1", 4), 4, 1},
        {"ends before an absolute run's padding", std::string("\0\3\0\1\2", 5), 5, 1},
        {"one pixel short of the last row's end", rowOfRed + rowOfRed + run(3, 2), 10, 3},
        {"last row's absolute run cut a pixel short",
         rowOfRed + rowOfRed + std::string("\0\4\2\2\2", 5), 13, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto picture =
            decodeRunLengthBitmap(runLengthBmpFile(4, 3, false, kColours, c.codes));
        ASSERT_TRUE(picture && std::holds_alternative<RunLengthCutShort>(*picture));
        const auto& cut = std::get<RunLengthCutShort>(*picture);
        EXPECT_EQ(cut.held, c.held);
        EXPECT_EQ(cut.row, c.row);
        EXPECT_EQ(cut.rows, 3);
    }
    // Cut inside its colour table, it holds no coded data.
    const std::string whole = runLengthBmpFile(4, 3, false, kColours, rowOfRed + kEndOfBitmap);
    const auto picture = decodeRunLengthBitmap(whole.substr(0, 14 + 40 + 5));
    ASSERT_TRUE(picture && std::holds_alternative<RunLengthCutShort>(*picture));
    EXPECT_EQ(std::get<RunLengthCutShort>(*picture).held, 0u);
}

// A header that Qt's reader refuses is left to it, and it refuses it; a file that is no
// run-length bitmap is left to it too.
TEST(RunLengthBitmapTest, HeadersTheReaderRefusesAndOtherFilesAreLeftToIt) {
    const std::string codes = run(2, 0) + kEndOfBitmap;
    // The file with the header field at `at` set to `value` of `count` bytes.
    const auto with = [&](std::size_t at, std::uint32_t value, int count, int width = 2,
                          int height = 1) {
        std::string bytes = runLengthBmpFile(width, height, false, kColours, codes);
        std::string field;
        putLittleEndian(field, value, count);
        return bytes.replace(at, std::size_t(count), field);
    };
    const struct {
        const char* name;
        std::string bytes;
    } refused[] = {
        {"two planes", with(26, 2, 2)},
        {"no width", with(18, 0, 4)},
        {"no height", with(22, 0, 4)},
        {"300 colours", with(46, 300, 4)},
        {"257 colours", with(46, 257, 4)},
        {"4 bits a pixel, coded at 8", with(28, 4, 2)},
        {"more pixels than the reader takes", with(18, 20000, 4, 2, 20000)},
        {"a larger image than the reader allocates", with(18, 12000, 4, 2, 12000)},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(decodeRunLengthBitmap(c.bytes).has_value());
        EXPECT_TRUE(readerImage(c.bytes).isNull());
    }
    QImage uncompressed(2, 1, QImage::Format_RGB32);
    uncompressed.fill(Qt::red);
    QByteArray bmp;
    QBuffer device(&bmp);
    device.open(QIODevice::WriteOnly);
    ASSERT_TRUE(uncompressed.save(&device, "BMP"));
    EXPECT_FALSE(decodeRunLengthBitmap(bmp.toStdString()).has_value());
    EXPECT_FALSE(decodeRunLengthBitmap("GIF89a" + std::string(40, '\0')).has_value());
}

// Sets the reader's allocation limit for as long as it lives.
class AllocationLimit {
public:
    explicit AllocationLimit(int megabytes) { QImageReader::setAllocationLimit(megabytes); }
    ~AllocationLimit() { QImageReader::setAllocationLimit(previous_); }
    AllocationLimit(const AllocationLimit&) = delete;
    AllocationLimit& operator=(const AllocationLimit&) = delete;

private:
    int previous_ = QImageReader::allocationLimit();
};

// The reader holds its image to its allocation limit. At the limit, from both sides (the most
// rows of a width that it takes, and one row more), the decoder leaves to it exactly the files
// it refuses; with no limit, both take a picture past the default one.
TEST(RunLengthBitmapTest, TheReadersAllocationLimitIsWhereTheReaderHasIt) {
    const int defaultLimit = QImageReader::allocationLimit();
    ASSERT_GT(defaultLimit, 0);
    // The most rows of `width` pixels, at four bytes a pixel, within `megabytes`.
    const auto largest = [](int megabytes, int width) {
        return int((std::int64_t(megabytes) << 20) / (4 * width));
    };
    const struct {
        int megabytes;
        int width;
    } limits[] = {{defaultLimit, 4096}, {defaultLimit, 5792}, {1, 512}, {1, 300}};
    for (const auto& c : limits) {
        const AllocationLimit limit(c.megabytes);
        const int most = largest(c.megabytes, c.width);
        for (const int rows : {most, most + 1}) {
            SCOPED_TRACE(testing::Message()
                         << c.width << " x " << rows << " at a limit of " << c.megabytes << " MB");
            const std::string bytes =
                runLengthBmpFile(c.width, rows, false, kColours, kEndOfBitmap);
            const bool readerTakes = !readerImage(bytes).isNull();
            EXPECT_EQ(readerTakes, rows == most);
            EXPECT_EQ(decodeRunLengthBitmap(bytes).has_value(), readerTakes);
        }
    }
    const AllocationLimit none(0);
    const std::string pastTheDefault =
        runLengthBmpFile(4096, largest(defaultLimit, 4096) + 1, false, kColours, kEndOfBitmap);
    EXPECT_FALSE(readerImage(pastTheDefault).isNull());
    EXPECT_TRUE(decodeRunLengthBitmap(pastTheDefault).has_value());
}

} // namespace
