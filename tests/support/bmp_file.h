#pragma once

#include <QImage>

#include <filesystem>
#include <string>

// Writes `image` as a BMP file to `file`, whose name may be any bytes (a QString file name
// would not keep those that are not UTF-8).
void writeBmp(const QImage& image, const std::filesystem::path& file);

// A run-length coded BMP file with a 40-byte header: `width` x |`height`| pixels (a negative
// height stores the rows top down), BI_RLE4 when `fourBits` and BI_RLE8 otherwise, the colour
// table `colours` and the coded pixel data `codes`.
std::string runLengthBmpFile(int width, int height, bool fourBits, const QList<QRgb>& colours,
                             const std::string& codes);

// How runLengthBmp codes a picture.
struct RunLengthCoding {
    bool fourBits = false; // BI_RLE4 (at most 16 colours) instead of BI_RLE8
    bool topDown = false;  // rows stored from the top, with a negative height
};

// The bytes of a BMP file of `image` (Format_Indexed8) with its rows run-length coded as a
// common encoder codes them: repeats as runs, other stretches of three pixels or more as
// absolute runs, an end of line after each row and an end of bitmap after the last.
std::string runLengthBmp(const QImage& image, RunLengthCoding coding = {});
