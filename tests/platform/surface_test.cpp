/*
 * Checks the pixel operations the scene is drawn with. blit combines a block of a source surface
 * into a destination by copy, AND or XOR, and clips the block against both surfaces. fill sets a
 * rectangle as far as it lies inside. toPixel and toColourValue convert between stored colour
 * values and the screen's 32-bit pixels. numbered makes pictures with a distinct value in every
 * pixel, and combine is the per-pixel reference the geometry test checks blit against; a PixelRect
 * is read as left, top, right, bottom, with right and bottom excluded.
 */
#include "platform/surface.h"
#include "tests/support/colour_value.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>

namespace {

// A picture whose every pixel is different, so that a misplaced pixel shows.
Surface numbered(int w, int h, std::uint32_t base) {
    // Each pixel is base + 16·y + x, so pixels stay distinct while w is at most 16; with base
    // 0x100, pixel (2, 1) is 0x112.
    Surface s(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            s.at(x, y) = base + std::uint32_t(y * 16 + x);
    return s;
}

// Works on all 32 bits, so it agrees with blit under AND and XOR only where both top bytes are
// zero, as in the numbered pictures of the geometry test. An op outside the three gives 0.
std::uint32_t combine(std::uint32_t d, std::uint32_t s, RasterOp op) {
    switch (op) {
    case RasterOp::SrcCopy:
        return s;
    case RasterOp::SrcAnd:
        return d & s;
    case RasterOp::SrcInvert:
        return d ^ s;
    }
    return 0;
}

TEST(Blit, RasterOperationsCombineEveryBit) {
    struct Case {
        RasterOp op;
        std::uint32_t dst, src, expected;
    };
    // Each case fills a 3 x 2 destination and source with one value each and blits the whole
    // block, so every pixel must match; for instance 0x00F0F0F0 XOR 0x00FF00CC gives 0x000FF03C,
    // byte by byte F0^FF, F0^00, F0^CC.
    const Case cases[] = {
        {RasterOp::SrcCopy, 0x00123456, 0x00ABCDEF, 0x00ABCDEF},
        {RasterOp::SrcCopy, 0x00FFFFFF, 0x00000000, 0x00000000},
        {RasterOp::SrcAnd, 0x00F0F0F0, 0x00FF00CC, 0x00F000C0},
        {RasterOp::SrcAnd, 0x00123456, 0x00FFFFFF, 0x00123456}, // white mask keeps the scene
        {RasterOp::SrcAnd, 0x00123456, 0x00000000, 0x00000000}, // black mask clears it
        {RasterOp::SrcInvert, 0x00F0F0F0, 0x00FF00CC, 0x000FF03C},
        {RasterOp::SrcInvert, 0x00123456, 0x00000000, 0x00123456}, // black picture keeps it
        {RasterOp::SrcInvert, 0x00000000, 0x000080FF, 0x000080FF},
        // The top byte is no part of the colour: AND and XOR leave the destination's.
        {RasterOp::SrcCopy, 0xFF123456, 0x00ABCDEF, 0x00ABCDEF},
        {RasterOp::SrcAnd, 0xFF123456, 0x00FF00F0, 0xFF120050},
        {RasterOp::SrcAnd, 0x00123456, 0xFFFFFFFF, 0x00123456},
        {RasterOp::SrcInvert, 0xFF123456, 0xFFFFFFFF, 0xFFEDCBA9},
        {RasterOp::SrcInvert, 0x00123456, 0xFF000000, 0x00123456},
    };
    for (const Case& c : cases) {
        Surface dst(3, 2, c.dst);
        const Surface src(3, 2, c.src);
        // With the top byte kept, 0xFF123456 XOR 0xFFFFFFFF gives 0xFFEDCBA9 and not 0x00EDCBA9,
        // while copy gives the source value as it is.
        blit(dst, 0, 0, 3, 2, src, 0, 0, c.op);
        for (std::uint32_t p : dst.pixels)
            EXPECT_EQ(p, c.expected) << "op " << int(c.op) << " dst " << c.dst << " src " << c.src;
    }
}

TEST(Blit, MaskThenPictureDrawsAMaskedSprite) {
    // Left half picture, right half mask: white mask over a black picture keeps the scene,
    // black mask shows the picture. The pixels come out as the screen takes them.
    Surface sprite(4, 1);
    sprite.at(0, 0) = toPixel(0x00000000); // transparent: picture black ...
    sprite.at(2, 0) = toPixel(0x00FFFFFF); // ... mask white
    sprite.at(1, 0) = toPixel(0x000000FF); // opaque red: picture red ...
    sprite.at(3, 0) = toPixel(0x00000000); // ... mask black
    Surface scene(2, 1, toPixel(0x00336699));
    // The AND reads the mask from sx 2 and the XOR reads the picture from sx 0, both onto the same
    // two scene pixels.
    blit(scene, 0, 0, 2, 1, sprite, 2, 0, RasterOp::SrcAnd);
    blit(scene, 0, 0, 2, 1, sprite, 0, 0, RasterOp::SrcInvert);
    // Pixel 0: the scene AND white stays the scene, and XOR black leaves it. Pixel 1: AND black
    // clears it, and XOR red gives red. toPixel sets every top byte to 0xFF, and because AND and
    // XOR keep the destination's top byte, the result keeps 0xFF there.
    EXPECT_EQ(scene.at(0, 0), toPixel(0x00336699));
    EXPECT_EQ(scene.at(1, 0), toPixel(0x000000FF));
}

TEST(Surface, PixelsAreTheScreensRgb32OfTheColourValues) {
    struct Case {
        std::uint32_t colour, pixel;
    };
    // toPixel swaps the lowest and third bytes and sets the top byte to 0xFF, so 0x00123456
    // becomes 0xFF563412; toColourValue must undo that exactly.
    const Case cases[] = {
        {0x00000000, 0xFF000000}, {0x000000FF, 0xFFFF0000}, {0x0000FF00, 0xFF00FF00},
        {0x00FF0000, 0xFF0000FF}, {0x00FFFFFF, 0xFFFFFFFF}, {0x00123456, 0xFF563412},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(toPixel(c.colour), c.pixel) << std::hex << c.colour;
        EXPECT_EQ(toColourValue(c.pixel), c.colour) << std::hex << c.pixel;
    }
}

TEST(Blit, ClipsToTheDestinationEdges) {
    const Surface src = numbered(3, 2, 0x100);
    struct Case {
        std::string name;
        int dx, dy;
        std::vector<std::uint32_t> expected; // 4 x 3 destination, row-major, 0 = untouched
    };
    // The source holds 0x100-0x102 in row 0 and 0x110-0x112 in row 1, so 0 can only mean
    // untouched. At dx -1 its column 0 is cut off, so 0x101 and 0x102 land at x 0 and 1. At (3, 1)
    // only its column 0 fits, at index 7 and index 11.
    const Case cases[] = {
        {"negative x", -1, 0, {0x101, 0x102, 0, 0, 0x111, 0x112, 0, 0, 0, 0, 0, 0}},
        {"past the right edge", 3, 1, {0, 0, 0, 0, 0, 0, 0, 0x100, 0, 0, 0, 0x110}},
        {"negative y", 1, -1, {0, 0x110, 0x111, 0x112, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"past the bottom", 0, 2, {0, 0, 0, 0, 0, 0, 0, 0, 0x100, 0x101, 0x102, 0}},
        {"wholly outside", 4, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"wholly left", -3, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        Surface dst(4, 3, 0);
        blit(dst, c.dx, c.dy, 3, 2, src, 0, 0, RasterOp::SrcCopy);
        EXPECT_EQ(dst.pixels, c.expected) << c.name;
    }
}

TEST(Blit, BeyondItsPictureTheDestinationStaysAsItWas) {
    // A 2 x 1 source read as 4 x 2 from (-1, 0): only (0,0)..(1,0) lie inside it.
    const Surface src = numbered(2, 1, 0x00F0F0F0);
    struct Case {
        RasterOp op;
        std::vector<std::uint32_t> expected;
    };
    const std::uint32_t k = 0x00FFFFFF;
    // Block pixels whose source pixel lies outside the source are skipped, not read as black:
    // under AND black would clear the white destination, yet positions 0 and 3-7 stay 0x00FFFFFF
    // for every op.
    const Case cases[] = {
        {RasterOp::SrcCopy, {k, 0x00F0F0F0, 0x00F0F0F1, k, k, k, k, k}},
        {RasterOp::SrcAnd, {k, 0x00F0F0F0, 0x00F0F0F1, k, k, k, k, k}},
        {RasterOp::SrcInvert, {k, k ^ 0x00F0F0F0, k ^ 0x00F0F0F1, k, k, k, k, k}},
    };
    for (const Case& c : cases) {
        Surface dst(4, 2, k);
        blit(dst, 0, 0, 4, 2, src, -1, 0, c.op);
        EXPECT_EQ(dst.pixels, c.expected) << int(c.op);
    }
}

TEST(Blit, AnEmptySourceChangesNothing) {
    for (RasterOp op : {RasterOp::SrcCopy, RasterOp::SrcAnd, RasterOp::SrcInvert}) {
        Surface dst(3, 2, 0x00445566);
        // Surface{} has no pixels; a block larger than the destination must still leave it as it
        // was.
        blit(dst, 1, 0, 5, 5, Surface{}, 0, 0, op);
        EXPECT_EQ(dst.pixels, std::vector<std::uint32_t>(6, 0x00445566)) << int(op);
    }
}

// Every geometry against a pixel-by-pixel account of the rule: a block pixel (i, j) lands on
// (dx + i, dy + j) when that lies in dst, combined with src (sx + i, sy + j) when that lies in src.
TEST(Blit, EveryGeometryMatchesThePixelRule) {
    struct Case {
        int dx, dy, w, h, sx, sy;
    };
    // Cases cover blocks inside, partly outside either surface, of zero or negative size, the
    // single last pixel of both, and INT_MAX or INT_MIN coordinates where dx + w or sx + i would
    // overflow int.
    const Case cases[] = {
        {0, 0, 7, 5, 0, 0},
        {2, 1, 3, 2, 1, 1},
        {-3, -2, 6, 6, 0, 0},
        {5, 3, 9, 9, 2, 1},
        {1, 1, 4, 3, -2, -1},
        {0, 0, 7, 5, 3, 2},
        {-1, 0, 9, 1, 4, 4},
        {0, 0, 0, 5, 0, 0},
        {0, 0, 4, 0, 0, 0},
        {0, 0, -3, 2, 0, 0},
        {2, 2, 3, -1, 0, 0},
        {6, 4, 1, 1, 4, 3},
        {INT_MAX, 0, 5, 5, 0, 0},
        {INT_MIN, 0, INT_MAX, 2, 0, 0},
        {0, 0, 5, 5, INT_MIN, INT_MAX},
        {-2, 0, INT_MAX, INT_MAX, INT_MAX, 0},
    };
    const Surface src = numbered(5, 4, 0x00A00000);
    for (RasterOp op : {RasterOp::SrcCopy, RasterOp::SrcAnd, RasterOp::SrcInvert}) {
        for (const Case& c : cases) {
            const Surface before = numbered(7, 5, 0x005A0000);
            Surface dst = before;
            blit(dst, c.dx, c.dy, c.w, c.h, src, c.sx, c.sy, op);
            for (int y = 0; y < dst.height; ++y) {
                for (int x = 0; x < dst.width; ++x) {
                    // Worked in long long so x - dx and sx + i stay exact; with dx INT_MAX every i
                    // is negative, so no pixel may change.
                    const long long i = (long long)x - c.dx, j = (long long)y - c.dy;
                    std::uint32_t expected = before.at(x, y);
                    const long long u = c.sx + i, v = c.sy + j;
                    if (i >= 0 && i < c.w && j >= 0 && j < c.h && u >= 0 && u < src.width &&
                        v >= 0 && v < src.height)
                        expected = combine(expected, src.at(int(u), int(v)), op);
                    ASSERT_EQ(dst.at(x, y), expected)
                        << "op " << int(op) << " block " << c.dx << "," << c.dy << " " << c.w << "x"
                        << c.h << " from " << c.sx << "," << c.sy << " at " << x << "," << y;
                }
            }
        }
    }
}

TEST(Blit, ClipsDrawOnlyInsideThemselvesAndTogetherTheWholeBlock) {
    // Tiles that cover the destination and reach beyond it: row bands, and columns split
    // within one band.
    const Surface src = numbered(5, 4, 0x00A00000);
    // The tiles split the 7 x 5 destination into row 0, row 1 at x < 3 and x ≥ 3, rows 2-3 at x <
    // 2 and x ≥ 2, and row 4, plus two empty tiles. None overlaps another, which matters under
    // XOR: a pixel drawn twice would return to its old value.
    const PixelRect tiles[] = {{-9, -3, 20, 1}, {-2, 1, 3, 2}, {3, 1, 3, 2}, {3, 1, 9, 2},
                               {0, 2, 0, 4},    {0, 2, 2, 4},  {2, 2, 7, 4}, {-1, 4, 8, 9}};
    for (RasterOp op : {RasterOp::SrcCopy, RasterOp::SrcAnd, RasterOp::SrcInvert}) {
        Surface whole = numbered(7, 5, 0x005A0000);
        Surface tiled = whole;
        blit(whole, -1, -1, 6, 6, src, 0, 1, op);
        for (const PixelRect& tile : tiles) {
            const Surface before = tiled;
            blitClipped(tiled, tile, -1, -1, 6, 6, src, 0, 1, op);
            for (int y = 0; y < 5; ++y) {
                for (int x = 0; x < 7; ++x) {
                    // Outside its tile a clipped blit may change nothing, even where the block
                    // reaches; the final comparison with the single unclipped blit checks what the
                    // tiles drew inside.
                    if (x < tile.left || x >= tile.right || y < tile.top || y >= tile.bottom) {
                        ASSERT_EQ(tiled.at(x, y), before.at(x, y)) << "pixel " << x << "," << y;
                    }
                }
            }
        }
        EXPECT_EQ(tiled.pixels, whole.pixels) << int(op);
    }
}

TEST(Surface, FillsTheAreaAsFarAsItLiesInside) {
    // The last three areas change nothing: {2, 2, 2, 3} has zero width, {4, 0, 6, 3} lies wholly
    // right of column 3, and {1, 2, 0, 3} has right less than left.
    const PixelRect areas[] = {{1, 1, 3, 2}, {-5, -5, 99, 99}, {3, 0, 9, 1},
                               {2, 2, 2, 3}, {4, 0, 6, 3},     {1, 2, 0, 3}};
    for (const PixelRect& area : areas) {
        Surface s(4, 3, 7);
        s.fill(area, 9);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 4; ++x) {
                const bool inside =
                    x >= area.left && x < area.right && y >= area.top && y < area.bottom;
                EXPECT_EQ(s.at(x, y), inside ? 9u : 7u) << x << "," << y;
            }
    }
}

TEST(Blit, ABlockMovedWithinOneSurfaceReadsItAsBefore) {
    Surface s = numbered(4, 1, 0x10);
    // Source and destination are one surface and overlap. Copied in place from left to right, the
    // row would become four times 0x10, so 0x10, 0x10, 0x11, 0x12 shows that the source is read as
    // it was before drawing.
    blit(s, 1, 0, 3, 1, s, 0, 0, RasterOp::SrcCopy);
    EXPECT_EQ(s.pixels, (std::vector<std::uint32_t>{0x10, 0x10, 0x11, 0x12}));
}

} // namespace
