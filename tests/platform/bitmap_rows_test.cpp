#include "platform/bitmap_rows.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

namespace {

void putLittleEndian(std::string& b, std::uint32_t v, int count) {
    for (int i = 0; i < count; ++i)
        b.push_back(char(v >> (8 * i) & 0xFF));
}

// A bitmap file of `pixelBytes` bytes of pixel data right after a header of `headerSize` bytes
// (12: OS/2, with 16-bit width and height; otherwise Windows).
std::string bitmap(std::uint32_t headerSize, std::int32_t width, std::int32_t height, int bits,
                   std::uint32_t compression, std::size_t pixelBytes) {
    std::string b = "BM";
    putLittleEndian(b, 0, 4);
    putLittleEndian(b, 0, 4);
    putLittleEndian(b, 14 + headerSize, 4);
    putLittleEndian(b, headerSize, 4);
    const int sizeBytes = headerSize == 12 ? 2 : 4;
    putLittleEndian(b, std::uint32_t(width), sizeBytes);
    putLittleEndian(b, std::uint32_t(height), sizeBytes);
    putLittleEndian(b, 1, 2);
    putLittleEndian(b, std::uint32_t(bits), 2);
    if (headerSize != 12)
        putLittleEndian(b, compression, 4);
    b.resize(14 + headerSize, '\0');
    return b + std::string(pixelBytes, '\x7F');
}

struct Case {
    const char* name;
    std::string bytes;
    std::optional<BitmapRows> expected;
};

TEST(BitmapRowsTest, PixelDataHeldAgainstWhatTheRowsNeed) {
    const Case cases[] = {
        // Rows of 9 bytes padded to 12; the last row's padding is not needed.
        {"24 bits, whole", bitmap(40, 3, 2, 24, 0, 24), BitmapRows{24, 21}},
        {"24 bits, last padding left out", bitmap(40, 3, 2, 24, 0, 21), BitmapRows{21, 21}},
        {"24 bits, cut into the last row", bitmap(40, 3, 2, 24, 0, 20), BitmapRows{20, 21}},
        {"top down", bitmap(40, 3, -2, 24, 0, 12), BitmapRows{12, 21}},
        {"1 bit, 5 pixels a row", bitmap(40, 5, 3, 1, 0, 4), BitmapRows{4, 9}},
        {"4 bits", bitmap(40, 3, 2, 4, 0, 6), BitmapRows{6, 6}},
        {"OS/2 header", bitmap(12, 3, 2, 24, 0, 24), BitmapRows{24, 21}},
        {"bit fields, long header", bitmap(124, 2, 2, 32, 3, 16), BitmapRows{16, 16}},
        {"no pixel data", bitmap(40, 3, 2, 24, 0, 0), BitmapRows{0, 21}},
        {"pixel data offset past the end", bitmap(40, 3, 2, 24, 0, 0).replace(10, 1, "\xFF"),
         BitmapRows{0, 21}},
        // The largest a header can say: no overflow.
        {"widest and highest", bitmap(40, INT32_MAX, INT32_MIN, 32, 0, 0),
         BitmapRows{0, 18446744065119617024u}},
        {"run-length coded", bitmap(40, 3, 2, 8, 1, 4), std::nullopt},
        {"no width", bitmap(40, 0, 2, 24, 0, 24), std::nullopt},
        {"no height", bitmap(40, 3, 0, 24, 0, 24), std::nullopt},
        {"odd depth", bitmap(40, 3, 2, 7, 0, 24), std::nullopt},
        {"odd header size", bitmap(20, 3, 2, 24, 0, 24), std::nullopt},
        {"header cut short", bitmap(40, 3, 2, 24, 0, 0).substr(0, 30), std::nullopt},
        {"not a bitmap", "GIF89a" + std::string(40, '\0'), std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<BitmapRows> rows = bitmapRows(c.bytes);
        ASSERT_EQ(rows.has_value(), c.expected.has_value()) << c.name;
        if (rows) {
            EXPECT_EQ(rows->held, c.expected->held) << c.name;
            EXPECT_EQ(rows->needed, c.expected->needed) << c.name;
        }
    }
}

} // namespace
