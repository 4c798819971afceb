#pragma once

#include <cstdint>

// Runs step(i) for i = 0 .. n - 1: in blocks of 8 of fixed length, which the compiler turns
// into vector instructions at -O2 already, then the rest one by one.
template <class Step> void blockwise(std::int64_t n, Step step) {
    constexpr int kBlock = 8;
    std::int64_t i = 0;
    for (; i + kBlock <= n; i += kBlock)
        for (int j = 0; j < kBlock; ++j)
            step(i + j);
    for (; i < n; ++i)
        step(i);
}
