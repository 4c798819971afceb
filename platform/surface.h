#pragma once

#include "platform/pixel_rect.h"

#include <cstdint>
#include <vector>

// A pixel of a surface is as the screen takes it, 0xFFRRGGBB (Qt's Format_RGB32), so that a
// frame is shown without conversion. Colour values stay 0x00BBGGRR everywhere else: this is the
// one place where one becomes the other. Nothing reads a colour value back from a pixel.
constexpr std::uint32_t toPixel(std::uint32_t colour) {
    return 0xFF000000u | (colour & 0xFFu) << 16 | (colour & 0xFF00u) | (colour >> 16 & 0xFFu);
}

// An off-screen picture of pixels as toPixel makes them.
struct Surface {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels; // row-major, width * height

    Surface() = default;
    Surface(int w, int h, std::uint32_t fill = 0)
        : width(w), height(h), pixels(std::size_t(w) * h, fill) {}

    bool empty() const { return width <= 0 || height <= 0; }
    std::uint32_t& at(int x, int y) { return pixels[std::size_t(y) * width + x]; }
    std::uint32_t at(int x, int y) const { return pixels[std::size_t(y) * width + x]; }
    void fill(std::uint32_t colour) { pixels.assign(pixels.size(), colour); }
    // Fills the part of `area` that lies inside the surface.
    void fill(const PixelRect& area, std::uint32_t colour);
};

// AND and XOR combine the colour bits; the top byte, which is no part of the colour, stays the
// destination's, as the screen wants it.
enum class RasterOp {
    SrcCopy,   // dest = src
    SrcAnd,    // dest = dest & src
    SrcInvert, // dest = dest ^ src
};

// Transfers a w x h block from (sx, sy) of `src` to (dx, dy) of `dst`, clipped to `dst`.
// Only the part of the block that lies inside `src` is transferred: beyond its picture the
// destination stays as it was, whatever the operation.
void blit(Surface& dst, int dx, int dy, int w, int h, const Surface& src, int sx, int sy,
          RasterOp op);

// The same transfer, drawing only the destination pixels inside `clip`: a frame made of many
// transfers is drawn band by band, so that the band stays in the cache, and only as far as
// it is seen or has changed.
void blitClipped(Surface& dst, const PixelRect& clip, int dx, int dy, int w, int h,
                 const Surface& src, int sx, int sy, RasterOp op);
