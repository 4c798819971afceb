#pragma once

#include <string>

// `part` written `times` times in a row.
inline std::string repeat(const std::string& part, int times) {
    std::string whole;
    for (int i = 0; i < times; ++i)
        whole += part;
    return whole;
}
