/*
 * Builds BMP files for tests. writeBmp encodes with Qt into memory and writes the bytes through an
 * ofstream. runLengthBmp codes each row with codedRow, ends rows with escape codes and passes the
 * codes to runLengthBmpFile. runLengthBmpFile puts the 14-byte file header, the 40-byte info
 * header and the colour table in front of them.
 */
#include "tests/support/bmp_file.h"

#include "tests/support/little_endian_bytes.h"

#include <QBuffer>

#include <cstdint>
#include <fstream>
#include <stdexcept>

void writeBmp(const QImage& image, const std::filesystem::path& file) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    std::ofstream out(file, std::ios::binary);
    // A failed encode and a failed write both end in the same runtime_error naming the file.
    if (!image.save(&buffer, "BMP") || !out.write(bytes.constData(), bytes.size()))
        throw std::runtime_error("cannot write the picture " + file.string());
}

namespace {

// One row's codes.
std::string codedRow(const std::uint8_t* pixels, int width, bool fourBits) {
    std::string codes;
    int x = 0;
    // Counts equal pixels from `from`, stopping at the row's end or at 255, the most one count
    // byte holds.
    const auto repeats = [&](int from) {
        int n = 1;
        while (from + n < width && n < 255 && pixels[from + n] == pixels[from])
            ++n;
        return n;
    };
    while (x < width) {
        int stretch = 0; // pixels up to the next repeat
        // Counts pixels that start no repeat, capped at 254 so the count stays even and fits a
        // byte.
        while (x + stretch < width && stretch < 254 && repeats(x + stretch) == 1)
            ++stretch;
        // For example, the row 5 5 5 1 2 3 7 7 codes {3,5}, then the absolute run {0,3,1,2,3} plus
        // one pad byte, then {2,7}. Stretches shorter than 3 fall through to runs, which may be of
        // length 1.
        if (stretch >= 3) {
            codes += {'\0', char(stretch)};
            std::string run;
            for (int i = 0; i < stretch; ++i) {
                if (!fourBits)
                    run.push_back(char(pixels[x + i]));
                else if (i % 2 == 0)
                    run.push_back(char(pixels[x + i] << 4));
                else
                    run.back() = char(run.back() | pixels[x + i]);
            }
            // An absolute run's bytes are padded to an even count.
            codes += run + std::string(run.size() % 2, '\0');
            x += stretch;
        } else {
            const int n = repeats(x);
            const auto p = pixels[x];
            // A four-bit run repeats the index in both nibbles.
            codes += {char(n), char(fourBits ? (p << 4 | p) : p)};
            x += n;
        }
    }
    return codes;
}

} // namespace

std::string runLengthBmpFile(int width, int height, bool fourBits, const QList<QRgb>& colours,
                             const std::string& codes) {
    const auto colourCount = std::uint32_t(colours.size());
    // For example, 16 colours give 14 + 40 + 64 = 118.
    const std::uint32_t dataOffset = 14 + 40 + 4 * colourCount;
    std::string b = "BM";
    putLittleEndian(b, dataOffset + std::uint32_t(codes.size()), 4);
    putLittleEndian(b, 0, 4);
    putLittleEndian(b, dataOffset, 4);
    putLittleEndian(b, 40, 4);
    putLittleEndian(b, std::uint32_t(width), 4);
    putLittleEndian(b, std::uint32_t(height), 4);
    putLittleEndian(b, 1, 2);
    putLittleEndian(b, fourBits ? 4 : 8, 2);
    // Compression: 2 is BI_RLE4 and 1 is BI_RLE8.
    putLittleEndian(b, fourBits ? 2 : 1, 4);
    putLittleEndian(b, std::uint32_t(codes.size()), 4);
    // Horizontal and then vertical resolution, in pixels per metre.
    putLittleEndian(b, 2835, 4);
    putLittleEndian(b, 2835, 4);
    putLittleEndian(b, colourCount, 4);
    putLittleEndian(b, colourCount, 4);
    for (const QRgb c : colours)
        b += {char(qBlue(c)), char(qGreen(c)), char(qRed(c)), '\0'};
    return b + codes;
}

std::string runLengthBmp(const QImage& image, RunLengthCoding coding) {
    const int height = image.height();
    std::string codes;
    for (int i = 0; i < height; ++i) {
        // Bottom-up storage codes the last scan line first.
        const int y = coding.topDown ? i : height - 1 - i;
        codes += codedRow(image.constScanLine(y), image.width(), coding.fourBits);
        // "\0\0" ends a row and "\0\1" ends the bitmap after the last row.
        codes += i + 1 < height ? std::string("\0\0", 2) : std::string("\0\1", 2);
    }
    return runLengthBmpFile(image.width(), coding.topDown ? -height : height, coding.fourBits,
                            image.colorTable(), codes);
}
