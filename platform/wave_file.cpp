/*
 * Turns the bytes of a RIFF wave file into interleaved 16-bit stereo at the output rate.
 * decodeWave walks the chunks once, keeping the first format and data chunks, and gives nothing
 * when decodedHere refuses the encoding. Readable frames are scaled by sampleAt, held in range by
 * clean into left and right float arrays, then resampled linearly.
 */
#include "platform/wave_file.h"

#include "platform/failure.h"
#include "platform/file_names.h"
#include "platform/little_endian.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

namespace {

constexpr std::uint16_t kPcm = 1;
constexpr std::uint16_t kFloat = 3;
constexpr std::uint16_t kExtensible = 0xFFFE;
// Ten minutes, counted in output frames after resampling.
constexpr std::uint64_t kLongestSeconds = 600;

struct Format {
    std::uint16_t encoding = 0; // the format tag, or an extensible format's sub-format
    std::uint16_t channels = 0;
    std::uint32_t rate = 0;
    std::uint16_t bits = 0;
};

// One sample on the 16-bit scale.
float sampleAt(const char* p, const Format& f) {
    if (f.encoding == kFloat) {
        if (f.bits == 32) {
            float v;
            std::memcpy(&v, p, 4);
            // A float sample of 1.0 becomes 32768, one past the 16-bit top, which clean lowers to
            // 32767.
            return v * 32768.0f;
        }
        double v;
        std::memcpy(&v, p, 8);
        return float(v * 32768.0);
    }
    const std::string_view b(p, f.bits / 8);
    switch (f.bits) {
    case 8:
        // Unsigned 8-bit samples: 255 gives 127 * 256 = 32512, and 0 gives -32768.
        return float((int(std::uint8_t(p[0])) - 128) * 256);
    case 16:
        return float(std::int16_t(littleEndianAt(b, 0, 2)));
    case 24:
        // The shift puts the sign bit at bit 31, so 0x7FFFFF becomes 2147483392, which divided by
        // 65536 is just under 32768.
        return float(std::int32_t(littleEndianAt(b, 0, 3) << 8)) / 65536.0f;
    default:
        return float(std::int32_t(littleEndianAt(b, 0, 4))) / 65536.0f;
    }
}

// Held within 16 bits before resampling, so that no infinity or NaN spreads to a neighbour.
float clean(float v) {
    return std::isnan(v) ? 0.0f : std::clamp(v, -32768.0f, 32767.0f);
}

bool decodedHere(const Format& f) {
    if (f.encoding == kPcm)
        return f.bits == 8 || f.bits == 16 || f.bits == 24 || f.bits == 32;
    if (f.encoding == kFloat)
        return f.bits == 32 || f.bits == 64;
    return false;
}

} // namespace

std::optional<std::vector<std::int16_t>> decodeWave(std::string_view bytes, int outputRate,
                                                    const std::filesystem::path& file) {
    const auto fail = [&](const std::string& what) {
        throw Failure("cannot load the sound " + readableName(file) + ": " + what);
    };
    if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE")
        fail("not a wave file");

    std::optional<Format> format;
    std::optional<std::string_view> data;
    for (std::uint64_t at = 12; at + 8 <= bytes.size();) {
        const std::string_view id = bytes.substr(at, 4);
        const std::uint64_t size = littleEndianAt(bytes, at + 4, 4);
        const std::size_t body = std::size_t(at + 8);
        // A chunk that claims more than the file holds is cut to the bytes present, so data cut
        // short is taken as far as it goes.
        const std::size_t present = std::size_t(std::min<std::uint64_t>(size, bytes.size() - body));
        if (id == "fmt " && !format) {
            if (present < 16)
                fail("its format is cut short");
            Format f;
            f.encoding = std::uint16_t(littleEndianAt(bytes, body, 2));
            f.channels = std::uint16_t(littleEndianAt(bytes, body + 2, 2));
            f.rate = littleEndianAt(bytes, body + 4, 4);
            f.bits = std::uint16_t(littleEndianAt(bytes, body + 14, 2));
            // The sub-format's tag is the first two bytes at offset 24. A shorter body keeps the
            // extensible tag, which decodedHere refuses, so the file goes to the caller's decoder.
            if (f.encoding == kExtensible && present >= 26)
                f.encoding = std::uint16_t(littleEndianAt(bytes, body + 24, 2));
            format = f;
        } else if (id == "data" && !data) {
            data = bytes.substr(body, present);
        }
        // Odd sizes are followed by a pad byte: a 17-byte chunk at 12 has its body at 20, and the
        // next chunk starts at 38.
        at = body + size + (size & 1);
    }
    if (!format)
        fail("a wave file without its format");
    if (!data)
        fail("a wave file without sound data");
    const Format& f = *format;
    // Tested before channels and rate, so every encoding not read here goes to the caller.
    if (!decodedHere(f))
        return std::nullopt;
    if (f.channels == 0 || f.rate == 0)
        fail("its format has no channels or no rate");

    const std::size_t sampleBytes = f.bits / 8;
    const std::size_t frameBytes = sampleBytes * f.channels;
    const std::uint64_t inFrames = data->size() / frameBytes;
    // Rounded up: 7 frames from 48000 Hz to 44100 Hz give 6.43, so 7. Empty data gives 0 frames
    // and an empty result.
    const std::uint64_t outFrames = (inFrames * std::uint64_t(outputRate) + f.rate - 1) / f.rate;
    if (outFrames > kLongestSeconds * std::uint64_t(outputRate))
        fail("longer than ten minutes");

    std::vector<float> left(inFrames), right(inFrames);
    for (std::uint64_t i = 0; i < inFrames; ++i) {
        const char* frame = data->data() + i * frameBytes;
        left[i] = clean(sampleAt(frame, f));
        // Mono is copied to the right side, and channels past the second are stepped over by
        // frameBytes.
        right[i] = f.channels > 1 ? clean(sampleAt(frame + sampleBytes, f)) : left[i];
    }

    std::vector<std::int16_t> out(2 * outFrames);
    const double step = double(f.rate) / outputRate;
    for (std::uint64_t j = 0; j < outFrames; ++j) {
        const double pos = double(j) * step;
        // Both indices stop at the last input frame, so the tail interpolates with itself. From
        // 22050 to 44100 Hz the step is 0.5, and j = 3 gives pos 1.5, the midpoint of frames 1 and
        // 2.
        const std::uint64_t i = std::min<std::uint64_t>(std::uint64_t(pos), inFrames - 1);
        const std::uint64_t next = std::min<std::uint64_t>(i + 1, inFrames - 1);
        const float frac = float(pos - double(i));
        out[2 * j] = std::int16_t(std::lrint(left[i] + (left[next] - left[i]) * frac));
        out[2 * j + 1] = std::int16_t(std::lrint(right[i] + (right[next] - right[i]) * frac));
    }
    return out;
}
