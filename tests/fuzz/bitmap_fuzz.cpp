#include "platform/bitmap_header.h"
#include "platform/bitmap_rows.h"
#include "platform/run_length_bitmap.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

// A larger picture only takes longer to fill: the codes are the same.
bool small(std::string_view bytes) {
    const auto h = bitmapHeader(bytes);
    return h && h->width * (h->height < 0 ? -h->height : h->height) <= (1 << 20);
}

} // namespace

// The bitmap readers that run before Qt's: the count of an uncompressed bitmap's rows and the
// run-length decoder, whose every pixel is set.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (const auto rows = bitmapRows(bytes);
        rows && (rows->held > size || rows->needed > rows->whole))
        __builtin_trap();
    if (!small(bytes))
        return 0;
    if (const auto picture = decodeRunLengthBitmap(bytes))
        if (const auto* surface = std::get_if<Surface>(&*picture))
            for (const std::uint32_t pixel : surface->pixels)
                if (pixel >> 24 != 0xFF)
                    __builtin_trap();
    return 0;
}
