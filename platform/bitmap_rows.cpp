/*
 * Compares the pixel bytes a BMP file holds with the bytes its rows need. The parsed header
 * supplies the width, height, depth and pixel start, and each row is padded to a multiple of 4
 * bytes.
 */
#include "platform/bitmap_rows.h"

#include "platform/bitmap_header.h"

namespace {

constexpr std::uint32_t kAlphaBitFields = 6;

bool knownDepth(std::uint32_t bits) {
    return bits == 1 || bits == 2 || bits == 4 || bits == 8 || bits == 16 || bits == 24 ||
           bits == 32;
}

} // namespace

std::optional<BitmapRows> bitmapRows(std::string_view bytes) {
    const std::optional<BitmapHeader> header = bitmapHeader(bytes);
    if (!header)
        return std::nullopt;
    const BitmapHeader& h = *header;
    // Run-length compression (kRunLength8 and kRunLength4) is excluded, because its byte count
    // cannot be worked out from the row sizes.
    if (h.compression != kUncompressed && h.compression != kBitFields &&
        h.compression != kAlphaBitFields)
        return std::nullopt;
    // A negative height stores the rows top down.
    const std::uint64_t rows = std::uint64_t(h.height < 0 ? -h.height : h.height);
    // A zero or negative width, an empty picture or an unlisted depth gives no answer.
    if (h.width <= 0 || rows == 0 || !knownDepth(h.bits))
        return std::nullopt;

    const std::uint64_t rowBits = std::uint64_t(h.width) * h.bits;
    // Example: width 3 at 24 bits gives rowBits 72, paddedRow 12 and lastRow 9. Two rows then need
    // 12 + 9 = 21 bytes, or 24 with the last row padded.
    const std::uint64_t paddedRow = (rowBits + 31) / 32 * 4;
    const std::uint64_t lastRow = (rowBits + 7) / 8;
    // Held is 0 when the pixel start lies at or past the end of the file.
    const std::uint64_t held = bytes.size() > h.pixelsAt ? bytes.size() - h.pixelsAt : 0;
    return BitmapRows{held, paddedRow * (rows - 1) + lastRow, paddedRow * rows};
}
