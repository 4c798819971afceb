#include "platform/picture_file.h"

#include "platform/bitmap_rows.h"
#include "platform/failure.h"
#include "platform/file_names.h"
#include "platform/run_length_bitmap.h"
#include "platform/whole_file.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>

#include <cstring>
#include <string>

namespace {

Failure pictureFailure(const std::filesystem::path& file, const std::string& what) {
    return Failure("cannot load the picture " + readableName(file) + ": " + what);
}

} // namespace

Surface loadPicture(const std::filesystem::path& file) {
    // Read by its own bytes: a name that is not UTF-8 does not survive a QString.
    std::string bytes = readWholeFile(file, "picture");
    if (std::optional<RunLengthPicture> coded = decodeRunLengthBitmap(bytes)) {
        if (const auto* cut = std::get_if<RunLengthCutShort>(&*coded))
            throw pictureFailure(
                file, "its run-length pixel data is cut short: " + std::to_string(cut->held) +
                          " bytes end in row " + std::to_string(cut->row) + " of its " +
                          std::to_string(cut->rows) + " rows");
        return std::get<Surface>(std::move(*coded));
    }
    if (const auto rows = bitmapRows(bytes)) {
        // The reader would show the rows that are not there from memory it never set.
        if (rows->held < rows->needed)
            throw pictureFailure(file,
                                 "its pixel data is cut short: " + std::to_string(rows->held) +
                                     " bytes, its rows need " + std::to_string(rows->needed));
        // The reader takes each row with its padding and leaves one it cannot take whole as its
        // image's memory was allocated: the last row's padding, where the file leaves it out, is
        // handed to it.
        if (rows->held < rows->whole)
            bytes.append(rows->whole - rows->held, '\0');
    }
    QByteArray content = QByteArray::fromRawData(bytes.data(), qsizetype(bytes.size()));
    QBuffer device(&content);
    device.open(QIODevice::ReadOnly);
    // The format is taken from the content, as the picture boxes did, not from the extension.
    QImageReader reader(&device);
    QImage image = reader.read();
    if (image.isNull())
        throw pictureFailure(file, "not a picture (" + reader.errorString().toStdString() + ")");

    // Format_RGB32 is the surface's own pixel format.
    image = image.convertToFormat(QImage::Format_RGB32);
    Surface surface(image.width(), image.height());
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(&surface.at(0, y), image.constScanLine(y),
                    std::size_t(image.width()) * sizeof(std::uint32_t));
    return surface;
}
