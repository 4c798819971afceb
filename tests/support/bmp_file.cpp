#include "tests/support/bmp_file.h"

#include <QBuffer>

#include <fstream>
#include <stdexcept>

void writeBmp(const QImage& image, const std::filesystem::path& file) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    std::ofstream out(file, std::ios::binary);
    if (!image.save(&buffer, "BMP") || !out.write(bytes.constData(), bytes.size()))
        throw std::runtime_error("cannot write the picture " + file.string());
}
