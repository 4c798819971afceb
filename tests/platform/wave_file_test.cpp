/*
 * Checks decodeWave, which turns a wave file's bytes into interleaved 16-bit stereo samples at the
 * rate asked for. Plain PCM and float samples are converted, a mono source goes to both channels,
 * and other rates are resampled linearly. Encodings it does not take give an empty optional, and
 * unusable files throw a Failure whose text names the file and the reason. pcm16, pcm24 and raw
 * write sample bytes, and extensible writes an extensible format body.
 */
#include "platform/failure.h"
#include "platform/wave_file.h"
#include "tests/platform/wave_bytes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {

using Samples = std::vector<std::int16_t>;

std::string pcm16(std::initializer_list<int> samples) {
    std::string out;
    for (int s : samples)
        put16(out, std::uint16_t(s));
    return out;
}

// Three bytes per sample: the low 16 bits low byte first, then bits 16-23.
std::string pcm24(std::initializer_list<std::uint32_t> samples) {
    std::string out;
    for (std::uint32_t s : samples) {
        put16(out, s & 0xFFFF);
        out += char(s >> 16 & 0xFF);
    }
    return out;
}

template <class T> std::string raw(std::initializer_list<T> samples) {
    std::string out;
    for (T s : samples) {
        char b[sizeof(T)];
        // Copies each value's bytes in the machine's own order.
        std::memcpy(b, &s, sizeof(T));
        out.append(b, sizeof(T));
    }
    return out;
}

