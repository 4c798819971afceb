/*
 * Reads a BMP file header and info header at fixed byte offsets to find where the colour table and
 * pixel data begin. The header size at offset 14 selects the Windows or the OS/2 field layout. The
 * bit depth decides how large the colour table is, and the pixel start is the later of the stored
 * data offset and the end of the tables.
 */
#include "platform/bitmap_header.h"

#include "platform/little_endian.h"

#include <algorithm>

namespace {

constexpr std::uint64_t kFileHeader = 14;
constexpr std::uint32_t kCoreHeader = 12;
constexpr std::uint32_t kVersion4Header = 108;

bool windowsHeader(std::uint32_t size) {
    return size == 40 || size == 64 || size == kVersion4Header || size == 124;
}

} // namespace

std::optional<BitmapHeader> bitmapHeader(std::string_view bytes) {
    // 26 bytes cover the 14-byte file header plus a 12-byte OS/2 core header.
    if (bytes.size() < 26 || bytes.substr(0, 2) != "BM")
        return std::nullopt;
    BitmapHeader h;
    h.headerSize = littleEndianAt(bytes, 14, 4);
    h.coloursAt = kFileHeader + h.headerSize;
    std::uint64_t colourCount = 0; // as the header says; 0 for the largest the depth takes
    if (windowsHeader(h.headerSize)) {
        // 50 bytes reach the end of the colour-count field at offsets 46 to 49.
        if (bytes.size() < 50)
            return std::nullopt;
        h.width = std::int32_t(littleEndianAt(bytes, 18, 4));
        h.height = std::int32_t(littleEndianAt(bytes, 22, 4));
        h.planes = littleEndianAt(bytes, 26, 2);
        h.bits = littleEndianAt(bytes, 28, 2);
        h.compression = littleEndianAt(bytes, 30, 4);
        colourCount = littleEndianAt(bytes, 46, 4);
        h.colourBytes = 4;
    } else {
        h.width = std::int16_t(littleEndianAt(bytes, 18, 2));
        h.height = std::int16_t(littleEndianAt(bytes, 20, 2));
        h.planes = littleEndianAt(bytes, 22, 2);
        h.bits = littleEndianAt(bytes, 24, 2);
        // A header size other than 12 still uses the OS/2 field layout here, but with 4-byte
        // colour entries.
        h.colourBytes = h.headerSize == kCoreHeader ? 3 : 4;
    }
    std::uint64_t tables = 0;
    if (h.bits <= 8) {
        // Example: 8 bits with a colour count of 0 gives 256 entries of 4 bytes each, or 1024
        // bytes.
        h.colours = colourCount != 0 ? colourCount : std::uint64_t(1) << h.bits;
        tables = h.colours * h.colourBytes;
    } else if (h.compression == kBitFields && h.headerSize < kVersion4Header) {
        tables = 12; // red, green and blue masks; a longer header holds them itself
    }
    // Example: data offset 54, header 40, 8 bits gives coloursAt 54 and pixelsAt max(54, 54 +
    // 1024) = 1078.
    h.pixelsAt = std::max<std::uint64_t>(littleEndianAt(bytes, 10, 4), h.coloursAt + tables);
    return h;
}
