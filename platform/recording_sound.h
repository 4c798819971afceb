#pragma once

#include "platform/failure.h"
#include "platform/file_names.h"
#include "platform/sound_device.h"
#include "platform/tick_counter.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

// A sound system for tests: it opens no file and makes no sound, but records every buffer
// its devices make and every start of one, in order. A buffer sounds for `soundLength` ms of
// the tick counter `ticks`; a play while it sounds leaves it sounding and is not recorded.
// Without a tick counter a sound ends as soon as it starts, so every play starts it.

// One start of a buffer: the buffer, by the path it was made from and its place in its
// device's creation order (two buffers made from one file stay apart by `buffer`).
struct RecordedPlay {
    std::filesystem::path path;
    int buffer = 0;
    bool operator==(const RecordedPlay&) const = default;
};

// How long the buffers of a device sound.
struct RecordedSoundLength {
    const TickCounter* ticks = nullptr;
    std::uint32_t ms = 0;
};

class RecordingSoundBuffer : public SoundBuffer {
public:
    RecordingSoundBuffer(std::shared_ptr<std::vector<RecordedPlay>> log, std::filesystem::path path,
                         int index, RecordedSoundLength length)
        : log_(std::move(log)), path_(std::move(path)), index_(index), length_(length) {}

    void play() override {
        if (sounding())
            return;
        if (length_.ticks)
            startedAt_ = length_.ticks->ticks();
        log_->push_back({path_, index_});
        ++plays_;
    }

    const std::filesystem::path& path() const { return path_; }
    int index() const { return index_; }
    int plays() const { return plays_; } // starts

private:
    bool sounding() const {
        return plays_ > 0 && length_.ticks && length_.ticks->ticks() - startedAt_ < length_.ms;
    }

    std::shared_ptr<std::vector<RecordedPlay>> log_; // shared, so a buffer may outlive its device
    std::filesystem::path path_;
    int index_;
    RecordedSoundLength length_;
    std::uint32_t startedAt_ = 0;
    int plays_ = 0;
};

class RecordingSoundDevice : public SoundDevice {
public:
    explicit RecordingSoundDevice(std::set<std::filesystem::path> failingPaths = {},
                                  RecordedSoundLength length = {})
        : failingPaths_(std::move(failingPaths)), length_(length) {}

    // A path fails when it, or its file name alone, is in the failing set.
    std::shared_ptr<SoundBuffer> createBufferFromFile(const std::filesystem::path& file) override {
        if (failingPaths_.count(file) || failingPaths_.count(file.filename()))
            throw Failure("cannot load the sound file " + readableName(file));
        made.push_back(file);
        return std::make_shared<RecordingSoundBuffer>(plays_, file, int(made.size()) - 1, length_);
    }

    // Every start of this device's buffers, in order.
    const std::vector<RecordedPlay>& plays() const { return *plays_; }

    std::vector<std::filesystem::path> made; // every buffer made, by path, in order

private:
    std::set<std::filesystem::path> failingPaths_;
    RecordedSoundLength length_;
    std::shared_ptr<std::vector<RecordedPlay>> plays_ =
        std::make_shared<std::vector<RecordedPlay>>();
};

class RecordingSoundSystem : public SoundSystem {
public:
    std::shared_ptr<SoundDevice> createDevice() override {
        if (failDeviceCreation)
            throw Failure("no sound device could be opened (recording sound system)");
        devices.push_back(std::make_shared<RecordingSoundDevice>(failingPaths, soundLength));
        return devices.back();
    }

    // The device made last; only call it after a device has been made.
    RecordingSoundDevice& lastDevice() { return *devices.back(); }

    bool failDeviceCreation = false;
    // Full paths or bare file names that fail to load; a device takes the set as it is when
    // the device is made.
    std::set<std::filesystem::path> failingPaths;
    // How long the buffers of the devices made from now on sound.
    RecordedSoundLength soundLength;
    std::vector<std::shared_ptr<RecordingSoundDevice>> devices; // every device made, in order
};
