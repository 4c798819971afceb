#pragma once

#include "platform/sound_device.h"

#include <memory>

class SdlMixer;

// The sound output on SDL2_mixer. The audio device is opened by the first createDevice()
// and stays open while this system, a device or a buffer made through it lives; every later
// device shares it. Buffers are decoded into the output format (16-bit stereo, 44.1 kHz) in
// full when they are made; buffers one device makes from one file share the decoded sound
// and play independently. A buffer that is released stops sounding.
class SdlSoundSystem : public SoundSystem {
public:
    // Throws Failure "no sound device ..." when the audio output cannot be opened.
    std::shared_ptr<SoundDevice> createDevice() override;

private:
    std::shared_ptr<SdlMixer> mixer_;
};
