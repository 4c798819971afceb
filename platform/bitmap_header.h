#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// A BMP file's header as Qt's picture reader reads it. A header of 40, 64, 108 or 124 bytes is
// a Windows one; any other size is read as OS/2's 12 bytes: signed 16-bit width and height, no
// compression and a colour table of 3-byte entries. The colour table, or the bit masks of a
// 40- or 64-byte header with bit fields, follow the header; the reader starts on the pixel data
// at the file's data offset, or right after them where the offset points into them.
struct BitmapHeader {
    std::uint32_t headerSize = 0;
    std::int64_t width = 0;
    std::int64_t height = 0; // negative: the rows are stored top down
    std::uint32_t planes = 0;
    std::uint32_t bits = 0;
    std::uint32_t compression = 0;
    std::uint64_t colours = 0;     // entries of the colour table
    std::uint32_t colourBytes = 0; // bytes an entry
    std::uint64_t coloursAt = 0;   // where the colour table starts
    std::uint64_t pixelsAt = 0;    // where the reader starts on the pixel data
};

inline constexpr std::uint32_t kUncompressed = 0;
inline constexpr std::uint32_t kRunLength8 = 1;
inline constexpr std::uint32_t kRunLength4 = 2;
inline constexpr std::uint32_t kBitFields = 3;

// The header of the BMP file `bytes`; nothing for another file or a header too short to read.
std::optional<BitmapHeader> bitmapHeader(std::string_view bytes);
