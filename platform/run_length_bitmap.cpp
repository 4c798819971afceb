#include "platform/run_length_bitmap.h"

#include "platform/bitmap_header.h"

#include <QImageReader>

#include <algorithm>
#include <array>

namespace {

constexpr std::uint32_t kBlack = 0xFF000000u;
// The most pixels Qt's bitmap reader takes.
constexpr std::uint64_t kLargestPixelCount = std::uint64_t(16384) * 16384;

constexpr std::uint8_t kEndOfLine = 0;
constexpr std::uint8_t kEndOfBitmap = 1;
constexpr std::uint8_t kDelta = 2;

bool runLengthCoded(const BitmapHeader& h) {
    return (h.compression == kRunLength8 && h.bits == 8) ||
           (h.compression == kRunLength4 && h.bits == 4);
}

// What the reader refuses before it decodes. It holds its image to its allocation limit at four
// bytes a pixel, whatever the format it allocates; a limit of 0 is none.
bool readerRefuses(const BitmapHeader& h, std::uint64_t rows) {
    if (h.planes != 1 || h.width <= 0 || rows == 0 || h.colours > 256)
        return true;
    const std::uint64_t pixels = std::uint64_t(h.width) * rows;
    const std::int64_t limitMegabytes = QImageReader::allocationLimit();
    return pixels > kLargestPixelCount ||
           (limitMegabytes != 0 && std::int64_t(4 * pixels) > limitMegabytes * (1 << 20));
}

// The next bytes of the coded data, one code at a time.
class Codes {
public:
    explicit Codes(std::string_view data) : data_(data) {}

    // The next `count` bytes, or as many as the data holds where it ends before them.
    std::string_view takeUpTo(std::size_t count) {
        const std::string_view taken = data_.substr(at_, count);
        at_ += taken.size();
        return taken;
    }

    // The next `count` bytes, or nothing where the data ends before them.
    std::optional<std::string_view> take(std::size_t count) {
        const std::string_view taken = takeUpTo(count);
        return taken.size() == count ? std::optional(taken) : std::nullopt;
    }

private:
    std::string_view data_;
    std::size_t at_ = 0;
};

// The colour index of pixel `i` of `codes`: a byte each at 8 bits, two to a byte at 4 (the
// high half first).
std::uint8_t indexAt(std::string_view codes, std::size_t i, bool fourBits) {
    if (!fourBits)
        return std::uint8_t(codes[i]);
    const auto b = std::uint8_t(codes[i / 2]);
    return i % 2 ? b & 0x0F : b >> 4;
}

} // namespace

std::optional<RunLengthPicture> decodeRunLengthBitmap(std::string_view bytes) {
    const std::optional<BitmapHeader> header = bitmapHeader(bytes);
    if (!header || !runLengthCoded(*header))
        return std::nullopt;
    const BitmapHeader& h = *header;
    const std::int64_t rows = h.height < 0 ? -h.height : h.height;
    if (readerRefuses(h, std::uint64_t(rows)))
        return std::nullopt;

    std::array<std::uint32_t, 256> palette;
    palette.fill(kBlack);
    for (std::uint64_t i = 0; i < h.colours && h.coloursAt + 4 * i + 3 <= bytes.size(); ++i) {
        const std::string_view entry = bytes.substr(h.coloursAt + 4 * i, 3); // blue, green, red
        palette[i] = kBlack | std::uint32_t(std::uint8_t(entry[2])) << 16 |
                     std::uint32_t(std::uint8_t(entry[1])) << 8 | std::uint8_t(entry[0]);
    }

    const std::string_view data =
        bytes.size() > h.pixelsAt ? bytes.substr(h.pixelsAt) : std::string_view();
    const bool fourBits = h.bits == 4;
    Surface picture(int(h.width), int(rows), kBlack);
    Codes codes(data);
    std::int64_t x = 0;
    std::int64_t y = 0; // in the order the rows are stored: bottom up unless the height is negative
    // Once the codes have reached the end of the last row, the file holds every pixel.
    bool lastRowDone = false;
    // Where the codes run out: the picture, when they have done the last row.
    const auto ranOut = [&]() -> RunLengthPicture {
        if (lastRowDone)
            return std::move(picture);
        return RunLengthCutShort{data.size(), y + 1, rows};
    };
    // Draws `count` pixels from x on, of the colour indices `index` gives, as far as the row goes.
    const auto draw = [&](std::int64_t count, auto index) {
        const int row = int(h.height < 0 ? y : rows - 1 - y);
        for (std::int64_t i = 0; i < count && x + i < h.width; ++i)
            picture.at(int(x + i), row) = palette[index(std::size_t(i))];
        x = std::min(x + count, h.width);
        lastRowDone = lastRowDone || (y == rows - 1 && x == h.width);
    };
    while (y < rows) {
        const auto count = codes.take(1);
        if (!count)
            return ranOut();
        if (const auto n = std::uint8_t((*count)[0]); n > 0) {
            const auto value = codes.take(1);
            if (!value)
                return ranOut();
            draw(n, [&](std::size_t i) { return indexAt(*value, fourBits ? i % 2 : 0, fourBits); });
            continue;
        }
        const auto escape = codes.take(1);
        if (!escape)
            return ranOut();
        const auto code = std::uint8_t((*escape)[0]);
        if (code == kEndOfLine) {
            x = 0;
            ++y;
        } else if (code == kEndOfBitmap) {
            break;
        } else if (code == kDelta) {
            const auto step = codes.take(2);
            if (!step)
                return ranOut();
            x = std::min<std::int64_t>(x + std::uint8_t((*step)[0]), h.width - 1);
            y = std::min<std::int64_t>(y + std::uint8_t((*step)[1]), rows - 1);
        } else {
            // An absolute run of `code` pixels, padded to a whole number of 16-bit words. The
            // pixels the data holds of it are drawn even where it ends in the run.
            const std::size_t used = fourBits ? (code + 1u) / 2 : code;
            const std::string_view run = codes.takeUpTo(used);
            const std::size_t held = fourBits ? 2 * run.size() : run.size();
            draw(std::int64_t(std::min<std::size_t>(code, held)),
                 [&](std::size_t i) { return indexAt(run, i, fourBits); });
            if (run.size() < used || !codes.take(used % 2))
                return ranOut();
        }
    }
    return picture;
}
