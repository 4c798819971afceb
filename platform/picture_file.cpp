#include "platform/picture_file.h"

#include "platform/failure.h"
#include "platform/file_names.h"
#include "platform/whole_file.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>

Surface loadPicture(const std::filesystem::path& file) {
    // Read by its own bytes: a name that is not UTF-8 does not survive a QString.
    const std::string bytes = readWholeFile(file, "picture");
    QByteArray content = QByteArray::fromRawData(bytes.data(), qsizetype(bytes.size()));
    QBuffer device(&content);
    device.open(QIODevice::ReadOnly);
    // The format is taken from the content, as the picture boxes did, not from the extension.
    QImageReader reader(&device);
    QImage image = reader.read();
    if (image.isNull())
        throw Failure("cannot load the picture " + readableName(file) + ": not a picture (" +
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
