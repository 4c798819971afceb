#include "platform/surface.h"

#include <algorithm>
#include <cstdint>

namespace {

using Pixel = std::uint32_t;

// Plain index loops over restrict pointers, so that the compiler vectorises them.
void combineRow(Pixel* __restrict d, const Pixel* __restrict s, std::int64_t n, RasterOp op) {
    switch (op) {
    case RasterOp::SrcCopy:
        for (std::int64_t i = 0; i < n; ++i)
            d[i] = s[i];
        break;
    case RasterOp::SrcAnd:
        for (std::int64_t i = 0; i < n; ++i)
            d[i] &= s[i];
        break;
    case RasterOp::SrcInvert:
        for (std::int64_t i = 0; i < n; ++i)
            d[i] ^= s[i];
        break;
    }
}

// The same with a black source: a copy or an AND leaves black, an XOR leaves the destination.
void combineBlackRow(Pixel* d, std::int64_t n, RasterOp op) {
    if (op != RasterOp::SrcInvert)
        std::fill(d, d + n, Pixel{0});
}

} // namespace

void blit(Surface& dst, int dx, int dy, int w, int h, const Surface& src, int sx, int sy,
          RasterOp op) {
    if (w <= 0 || h <= 0 || dst.empty())
        return;
    if (&dst == &src) {
        // A block moved within one surface reads the surface as it was before the move.
        const Surface before = src;
        blit(dst, dx, dy, w, h, before, sx, sy, op);
        return;
    }
    // Block columns [c0, c1) land inside dst; of those, [s0, s1) read inside src.
    // 64-bit, so that no sum of the 32-bit arguments overflows.
    const std::int64_t c0 = std::max<std::int64_t>(0, -std::int64_t(dx));
    const std::int64_t c1 = std::min<std::int64_t>(w, std::int64_t(dst.width) - dx);
    const std::int64_t r0 = std::max<std::int64_t>(0, -std::int64_t(dy));
    const std::int64_t r1 = std::min<std::int64_t>(h, std::int64_t(dst.height) - dy);
    if (c0 >= c1 || r0 >= r1)
        return;
    const std::int64_t s0 = std::clamp<std::int64_t>(-std::int64_t(sx), c0, c1);
    const std::int64_t s1 = std::clamp<std::int64_t>(std::int64_t(src.width) - sx, s0, c1);

    Pixel* const out = dst.pixels.data();
    const Pixel* const in = src.pixels.data();
    for (std::int64_t r = r0; r < r1; ++r) {
        // Index of block column 0 in this row; only offsets inside the picture are formed.
        const std::int64_t d = (dy + r) * dst.width + dx;
        const std::int64_t srcY = sy + r;
        if (srcY < 0 || srcY >= src.height) {
            combineBlackRow(out + (d + c0), c1 - c0, op);
            continue;
        }
        const std::int64_t s = srcY * src.width + sx;
        combineBlackRow(out + (d + c0), s0 - c0, op);
        if (s1 > s0)
            combineRow(out + (d + s0), in + (s + s0), s1 - s0, op);
        combineBlackRow(out + (d + s1), c1 - s1, op);
    }
}
