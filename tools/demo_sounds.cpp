/*
 * Synthesises the demo drive's sounds and encodes them as RIFF WAVE bytes. A Synth holds a buffer
 * of rate × seconds samples. tone, chime, glide and hiss each add their values into part of it
 * through forEach, which cuts off any part past the end, and samples() copies the buffer out.
 * announcement builds a chime followed by syllable tones. encodeWave clamps each sample, writes it
 * to every channel at 8 or 16 bits, and pads the data to an even size. demoSounds pairs each name
 * from demo_sound with its bytes, spread over five formats.
 */
#include "tools/demo_sounds.h"

#include "tools/demo_sound_names.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace {

// Writes the low `bytes` bytes of `value`, lowest first, as WAVE headers need. For example, 0x1234
// with 2 bytes gives 0x34 then 0x12.
void putLe(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(char((value >> (8 * i)) & 0xFF));
}

// A sound being built at one sample rate: tones and noise are added into it.
class Synth {
public:
    // The length is truncated: 2.2 seconds at 22050 Hz gives 48510 samples, all starting at
    // silence.
    Synth(int rate, double seconds) : rate_(rate), samples_(std::size_t(rate * seconds), 0.0) {}

    // A tone with a quick attack and an exponential decay (decay 0 holds it flat).
    void tone(double start, double length, double frequency, double amplitude, double decay) {
        forEach(start, length, [&](double t) {
            // t is seconds since the tone began. The gain ramps up over the first 10 ms and down
            // over the last 20 ms; a tone shorter than 20 ms never reaches full gain.
            const double attack = std::min(1.0, t / 0.01);
            const double release = std::min(1.0, (length - t) / 0.02);
            return amplitude * attack * release * std::exp(-decay * t) *
                   std::sin(2 * std::numbers::pi * frequency * t);
        });
    }

    // A bell-like chime: a tone with two overtones.
    void chime(double start, double length, double frequency, double amplitude) {
        tone(start, length, frequency, amplitude, 3.0);
        // The overtones sit slightly above 2× and 3× the base and decay faster, so the sound
        // starts bright and settles towards the base note.
        tone(start, length, frequency * 2.01, amplitude * 0.35, 5.0);
        tone(start, length, frequency * 3.02, amplitude * 0.15, 7.0);
    }

    // A tone that glides from one frequency to another (a brake's squeal).
    void glide(double start, double length, double from, double to, double amplitude) {
        double phase = 0;
        forEach(start, length, [&](double t) {
            const double frequency = from + (to - from) * t / length;
            // The phase is summed sample by sample rather than taken as frequency × t, so the
            // pitch changes without jumps. For example, going from 2100 to 1500 Hz over 1.3 s
            // passes 1800 Hz at 0.65 s.
            phase += 2 * std::numbers::pi * frequency / rate_;
            // Fades in over 50 ms and out over the last 100 ms.
            const double envelope = std::min({1.0, t / 0.05, (length - t) / 0.1});
            return amplitude * envelope * std::sin(phase);
        });
    }

    // Smoothed noise, fading in and out (air, wheels on rails).
    void hiss(double start, double length, double amplitude, double smoothing) {
        double last = 0;
        forEach(start, length, [&](double t) {
            // A linear congruential step that wraps modulo 2^32. The state is a member, so each
            // hiss continues the sequence where the previous hiss in the same Synth left off.
            noise_ = noise_ * 1664525u + 1013904223u;
            // The top 24 bits of the state are scaled to the range -1 to below 1.
            const double white = double(noise_ >> 8) / double(1u << 24) * 2 - 1;
            // A one-pole low-pass: a smoothing of 1 passes the white noise unchanged, and smaller
            // values give a duller sound.
            last += (white - last) * smoothing;
            // Fades in over 50 ms and fades out over the last 60% of the length.
            const double envelope = std::min({1.0, t / 0.05, (length - t) / (length * 0.6)});
            return amplitude * envelope * last;
        });
    }

    // Returns a copy. Sums of several calls can exceed ±1 here; only encodeWave clamps them.
    std::vector<double> samples() const { return samples_; }

private:
    template <typename F> void forEach(double start, double length, F value) {
        const std::size_t first = std::size_t(start * rate_);
        const std::size_t count = std::size_t(length * rate_);
        // Any part of a span past the buffer's end is dropped rather than growing the buffer.
        // Overlapping calls add together.
        for (std::size_t i = 0; i < count && first + i < samples_.size(); ++i)
            samples_[first + i] += value(double(i) / rate_);
    }

    int rate_;
    std::vector<double> samples_;
    // A fixed seed, so every Synth starts the same noise sequence.
    std::uint32_t noise_ = 12345u;
};

// A short announcement: a chime, then syllable-like tones that rise and fall like speech.
std::vector<double> announcement(int rate, const std::vector<double>& chimeNotes,
                                 const std::vector<double>& syllables) {
    const double chimeStep = 0.32;
    // Chimes start 0.32 s apart and each rings for 0.9 s. Speech begins 0.25 s after the last
    // chime's step. With four chimes and nine syllables, speech starts at 1.53 s and the buffer
    // lasts 1.53 + 1.26 + 0.3 = 3.09 s.
    const double speechStart = chimeNotes.size() * chimeStep + 0.25;
    const double syllable = 0.14;
    Synth s(rate, speechStart + syllables.size() * syllable + 0.3);
    for (std::size_t i = 0; i < chimeNotes.size(); ++i)
        s.chime(i * chimeStep, 0.9, chimeNotes[i], 0.35);
    for (std::size_t i = 0; i < syllables.size(); ++i) {
        const double at = speechStart + i * syllable;
        // Each syllable sounds for 85% of its 0.14 s slot, which leaves short gaps, and adds a
        // weaker overtone at 2.5× its pitch.
        s.tone(at, syllable * 0.85, syllables[i], 0.22, 2.0);
        s.tone(at, syllable * 0.85, syllables[i] * 2.5, 0.08, 4.0);
    }
    return s.samples();
}

} // namespace

