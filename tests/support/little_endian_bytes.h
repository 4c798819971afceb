#pragma once

#include <cstdint>
#include <string>

// Appends the `count` low bytes of `v` to `b`, least significant first, as bitmap headers
// store their fields.
inline void putLittleEndian(std::string& b, std::uint32_t v, int count) {
    for (int i = 0; i < count; ++i)
        b.push_back(char(v >> (8 * i) & 0xFF));
}
