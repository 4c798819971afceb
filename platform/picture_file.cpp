#include "platform/picture_file.h"

#include "platform/failure.h"

#include <QImage>
#include <QImageReader>
#include <QString>

#include <system_error>

Surface loadPicture(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error))
        throw Failure("cannot load the picture " + file.string() + ": no such file");

    // The format is taken from the content, as the picture boxes did, not from the extension.
    QImageReader reader(QString::fromStdString(file.string()));
    QImage image = reader.read();
    if (image.isNull())
        throw Failure("cannot load the picture " + file.string() + ": not a picture (" +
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
