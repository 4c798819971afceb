/*
 * Builds wave files in memory: put16 and put32 append values low byte first, chunk frames a body
 * with its four-character id and size, formatBody writes a plain format body, and riffWave wraps
 * the chunks in the RIFF header.
 */
#pragma once

#include <cstdint>
#include <string>

// Wave files written byte by byte for the sound tests.

struct WaveFormat {
    std::uint16_t tag; // 1 PCM, 3 IEEE float, 0xFFFE extensible
    std::uint16_t channels;
    std::uint32_t rate;
    std::uint16_t bits;
};

inline void put16(std::string& out, std::uint32_t v) {
    out += char(v & 0xFF);
    out += char(v >> 8 & 0xFF);
}

inline void put32(std::string& out, std::uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

inline std::string chunk(const std::string& id, const std::string& body) {
    std::string out = id;
    put32(out, std::uint32_t(body.size()));
    out += body;
    // A body of odd length gets a zero pad byte that its size field does not count.
    if (body.size() % 2)
        out += '\0';
    return out;
}

inline std::string formatBody(const WaveFormat& f) {
    // Bytes per frame: 2 channels of 16 bits give 4, so the byte rate at 44100 is 176400.
    const std::uint32_t align = f.channels * f.bits / 8;
    std::string fmt;
    put16(fmt, f.tag);
    put16(fmt, f.channels);
    put32(fmt, f.rate);
    put32(fmt, f.rate * align);
    put16(fmt, align);
    put16(fmt, f.bits);
    return fmt;
}

inline std::string riffWave(const std::string& chunks) {
    std::string out = "RIFF";
    put32(out, 4 + std::uint32_t(chunks.size()));
    return out + "WAVE" + chunks;
}

inline std::string waveWithData(const WaveFormat& f, const std::string& data) {
    return riffWave(chunk("fmt ", formatBody(f)) + chunk("data", data));
}

// A wave file of `seconds` of silence in the given format.
inline std::string waveBytes(const WaveFormat& f, double seconds) {
    const std::uint32_t frames = std::uint32_t(f.rate * seconds);
    // Silence is 0x80 for 8-bit samples, whose zero lies mid-range, and 0 for other sizes.
    return waveWithData(
        f, std::string(frames * f.channels * f.bits / 8, f.bits == 8 ? char(0x80) : char(0)));
}
