#pragma once

#include <QImage>

#include <cstdint>
#include <vector>

// The pixels of `image` row by row, as the picture loader gives them (Format_RGB32).
inline std::vector<std::uint32_t> pixelsOf(const QImage& image) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const std::uint32_t*>(rgb.constScanLine(y));
        pixels.insert(pixels.end(), line, line + rgb.width());
    }
    return pixels;
}
