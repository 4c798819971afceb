#include "platform/bitmap_rows.h"

#include "tests/support/little_endian_bytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

namespace {

bool windowsHeader(std::uint32_t size) {
    return size == 40 || size == 64 || size == 108 || size == 124;
}

// A bitmap file of `pixelBytes` bytes of pixel data right after its header and tables: a full
// colour table at 8 bits or fewer, the three bit masks after a 40-byte header with bit fields.
// A header of a size other than 40, 64, 108 or 124 is OS/2's, with 16-bit width and height.
// `dataOffset` says where the pixel data starts; by default, right where it does.
std::string bitmap(std::uint32_t headerSize, std::int32_t width, std::int32_t height, int bits,
                   std::uint32_t compression, std::size_t pixelBytes,
                   std::optional<std::uint32_t> dataOffset = std::nullopt) {
    std::size_t tables = 0;
    if (bits <= 8)
        tables = (std::size_t(1) << bits) * (headerSize == 12 ? 3 : 4);
    else if (compression == 3 && headerSize == 40)
        tables = 12;
    std::string b = "BM";
    putLittleEndian(b, 0, 4);
    putLittleEndian(b, 0, 4);
    putLittleEndian(b, dataOffset.value_or(std::uint32_t(14 + headerSize + tables)), 4);
    putLittleEndian(b, headerSize, 4);
    const int sizeBytes = windowsHeader(headerSize) ? 4 : 2;
    putLittleEndian(b, std::uint32_t(width), sizeBytes);
    putLittleEndian(b, std::uint32_t(height), sizeBytes);
    putLittleEndian(b, 1, 2);
    putLittleEndian(b, std::uint32_t(bits), 2);
    if (windowsHeader(headerSize))
        putLittleEndian(b, compression, 4);
    b.resize(14 + headerSize + tables, '\0');
    return b + std::string(pixelBytes, '\x7F');
}

struct Case {
    const char* name;
    std::string bytes;
    std::optional<BitmapRows> expected;
};

// Pixel data is counted from where Qt's reader starts on it: the data offset, or the end of
// the tables where the offset points into them.
TEST(BitmapRowsTest, PixelDataHeldFromWhereTheReaderStartsAgainstWhatTheRowsNeed) {
    const Case cases[] = {
        // Rows of 9 bytes padded to 12; the last row's padding is not needed.
        {"24 bits, whole", bitmap(40, 3, 2, 24, 0, 24), BitmapRows{24, 21, 24}},
        {"24 bits, last padding left out", bitmap(40, 3, 2, 24, 0, 21), BitmapRows{21, 21, 24}},
        {"24 bits, cut into the last row", bitmap(40, 3, 2, 24, 0, 20), BitmapRows{20, 21, 24}},
        {"top down", bitmap(40, 3, -2, 24, 0, 12), BitmapRows{12, 21, 24}},
        {"1 bit, 5 pixels a row", bitmap(40, 5, 3, 1, 0, 4), BitmapRows{4, 9, 12}},
        {"4 bits", bitmap(40, 3, 2, 4, 0, 6), BitmapRows{6, 6, 8}},
        {"OS/2 header", bitmap(12, 3, 2, 24, 0, 24), BitmapRows{24, 21, 24}},
        {"OS/2 header, 8 bits", bitmap(12, 3, 2, 8, 0, 7), BitmapRows{7, 7, 8}},
        {"OS/2 header, top down", bitmap(12, 3, -2, 24, 0, 12), BitmapRows{12, 21, 24}},
        {"64-byte header", bitmap(64, 3, 2, 24, 0, 21), BitmapRows{21, 21, 24}},
        {"108-byte header", bitmap(108, 3, 2, 24, 0, 21), BitmapRows{21, 21, 24}},
        {"bit fields, long header", bitmap(124, 2, 2, 32, 3, 16), BitmapRows{16, 16, 16}},
        {"bit fields, masks after the header", bitmap(40, 2, 2, 16, 3, 8), BitmapRows{8, 8, 8}},
        {"data offset into the masks", bitmap(40, 2, 2, 16, 3, 8, 54), BitmapRows{8, 8, 8}},
        {"data offset into the colour table", bitmap(40, 3, 2, 8, 0, 7, 60), BitmapRows{7, 7, 8}},
        {"data offset 0", bitmap(40, 3, 2, 24, 0, 21, 0), BitmapRows{21, 21, 24}},
        {"data offset past the colour table", bitmap(40, 3, 2, 8, 0, 7, 14 + 40 + 1024 + 2),
         BitmapRows{5, 7, 8}},
        {"no pixel data", bitmap(40, 3, 2, 24, 0, 0), BitmapRows{0, 21, 24}},
        {"pixel data offset past the end", bitmap(40, 3, 2, 24, 0, 0, 255), BitmapRows{0, 21, 24}},
        // The largest a header can say: no overflow.
        {"widest and highest", bitmap(40, INT32_MAX, INT32_MIN, 32, 0, 0),
         BitmapRows{0, 18446744065119617024u, 18446744065119617024u}},
        // Read as OS/2's, as the reader reads it.
        {"odd header size", bitmap(20, 3, 2, 24, 0, 21), BitmapRows{21, 21, 24}},
        {"run-length coded", bitmap(40, 3, 2, 8, 1, 4), std::nullopt},
        {"no width", bitmap(40, 0, 2, 24, 0, 24), std::nullopt},
        {"no height", bitmap(40, 3, 0, 24, 0, 24), std::nullopt},
        {"odd depth", bitmap(40, 3, 2, 7, 0, 24), std::nullopt},
        {"header cut short", bitmap(40, 3, 2, 24, 0, 0).substr(0, 30), std::nullopt},
        {"not a bitmap", "GIF89a" + std::string(40, '\0'), std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<BitmapRows> rows = bitmapRows(c.bytes);
        ASSERT_EQ(rows.has_value(), c.expected.has_value()) << c.name;
        if (rows) {
            EXPECT_EQ(rows->held, c.expected->held) << c.name;
            EXPECT_EQ(rows->needed, c.expected->needed) << c.name;
            EXPECT_EQ(rows->whole, c.expected->whole) << c.name;
        }
    }
}

} // namespace
