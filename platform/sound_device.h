#pragma once

#include <filesystem>
#include <memory>

// One preloaded sound. play() starts it once; a buffer that is still playing keeps
// playing and is not restarted. Sounds of different buffers play at the same time.
class SoundBuffer {
public:
    virtual ~SoundBuffer() = default;
    virtual void play() = 0;
};

// The sound output. Buffers are decoded in full when they are made.
class SoundDevice {
public:
    virtual ~SoundDevice() = default;
    // Throws Failure naming the file when it cannot be opened or is not a wave file.
    virtual std::shared_ptr<SoundBuffer>
    createBufferFromFile(const std::filesystem::path& file) = 0;
};

// Makes the default sound device; throws Failure when there is none.
class SoundSystem {
public:
    virtual ~SoundSystem() = default;
    virtual std::shared_ptr<SoundDevice> createDevice() = 0;
};
