#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// How much pixel data a bitmap file holds against how much its rows need.
struct BitmapRows {
    std::uint64_t held;   // bytes from where the reader starts on the pixel data to the file's end
    std::uint64_t needed; // bytes its rows take, each padded to 4 bytes but the last
    std::uint64_t whole;  // bytes its rows take with the last row's padding too
};

// For the bytes of a BMP file whose rows are stored uncompressed (BI_RGB or bit fields): the
// pixel data its rows need and hold. The last row's padding is not needed, as some programs
// leave it out. Nothing for any other file, a compressed bitmap or a header too short or odd to
// say: the picture reader judges those.
std::optional<BitmapRows> bitmapRows(std::string_view bytes);
