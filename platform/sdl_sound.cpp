#include "platform/sdl_sound.h"

#include "platform/failure.h"
#include "platform/file_names.h"
#include "platform/wave_file.h"
#include "platform/whole_file.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

// Output format of the mixer, 16-bit stereo; every wave file is converted to it when it is
// loaded, so a play mixes samples as they are.
constexpr int kFrequency = 44100;
constexpr int kChunkSize = 1024;
// Mixing channels: more than the 120 buffers of a station, so every buffer can sound at once.
constexpr int kMixChannels = 128;

using Samples = std::vector<std::int16_t>; // interleaved left, right

} // namespace

// The open audio output. One per process: SDL_mixer's state is global.
class SdlMixer {
public:
    SdlMixer() {
        // The program ends on the window system's terms; SDL must not take SIGINT and SIGTERM.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
            throw Failure(std::string("no sound device could be opened: ") + SDL_GetError());
        // No format change allowed: SDL converts for the hardware, and the samples stay ours.
        if (Mix_OpenAudioDevice(kFrequency, AUDIO_S16SYS, 2, kChunkSize, nullptr, 0) != 0) {
            const std::string reason = Mix_GetError();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            throw Failure("no sound device could be opened: " + reason);
        }
        Mix_AllocateChannels(kMixChannels);
    }
    ~SdlMixer() {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    SdlMixer(const SdlMixer&) = delete;
    SdlMixer& operator=(const SdlMixer&) = delete;

    static std::shared_ptr<SdlMixer> acquire() {
        static std::weak_ptr<SdlMixer> open;
        if (auto mixer = open.lock())
            return mixer;
        auto mixer = std::make_shared<SdlMixer>();
        open = mixer;
        return mixer;
    }
};

namespace {

// SDL_mixer's own decoder, for the wave encodings decodeWave leaves to it (compressed ones).
Samples decodeWithSdl(const std::filesystem::path& file) {
    Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
    if (!chunk)
        throw Failure("cannot load the sound " + readableName(file) + ": " + Mix_GetError());
    Samples samples(chunk->alen / sizeof(std::int16_t));
    std::memcpy(samples.data(), chunk->abuf, samples.size() * sizeof(std::int16_t));
    Mix_FreeChunk(chunk);
    return samples;
}

class SdlSoundBuffer : public SoundBuffer {
public:
    SdlSoundBuffer(std::shared_ptr<SdlMixer> mixer, std::shared_ptr<const Samples> samples)
        : mixer_(std::move(mixer)), samples_(std::move(samples)),
          chunk_(Mix_QuickLoad_RAW(
              reinterpret_cast<Uint8*>(const_cast<std::int16_t*>(samples_->data())),
              Uint32(samples_->size() * sizeof(std::int16_t)))) {
        if (!chunk_)
            throw Failure(std::string("cannot make a sound buffer: ") + Mix_GetError());
    }
    // Freeing a chunk stops the channels that play it; its samples are released after.
    ~SdlSoundBuffer() override { Mix_FreeChunk(chunk_); }
    SdlSoundBuffer(const SdlSoundBuffer&) = delete;
    SdlSoundBuffer& operator=(const SdlSoundBuffer&) = delete;

    void play() override {
        // The channel may since have been taken by another buffer: it is ours only while it
        // still plays this chunk.
        if (channel_ >= 0 && Mix_Playing(channel_) && Mix_GetChunk(channel_) == chunk_)
            return;
        channel_ = Mix_PlayChannel(-1, chunk_, 0);
    }

private:
    std::shared_ptr<SdlMixer> mixer_; // keeps the output open for as long as the chunk lives
    std::shared_ptr<const Samples> samples_;
    Mix_Chunk* chunk_;
    int channel_ = -1;
};

class SdlSoundDevice : public SoundDevice {
public:
    explicit SdlSoundDevice(std::shared_ptr<SdlMixer> mixer) : mixer_(std::move(mixer)) {}

    // Buffers made from one file share its decoded samples but play on their own.
    std::shared_ptr<SoundBuffer> createBufferFromFile(const std::filesystem::path& file) override {
        auto found = decoded_.find(file);
        if (found == decoded_.end())
            found = decoded_.emplace(file, std::make_shared<const Samples>(decode(file))).first;
        return std::make_shared<SdlSoundBuffer>(mixer_, found->second);
    }

private:
    static Samples decode(const std::filesystem::path& file) {
        const std::string bytes = readWholeFile(file, "sound");
        std::optional<Samples> samples = decodeWave(bytes, kFrequency, file);
        if (!samples)
            samples = decodeWithSdl(file);
        if (samples->empty())
            samples->assign(2, 0); // one silent frame: a chunk has at least one
        return std::move(*samples);
    }

    std::shared_ptr<SdlMixer> mixer_;
    std::map<std::filesystem::path, std::shared_ptr<const Samples>> decoded_;
};

} // namespace

std::shared_ptr<SoundDevice> SdlSoundSystem::createDevice() {
    if (!mixer_)
        mixer_ = SdlMixer::acquire();
    return std::make_shared<SdlSoundDevice>(mixer_);
}
