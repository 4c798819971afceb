/*
 * Byte-level helpers for the demo tools. encodeBmp24 turns a QImage into an uncompressed 24-bit
 * BMP, maskedSprite lays a sprite and its mask side by side, writeBytes stores bytes in a file,
 * and u8path makes a path from UTF-8 text.
 */
#include "tools/demo_files.h"

#include "platform/failure.h"

#include <cstdint>
#include <fstream>

namespace {

// Writes the low `bytes` bytes of value, least significant first; for example, 0x0102 with 2 gives
// 02 01.
void putLe(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(char((value >> (8 * i)) & 0xFF));
}

} // namespace

std::string encodeBmp24(const QImage& picture) {
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    const int w = rgb.width();
    const int h = rgb.height();
    // Each BMP row is padded to a multiple of 4 bytes; a width of 5 needs 15 bytes and rounds up
    // to 16.
    const std::uint32_t rowBytes = (std::uint32_t(w) * 3 + 3) & ~3u;
    const std::uint32_t dataSize = rowBytes * std::uint32_t(h);
    // A 14-byte file header is followed by the 40-byte info header, so pixel data starts at offset
    // 54.
    const std::uint32_t headerSize = 14 + 40;

    std::string out;
    out.reserve(headerSize + dataSize);
    out += "BM";
    putLe(out, headerSize + dataSize, 4);
    putLe(out, 0, 4); // reserved
    putLe(out, headerSize, 4);
    putLe(out, 40, 4); // BITMAPINFOHEADER
    putLe(out, std::uint32_t(w), 4);
    putLe(out, std::uint32_t(h), 4); // positive: rows bottom-up
    putLe(out, 1, 2);                // planes
    putLe(out, 24, 2);
    putLe(out, 0, 4); // no compression
    putLe(out, dataSize, 4);
    putLe(out, 3780, 4); // 96 dots per inch
    putLe(out, 3780, 4);
    putLe(out, 0, 4);
    putLe(out, 0, 4);
    // Rows are written from the bottom one up, as the positive height declares, with each pixel in
    // blue, green, red order.
    for (int y = h - 1; y >= 0; --y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            out.push_back(char(qBlue(line[x])));
            out.push_back(char(qGreen(line[x])));
            out.push_back(char(qRed(line[x])));
        }
        // Pads the row out to rowBytes with zeros; nothing is added when w*3 is already a multiple
        // of 4.
        out.append(rowBytes - std::uint32_t(w) * 3, '\0');
    }
    return out;
}

// The result is twice as wide as the sprite: the left half holds the sprite and the right half its
// mask. A pixel counts as drawn when its alpha is at least 128. A drawn pixel keeps its colour,
// made opaque, and is black in the mask; any other pixel is black on the left and white in the
// mask.
QImage maskedSprite(const QImage& sprite) {
    const QImage argb = sprite.convertToFormat(QImage::Format_ARGB32);
    const int w = argb.width();
    QImage out(2 * w, argb.height(), QImage::Format_RGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const bool drawn = qAlpha(in[x]) >= 128;
            line[x] = drawn ? (in[x] | 0xFF000000u) : qRgb(0, 0, 0);
            line[w + x] = drawn ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
        }
    }
    return out;
}

void writeBytes(const std::filesystem::path& file, std::string_view bytes) {
    std::error_code error;
    // A failure to create the folders is kept in error and reported after the write attempt. It is
    // reported together with a failed stream, as one Failure naming the file.
    std::filesystem::create_directories(file.parent_path(), error);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    out.close();
    if (error || !out)
        throw Failure(file.string() + ": cannot be written");
}

std::filesystem::path u8path(std::string_view utf8) {
    // Going through std::u8string makes the bytes be read as UTF-8, whatever the platform's narrow
    // encoding is.
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}
