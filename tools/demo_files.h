#pragma once

#include <QImage>

#include <filesystem>
#include <string>
#include <string_view>

// Byte-level encoders of the picture and file formats the program reads, and the one place
// where the generator writes a file.

// A 24-bit uncompressed BMP (bottom-up rows padded to four bytes) of the picture's colours.
std::string encodeBmp24(const QImage& picture);

// A masked sprite bitmap: the picture in the left half and its AND mask in the right half.
// Pixels of `sprite` with alpha 128 or more are drawn (mask black, picture colour); the others
// leave the scene as it is (mask white, picture black).
QImage maskedSprite(const QImage& sprite);

// Writes `bytes` to `file`, creating its folders; throws Failure naming the file on error.
void writeBytes(const std::filesystem::path& file, std::string_view bytes);

// UTF-8 text as a path (the generator's file names are Japanese).
std::filesystem::path u8path(std::string_view utf8);
