#include "platform/picture_file.h"

#include "platform/failure.h"
#include "platform/file_names.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>

Surface loadPicture(const std::filesystem::path& file) {
    const std::string shown = readableName(file);
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error))
        throw Failure("cannot load the picture " + shown + ": no such file");

    // Read by its own bytes: a name that is not UTF-8 does not survive a QString.
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw Failure("cannot load the picture " + shown + ": " + std::strerror(errno));
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    QByteArray content = QByteArray::fromRawData(bytes.data(), qsizetype(bytes.size()));
    QBuffer device(&content);
    device.open(QIODevice::ReadOnly);
    // The format is taken from the content, as the picture boxes did, not from the extension.
    QImageReader reader(&device);
    QImage image = reader.read();
    if (image.isNull())
        throw Failure("cannot load the picture " + shown + ": not a picture (" +
                      reader.errorString().toStdString() + ")");

    image = image.convertToFormat(QImage::Format_RGB32);
    Surface surface(image.width(), image.height());
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = line[x];
            surface.at(x, y) = std::uint32_t(qBlue(p)) << 16 | std::uint32_t(qGreen(p)) << 8 |
                               std::uint32_t(qRed(p));
        }
    }
    return surface;
}
