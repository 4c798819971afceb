/*
 * Feeds arbitrary bytes to the item reader and traps unless, after every item read, the reader's
 * count equals the number of items returned so far.
 */
#include "platform/item_reader.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto reader = ItemReader::fromBytes(
        std::string_view(reinterpret_cast<const char*>(data), size));
    std::int64_t items = 0;
    while (auto item = reader.next()) {
        ++items;
        if (items != reader.count())
            __builtin_trap();
    }
    return 0;
}
