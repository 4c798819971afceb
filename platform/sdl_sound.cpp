#include "platform/sdl_sound.h"

#include "platform/failure.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <fstream>
#include <string>

namespace {

// Output format of the mixer; every wave file is converted to it when it is loaded.
constexpr int kFrequency = 44100;
constexpr int kOutputChannels = 2;
constexpr int kChunkSize = 1024;
// Mixing channels: more than the 120 buffers of a station, so every buffer can sound at once.
constexpr int kMixChannels = 128;

bool isWaveFile(const std::filesystem::path& file) {
    std::array<char, 12> header{};
    std::ifstream in(file, std::ios::binary);
    if (!in.read(header.data(), header.size()))
        return false;
    const std::string h(header.data(), header.size());
    return h.compare(0, 4, "RIFF") == 0 && h.compare(8, 4, "WAVE") == 0;
}

} // namespace

// The open audio output. One per process: SDL_mixer's state is global.
class SdlMixer {
public:
    SdlMixer() {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
            throw Failure(std::string("no sound device could be opened: ") + SDL_GetError());
        if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kOutputChannels, kChunkSize) != 0) {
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

class SdlSoundBuffer : public SoundBuffer {
public:
    SdlSoundBuffer(std::shared_ptr<SdlMixer> mixer, Mix_Chunk* chunk)
        : mixer_(std::move(mixer)), chunk_(chunk) {}
    // Freeing a chunk stops the channels that play it.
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
    Mix_Chunk* chunk_;
    int channel_ = -1;
};

class SdlSoundDevice : public SoundDevice {
public:
    explicit SdlSoundDevice(std::shared_ptr<SdlMixer> mixer) : mixer_(std::move(mixer)) {}

    std::shared_ptr<SoundBuffer> createBufferFromFile(const std::filesystem::path& file) override {
        std::error_code error;
        if (!std::filesystem::is_regular_file(file, error))
            throw Failure("cannot load the sound " + file.string() + ": no such file");
        if (!isWaveFile(file))
            throw Failure("cannot load the sound " + file.string() + ": not a wave file");
        Mix_Chunk* chunk = Mix_LoadWAV(file.string().c_str());
        if (!chunk)
            throw Failure("cannot load the sound " + file.string() + ": " + Mix_GetError());
        return std::make_shared<SdlSoundBuffer>(mixer_, chunk);
    }

private:
    std::shared_ptr<SdlMixer> mixer_;
};

} // namespace

std::shared_ptr<SoundDevice> SdlSoundSystem::createDevice() {
    if (!mixer_)
        mixer_ = SdlMixer::acquire();
    return std::make_shared<SdlSoundDevice>(mixer_);
}
