#pragma once

#include <string>
#include <utility>
#include <vector>

// PCM wave files of the demo drive, synthesised.

struct WaveFormat {
    int sampleRate = 22050;
    int channels = 2;
    int bitsPerSample = 16; // 8 (unsigned) or 16 (signed)
};

// A RIFF WAVE file of `samples` (mono, -1..1, at the format's rate) written to every channel.
std::string encodeWave(const std::vector<double>& samples, const WaveFormat& format);

// Every sound a demo station names, by base name, as wave file bytes, in several formats.
std::vector<std::pair<std::string, std::string>> demoSounds();
