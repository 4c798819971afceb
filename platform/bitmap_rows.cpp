#include "platform/bitmap_rows.h"

#include "platform/little_endian.h"

namespace {

constexpr std::uint32_t kCoreHeader = 12; // OS/2: 16-bit width and height, no compression
constexpr std::uint32_t kInfoHeader = 40; // Windows and its longer versions
constexpr std::uint32_t kUncompressed = 0;
constexpr std::uint32_t kBitFields = 3;
constexpr std::uint32_t kAlphaBitFields = 6;

bool knownDepth(std::uint32_t bits) {
    return bits == 1 || bits == 2 || bits == 4 || bits == 8 || bits == 16 || bits == 24 ||
           bits == 32;
}

} // namespace

std::optional<BitmapRows> bitmapRows(std::string_view bytes) {
    if (bytes.size() < 18 || bytes.substr(0, 2) != "BM")
        return std::nullopt;
    const std::uint32_t dataOffset = littleEndianAt(bytes, 10, 4);
    const std::uint32_t headerSize = littleEndianAt(bytes, 14, 4);

    std::int64_t width = 0;
    std::int64_t height = 0;
    std::uint32_t bits = 0;
    if (headerSize == kCoreHeader && bytes.size() >= 26) {
        width = littleEndianAt(bytes, 18, 2);
        height = littleEndianAt(bytes, 20, 2);
        bits = littleEndianAt(bytes, 24, 2);
    } else if (headerSize >= kInfoHeader && bytes.size() >= 34) {
        const std::uint32_t compression = littleEndianAt(bytes, 30, 4);
        if (compression != kUncompressed && compression != kBitFields &&
            compression != kAlphaBitFields)
            return std::nullopt;
        width = std::int32_t(littleEndianAt(bytes, 18, 4));
        height = std::int32_t(littleEndianAt(bytes, 22, 4));
        bits = littleEndianAt(bytes, 28, 2);
    } else {
        return std::nullopt;
    }
    // A negative height stores the rows top down.
    if (height < 0)
        height = -height;
    if (width <= 0 || height == 0 || !knownDepth(bits))
        return std::nullopt;

    const std::uint64_t rowBits = std::uint64_t(width) * bits;
    const std::uint64_t paddedRow = (rowBits + 31) / 32 * 4;
    const std::uint64_t lastRow = (rowBits + 7) / 8;
    const std::uint64_t held = bytes.size() > dataOffset ? bytes.size() - dataOffset : 0;
    return BitmapRows{held, paddedRow * std::uint64_t(height - 1) + lastRow};
}
