#include "platform/surface.h"

#include "platform/blockwise.h"

#include <algorithm>
#include <cstdint>

namespace {

using Pixel = std::uint32_t;

constexpr Pixel kTopByte = 0xFF000000u;

// d[i] = combine(d[i], s[i]). The rows are captured by value, so that the compiler still
// knows that they do not overlap.
template <class Combine>
void combineRow(Pixel* __restrict d, const Pixel* __restrict s, std::int64_t n, Combine combine) {
    blockwise(n, [d, s, combine](std::int64_t i) { d[i] = combine(d[i], s[i]); });
}

void transferRow(Pixel* d, const Pixel* s, std::int64_t n, RasterOp op) {
    switch (op) {
    case RasterOp::SrcCopy:
        combineRow(d, s, n, [](Pixel, Pixel b) { return b; });
        break;
    case RasterOp::SrcAnd:
        combineRow(d, s, n, [](Pixel a, Pixel b) { return a & (b | kTopByte); });
        break;
    case RasterOp::SrcInvert:
        combineRow(d, s, n, [](Pixel a, Pixel b) { return a ^ (b & ~kTopByte); });
        break;
    }
}

} // namespace

void Surface::fill(const PixelRect& area, std::uint32_t colour) {
    const PixelRect inside = intersection(area, {0, 0, width, height});
    if (inside.empty())
        return;
    for (int y = inside.top; y < inside.bottom; ++y) {
        Pixel* const row = &at(inside.left, y);
        blockwise(inside.right - inside.left, [&](std::int64_t i) { row[i] = colour; });
    }
}

void blit(Surface& dst, int dx, int dy, int w, int h, const Surface& src, int sx, int sy,
          RasterOp op) {
    blitClipped(dst, {0, 0, dst.width, dst.height}, dx, dy, w, h, src, sx, sy, op);
}

void blitClipped(Surface& dst, const PixelRect& clip, int dx, int dy, int w, int h,
                 const Surface& src, int sx, int sy, RasterOp op) {
    if (w <= 0 || h <= 0 || dst.empty())
        return;
    if (&dst == &src) {
        // A block moved within one surface reads the surface as it was before the move.
        const Surface before = src;
        blitClipped(dst, clip, dx, dy, w, h, before, sx, sy, op);
        return;
    }
    // Block columns [c0, c1) and rows [r0, r1) land inside dst and the clip; of those,
    // [s0, s1) read inside src, and only they are transferred: a block reaching beyond its
    // picture leaves the destination there as it was. 64-bit, so that no sum of the 32-bit
    // arguments overflows.
    const PixelRect inside = intersection(clip, {0, 0, dst.width, dst.height});
    const std::int64_t c0 = std::max<std::int64_t>(0, std::int64_t(inside.left) - dx);
    const std::int64_t c1 = std::min<std::int64_t>(w, std::int64_t(inside.right) - dx);
    const std::int64_t r0 = std::max<std::int64_t>(0, std::int64_t(inside.top) - dy);
    const std::int64_t r1 = std::min<std::int64_t>(h, std::int64_t(inside.bottom) - dy);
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
        if (srcY < 0 || srcY >= src.height || s1 <= s0)
            continue;
        const std::int64_t s = srcY * src.width + sx;
        transferRow(out + (d + s0), in + (s + s0), s1 - s0, op);
    }
}
