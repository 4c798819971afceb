#pragma once

#include <QImage>

#include <filesystem>

// Writes `image` as a BMP file to `file`, whose name may be any bytes (a QString file name
// would not keep those that are not UTF-8).
void writeBmp(const QImage& image, const std::filesystem::path& file);
