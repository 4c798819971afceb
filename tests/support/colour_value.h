#pragma once

#include <cstdint>

// The colour value 0x00BBGGRR of a surface pixel: the inverse of toPixel, for asserting what
// a surface shows in the colour values that stations and tests are written in.
constexpr std::uint32_t toColourValue(std::uint32_t pixel) {
    return (pixel & 0xFFu) << 16 | (pixel & 0xFF00u) | (pixel >> 16 & 0xFFu);
}
