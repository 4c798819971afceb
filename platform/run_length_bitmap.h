#pragma once

#include "platform/surface.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <variant>

// Where the coded pixel data of a run-length bitmap runs out before its end-of-bitmap mark and
// before its codes reach the end of its last row.
struct RunLengthCutShort {
    std::uint64_t held; // bytes of coded pixel data the file holds
    std::int64_t row;   // the row they end in, counted from 1 in the order the rows are stored
    std::int64_t rows;
};

using RunLengthPicture = std::variant<Surface, RunLengthCutShort>;

// The picture of a run-length coded BMP file (BI_RLE8 at 8 bits a pixel, BI_RLE4 at 4), decoded
// here because Qt's reader leaves the pixels that the codes do not reach as its image's memory
// was allocated. Those pixels are black: the ones a delta or an end of line or of the bitmap
// skips, like colour indices past the colour table. A run past the end of its row is cut off
// there; a delta past the last column or row stops at it, as the reader does it. Codes that
// stop once they reach the end of the last row, without an end of line or of the bitmap, hold
// every pixel: the picture is whole.
// Nothing for any other file, or a header that the reader refuses (it judges those).
std::optional<RunLengthPicture> decodeRunLengthBitmap(std::string_view bytes);