std::string extensible(std::uint16_t subFormat, std::uint16_t channels, std::uint32_t rate,
                       std::uint16_t bits) {
    std::string fmt = formatBody({0xFFFE, channels, rate, bits});
    put16(fmt, 22);        // extra size
    put16(fmt, bits);      // valid bits
    put32(fmt, 3);         // channel mask
    // Only the first two sub-format bytes follow the tag; the 14 appended next are the same for
    // every tag.
    put16(fmt, subFormat); // sub-format GUID, first two bytes
    fmt += std::string("\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 14);
    return fmt;
}

TEST(DecodeWave, SamplesOfEveryPlainEncodingBecome16BitStereo) {
    struct Case {
        std::string name;
        std::string bytes;
        Samples expected;
    };
    const float nan = std::nanf("");
    // 8-bit samples lose their 0x80 offset and move up 8 bits, so 0xFF gives 127 × 256 = 32512 and
    // 0x00 gives -32768. Wider integers keep their top 16 bits, so 0x40000000 gives 16384. Floats
    // are scaled by 32768 and clamped, so 2.0 gives 32767, and NaN gives 0. Three channels 1..6
    // form the frames (1,2,3) and (4,5,6), so 1, 2, 4, 5 remain.
    const Case cases[] = {
        {"16-bit stereo",
         waveWithData({1, 2, 44100, 16}, pcm16({100, -200, 300, -400})),
         {100, -200, 300, -400}},
        {"8-bit mono",
         waveWithData({1, 1, 44100, 8}, std::string("\x80\xFF\x00", 3)),
         {0, 0, 32512, 32512, -32768, -32768}},
        {"24-bit stereo",
         waveWithData({1, 2, 44100, 24}, pcm24({0x7FFFFF, 0x800000, 0x000100, 0xFFFF80})),
         {32767, -32768, 1, 0}},
        {"32-bit mono",
         waveWithData({1, 1, 44100, 32}, raw<std::int32_t>({0x40000000, -65536})),
         {16384, 16384, -1, -1}},
        {"float mono",
         waveWithData({3, 1, 44100, 32}, raw<float>({0.5f, -1.0f, 2.0f, nan})),
         {16384, 16384, -32768, -32768, 32767, 32767, 0, 0}},
        {"double mono",
         waveWithData({3, 1, 44100, 64}, raw<double>({0.25, -0.25})),
         {8192, 8192, -8192, -8192}},
        {"three channels keep the first two",
         waveWithData({1, 3, 44100, 16}, pcm16({1, 2, 3, 4, 5, 6})),
         {1, 2, 4, 5}},
        {"extensible PCM",
         riffWave(chunk("fmt ", extensible(1, 2, 44100, 16)) + chunk("data", pcm16({7, -7}))),
         {7, -7}},
        {"chunks before and between",
         riffWave(chunk("LIST", "odd") + chunk("fmt ", formatBody({1, 1, 44100, 16})) +
                  chunk("fact", "1234") + chunk("data", pcm16({9, 10}))),
         {9, 9, 10, 10}},
        {"data cut short by the end of the file",
         waveWithData({1, 1, 44100, 16}, pcm16({1, 2, 3})).substr(0, 44 + 5),
         {1, 1, 2, 2}},
        {"no samples", waveWithData({1, 2, 44100, 16}, ""), {}},
    };
    // The cut file keeps its 44 header bytes (12 RIFF, 24 fmt, 8 data header) and 5 data bytes:
    // two whole samples decode and the odd byte is dropped. A file without samples still gives a
    // value.
    for (const Case& c : cases) {
        const auto samples = decodeWave(c.bytes, 44100, "x.wav");
        ASSERT_TRUE(samples.has_value()) << c.name;
        EXPECT_EQ(*samples, c.expected) << c.name;
    }
}

TEST(DecodeWave, OtherRatesAreResampledLinearly) {
    struct Case {
        std::uint32_t rate;
        std::string data;
        int outputRate;
        Samples expected;
    };
    // Output frames are interpolated between neighbouring source frames and the last frame is held
    // to the end: at 22050 to 44100, 0 and 1000 become 0, 500, 1000, 1000.
    const Case cases[] = {
        {22050, pcm16({0, 1000}), 44100, {0, 0, 500, 500, 1000, 1000, 1000, 1000}},
        {88200, pcm16({0, 10, 20, 30}), 44100, {0, 0, 20, 20}},
        {44100, pcm16({0, 300, 600}), 22050, {0, 0, 600, 600}},
        {11025,
         pcm16({0, 400}),
         44100,
         {0, 0, 100, 100, 200, 200, 300, 300, 400, 400, 400, 400, 400, 400, 400, 400}},
    };
    for (const Case& c : cases) {
        const auto samples =
            decodeWave(waveWithData({1, 1, c.rate, 16}, c.data), c.outputRate, "x");
        ASSERT_TRUE(samples.has_value());
        EXPECT_EQ(*samples, c.expected) << c.rate << " to " << c.outputRate;
    }
}

TEST(DecodeWave, CompressedEncodingsAreLeftToAFullerDecoder) {
    // Each of these tags, whether plain or as the extensible sub-format, gives an empty optional
    // rather than a Failure, and so does 12-bit PCM.
    for (std::uint16_t tag : {2, 6, 7, 0x11, 0x55}) {
        EXPECT_FALSE(decodeWave(waveWithData({tag, 1, 22050, 4}, "abcd"), 44100, "x")) << tag;
        EXPECT_FALSE(
            decodeWave(riffWave(chunk("fmt ", extensible(tag, 1, 22050, 16)) + chunk("data", "ab")),
                       44100, "x"))
            << tag;
    }
    EXPECT_FALSE(decodeWave(waveWithData({1, 1, 22050, 12}, "abc"), 44100, "x")) << "12-bit";
}

TEST(DecodeWave, WhatIsNoUsableWaveFileFailsNamingTheFile) {
    struct Case {
        std::string bytes, reason;
    };
    // At rate 1, 800 bytes of 8-bit mono last 800 seconds, past the bound of 600.
    const Case cases[] = {
        {"", "not a wave file"},
        {std::string("RIFF\x04\x00\x00\x00WAVX", 12), "not a wave file"},
        {"RIFX" + waveBytes({1, 1, 8000, 16}, 0.01).substr(4), "not a wave file"},
        {riffWave(chunk("data", "abcd")), "without its format"},
        {riffWave(chunk("fmt ", formatBody({1, 1, 8000, 16}))), "without sound data"},
        {riffWave(chunk("fmt ", "short") + chunk("data", "ab")), "format is cut short"},
        {waveWithData({1, 0, 8000, 16}, "abcd"), "no channels"},
        {waveWithData({1, 1, 0, 16}, "abcd"), "no rate"},
        {waveWithData({1, 1, 1, 8}, std::string(800, '\x80')), "longer than ten minutes"},
    };
    for (const Case& c : cases) {
        try {
            // The name holds non-ASCII characters, so the message must carry them intact.
            decodeWave(c.bytes, 44100, "/sounds/発車ベル.wav");
            ADD_FAILURE() << c.reason << ": decoded";
        } catch (const Failure& f) {
            const std::string text = f.what();
            EXPECT_NE(text.find("/sounds/発車ベル.wav"), std::string::npos) << text;
            EXPECT_NE(text.find(c.reason), std::string::npos) << text;
        }
    }
}

} // namespace
