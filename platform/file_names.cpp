/*
 * Checks whether a name's bytes are well-formed UTF-8, gives each name its readings from that
 * check and from code page 932 decoding, and builds a path's readable form from the first reading
 * of every slash-separated part.
 */
#include "platform/file_names.h"

#include "platform/cp932.h"

namespace {

// Well-formed UTF-8: no overlong form, no surrogate, nothing beyond U+10FFFF.
bool isUtf8(std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        // The lead byte's top bits give the count of continuation bytes; a lone continuation byte
        // gives 0 and fails.
        const int more = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
        if (more == 0 || lead >= 0xF8 || i + more >= bytes.size())
            return false;
        // 0x3F >> more keeps the lead's payload bits: 5 for two bytes, 4 for three, 3 for four.
        char32_t c = lead & (0x3F >> more);
        for (int k = 1; k <= more; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            if ((next & 0xC0) != 0x80)
                return false;
            c = c << 6 | (next & 0x3F);
        }
        constexpr char32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
        // C0 80 decodes to 0, below kLeast[1], so overlong forms fail here.
        if (c < kLeast[more] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
            return false;
        i += more + 1;
    }
    return true;
}

} // namespace

std::string readableName(const std::filesystem::path& path) {
    // A slash cannot be part of a code page 932 character, so the parts split alike.
    const std::string_view bytes = path.native();
    std::string readable;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = bytes.find('/', start);
        const std::string_view part = bytes.substr(start, end - start);
        // front() always exists, because the code page 932 reading is added whenever there is no
        // UTF-8 reading.
        readable += nameReadings(part).front();
        if (end == std::string_view::npos)
            return readable;
        readable += '/';
        start = end + 1;
    }
}

std::vector<std::string> nameReadings(std::string_view name) {
    std::vector<std::string> readings;
    if (isUtf8(name))
        readings.emplace_back(name);
    std::string cp932 = decodeCp932(name);
    if (readings.empty() || readings.front() != cp932)
        readings.push_back(std::move(cp932));
    return readings;
}
