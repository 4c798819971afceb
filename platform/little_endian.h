#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// The unsigned little-endian number of `count` bytes (1 to 4) at `at` of `b`, as bitmap and
// wave files store their header fields. The caller has checked that the bytes are there.
inline std::uint32_t littleEndianAt(std::string_view b, std::size_t at, int count) {
    std::uint32_t v = 0;
    for (int i = count - 1; i >= 0; --i)
        v = v << 8 | std::uint8_t(b[at + std::size_t(i)]);
    return v;
}