std::string encodeWave(const std::vector<double>& samples, const WaveFormat& format) {
    const std::uint32_t bytesPerSample = std::uint32_t(format.bitsPerSample / 8);
    const std::uint32_t blockAlign = bytesPerSample * std::uint32_t(format.channels);
    // One block holds a sample for every channel. 16-bit stereo uses 4 bytes a block and 8-bit
    // mono uses 1, so only 8-bit mono with an odd sample count can give an odd size.
    const std::uint32_t dataSize = blockAlign * std::uint32_t(samples.size());
    std::string out;
    out.reserve(44 + dataSize + 1);
    out += "RIFF";
    // The RIFF size counts everything after these 8 bytes: the 36 header bytes after it, the data
    // and any pad byte.
    putLe(out, 36 + dataSize + (dataSize & 1), 4);
    out += "WAVEfmt ";
    putLe(out, 16, 4);
    putLe(out, 1, 2); // PCM
    putLe(out, std::uint32_t(format.channels), 2);
    putLe(out, std::uint32_t(format.sampleRate), 4);
    putLe(out, std::uint32_t(format.sampleRate) * blockAlign, 4);
    putLe(out, blockAlign, 2);
    putLe(out, std::uint32_t(format.bitsPerSample), 2);
    out += "data";
    putLe(out, dataSize, 4);
    for (double sample : samples) {
        const double clamped = std::clamp(sample, -1.0, 1.0);
        for (int c = 0; c < format.channels; ++c) {
            if (format.bitsPerSample == 8)
                putLe(out, std::uint32_t(std::lround(128 + clamped * 127)), 1);
            else
                putLe(out, std::uint32_t(std::uint16_t(std::int16_t(std::lround(clamped * 32767)))),
                      2);
        }
    }
    if (dataSize & 1)
        out.push_back('\0'); // chunks are padded to an even size
    return out;
}

std::vector<std::pair<std::string, std::string>> demoSounds() {
    namespace snd = demo_sound;
    // The five formats mix sample rates, channel counts and bit depths, so the sounds cover each
    // combination below.
    const WaveFormat stereo22{22050, 2, 16};
    const WaveFormat mono44{44100, 1, 16};
    const WaveFormat mono22{22050, 1, 16};
    const WaveFormat mono22x8{22050, 1, 8};
    const WaveFormat mono11x8{11025, 1, 8};

    std::vector<std::pair<std::string, std::string>> sounds;
    {
        Synth s(stereo22.sampleRate, 2.2);
        s.hiss(0, 1.6, 0.25, 0.3);
        s.glide(0.1, 1.3, 2100, 1500, 0.12);
        s.glide(0.2, 1.1, 3300, 2600, 0.05);
        // This hiss fills 1.5..2.2 s, exactly to the end of the 2.2 s buffer, and overlaps the
        // first hiss by 0.1 s.
        s.hiss(1.5, 0.7, 0.35, 0.6); // the air as the train comes to rest
        sounds.emplace_back(snd::brake, encodeWave(s.samples(), stereo22));
    }
    {
        Synth s(mono44.sampleRate, 1.4);
        s.hiss(0, 1.4, 0.4, 0.7);
        sounds.emplace_back(snd::airRelease, encodeWave(s.samples(), mono44));
    }
    {
        Synth s(mono44.sampleRate, 3.0);
        // An electric bell: a bright tone struck twenty times a second.
        for (double at = 0; at < 2.9; at += 0.05) {
            s.tone(at, 0.05, 1250, 0.3, 30);
            s.tone(at, 0.05, 2630, 0.12, 40);
        }
        sounds.emplace_back(snd::bell, encodeWave(s.samples(), mono44));
    }
    {
        const double notes[] = {659.3, 784.0, 880.0, 1046.5, 987.8, 880.0, 784.0, 1046.5};
        Synth s(mono22x8.sampleRate, 3.2);
        // Eight chimes 0.3 s apart. The last starts at 2.1 s and rings until 3.0 s, within the 3.2
        // s buffer.
        for (int i = 0; i < 8; ++i)
            s.chime(i * 0.3, 0.9, notes[i], 0.3);
        sounds.emplace_back(snd::melody, encodeWave(s.samples(), mono22x8));
    }
    sounds.emplace_back(snd::approaching,
                        encodeWave(announcement(stereo22.sampleRate, {523.3, 659.3, 784.0, 1046.5},
                                                {220, 240, 260, 230, 210, 250, 270, 240, 200}),
                                   stereo22));
    sounds.emplace_back(snd::boarding, encodeWave(announcement(mono11x8.sampleRate, {784.0, 659.3},
                                                               {240, 220, 230, 260, 240, 210}),
                                                  mono11x8));
    sounds.emplace_back(snd::departing,
                        encodeWave(announcement(mono22.sampleRate, {1046.5, 784.0, 659.3, 523.3},
                                                {250, 230, 240, 220, 260, 230, 200}),
                                   mono22));
    // 2205 silent samples, a tenth of a second at 22050 Hz.
    sounds.emplace_back(snd::none, encodeWave(std::vector<double>(2205, 0.0), stereo22));
    return sounds;
}
