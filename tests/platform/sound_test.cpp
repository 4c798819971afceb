/*
 * Tests the SDL sound system by counting busy mixer channels with Mix_Playing(-1) after buffers
 * made from wave files are played. Each fixture test creates a device from its own SdlSoundSystem
 * and loads files written into the test folder. Failed loads must throw Failure naming the file
 * readably, even when named in code page 932, and the reason. A playing buffer is not restarted,
 * buffers of one file play together, and a buffer whose channel went to another sound starts
 * again.
 */
#include "platform/failure.h"
#include "platform/sdl_sound.h"
#include "tests/platform/wave_bytes.h"
#include "tests/support/file_folder.h"
#include "tests/support/station_fixture.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

// The sound system runs on SDL's dummy driver here: it opens no real output but plays in
// real time, so what plays can be counted on the mixer.

namespace {

namespace fs = std::filesystem;

// Tag 1, two channels, 22050 Hz, 16 bits, in the order the file names in the format test are built
// from.
const WaveFormat kPcm16Stereo{1, 2, 22050, 16};

class SdlSound : public FileFolderTest {
protected:
    // Waits until no channel plays any more; false if that takes longer than a few seconds.
    static bool waitForSilence() {
        // Polls at most 500 times, 10 ms apart, about five seconds in all.
        for (int i = 0; i < 500 && Mix_Playing(-1) > 0; ++i)
            SDL_Delay(10);
        return Mix_Playing(-1) == 0;
    }

    SdlSoundSystem system_;
};

TEST_F(SdlSound, WaveFilesOfAnyFormatLoadAndPlay) {
    const WaveFormat formats[] = {
        {1, 1, 11025, 8}, {1, 2, 22050, 16}, {1, 1, 44100, 16}, {1, 2, 48000, 24},
        {1, 2, 8000, 32}, {3, 1, 22050, 32}, {7, 1, 8000, 8}, // mu-law, decoded by SDL_mixer
    };
    auto device = system_.createDevice();
    std::vector<std::shared_ptr<SoundBuffer>> buffers;
    for (const WaveFormat& f : formats) {
        const std::string name = std::to_string(f.tag) + "_" + std::to_string(f.channels) + "_" +
                                 std::to_string(f.rate) + "_" + std::to_string(f.bits) + ".wav";
        // Each file is named after its format so each buffer reads its own file.
        buffers.push_back(device->createBufferFromFile(write(name, waveBytes(f, 5.0))));
    }
    // All are loaded before the first plays, so none has ended before the count.
    for (std::size_t i = 0; i < buffers.size(); ++i) {
        buffers[i]->play();
        // Each play takes one more channel, so the count runs from 1 to 7 over the seven formats.
        EXPECT_EQ(Mix_Playing(-1), int(i + 1)) << "format " << i;
    }
}

TEST_F(SdlSound, FailuresNameTheFileAndTheReason) {
    fs::create_directory(path("folder.wav"));
    const std::string wave = waveBytes(kPcm16Stereo, 0.5);
    struct Case {
        fs::path file;
        std::string reason;
    };
    const Case cases[] = {
        {path("missing.wav"), "no such file"},
        {path("folder.wav"), "is a folder, not a file"},
        {write("empty.wav", ""), "not a wave file"},
        {write("text.wav", "this is not a sound at all\n"), "not a wave file"},
        {write("cut.wav", wave.substr(0, 20)), "cannot load"},
        {write("format.wav", waveBytes({0x55AA, 2, 22050, 16}, 0.5)), "cannot load"},
    };
    auto device = system_.createDevice();
    for (const Case& c : cases) {
        try {
            device->createBufferFromFile(c.file);
            ADD_FAILURE() << c.file << " loaded";
        } catch (const Failure& f) {
            const std::string text = f.what();
            EXPECT_NE(text.find(c.file.string()), std::string::npos) << text;
            EXPECT_NE(text.find(c.reason), std::string::npos) << text;
        }
    }
}

TEST_F(SdlSound, NamesInCodePage932OpenByTheirBytesAndAreShownReadably) {
    // "警笛.wav", "発車.wav", "駅.wav" and "層.wav", named in code page 932.
    auto device = system_.createDevice();
    // The file is opened by its raw code page 932 bytes; one playing channel shows it loaded.
    auto buffer =
        device->createBufferFromFile(write("\x8C\x78\x93\x4A.wav", waveBytes(kPcm16Stereo, 0.1)));
    buffer->play();
    EXPECT_EQ(Mix_Playing(-1), 1);
    const std::string shown = folder().string();
    const struct {
        fs::path file;
        std::string says;
    } cases[] = {
        {write("\x94\xAD\x8E\xD4.wav", "no sound"), shown + "/発車.wav: not a wave file"},
        {write("\x89\x77.wav", waveBytes({0x55AA, 2, 22050, 16}, 0.5)), shown + "/駅.wav: "},
        {path("\x91\x77.wav"), shown + "/層.wav: no such file"},
    };
    for (const auto& c : cases) {
        const std::string failure = failureOf([&] { device->createBufferFromFile(c.file); });
        EXPECT_NE(failure.find(c.says), std::string::npos) << failure;
    }
}

TEST_F(SdlSound, APlayingBufferIsNotStartedTwiceWhileOthersPlayAlongside) {
    auto device = system_.createDevice();
    const fs::path file = write("long.wav", waveBytes(kPcm16Stereo, 3.0));
    auto a = device->createBufferFromFile(file);
    auto sameFile = device->createBufferFromFile(file);
    a->play();
    // A second play while it plays adds no channel; the other buffer of the same file plays
    // alongside, and replaying both keeps two channels.
    a->play();
    EXPECT_EQ(Mix_Playing(-1), 1);
    sameFile->play();
    EXPECT_EQ(Mix_Playing(-1), 2);
    a->play();
    sameFile->play();
    EXPECT_EQ(Mix_Playing(-1), 2);
}

TEST_F(SdlSound, EveryBufferOfABankCanPlayAtOnce) {
    auto device = system_.createDevice();
    const fs::path file = write("bank.wav", waveBytes({1, 1, 11025, 8}, 2.0));
    std::vector<std::shared_ptr<SoundBuffer>> bank;
    // 120 buffers of one file all play at once, each on its own channel.
    for (int i = 0; i < 120; ++i)
        bank.push_back(device->createBufferFromFile(file));
    for (auto& b : bank)
        b->play();
    EXPECT_EQ(Mix_Playing(-1), 120);
}

TEST_F(SdlSound, ABufferWhoseChannelWentToAnotherStartsAgain) {
    auto device = system_.createDevice();
    auto shortSound =
        device->createBufferFromFile(write("short.wav", waveBytes(kPcm16Stereo, 0.05)));
    auto longSound = device->createBufferFromFile(write("long.wav", waveBytes(kPcm16Stereo, 3.0)));
    shortSound->play();
    // Waits until the short sound ends so that its channel is free for the long one.
    ASSERT_TRUE(waitForSilence());
    longSound->play(); // takes the channel the short sound had
    // The short sound must start on a fresh channel rather than take the long sound's channel for
    // its own.
    shortSound->play();
    EXPECT_EQ(Mix_Playing(-1), 2);
}

TEST_F(SdlSound, BuffersOfAnEarlierDeviceStillPlay) {
    auto first = system_.createDevice();
    auto buffer = first->createBufferFromFile(write("a.wav", waveBytes(kPcm16Stereo, 3.0)));
    auto second = system_.createDevice();
    // Dropping the first device leaves its buffer able to play beside one from the second device.
    first.reset();
    auto other = second->createBufferFromFile(write("b.wav", waveBytes(kPcm16Stereo, 3.0)));
    buffer->play();
    other->play();
    EXPECT_EQ(Mix_Playing(-1), 2);
}

TEST(SdlSoundDevice, NoAudioOutputFailsWithNoSoundDevice) {
    const char* before = std::getenv("SDL_AUDIODRIVER");
    const std::string saved = before ? before : "";
    // A driver name SDL cannot find makes opening a device fail; the earlier value is saved to put
    // back.
    setenv("SDL_AUDIODRIVER", "no_such_audio_driver", 1);
    SdlSoundSystem system;
    try {
        system.createDevice();
        ADD_FAILURE() << "a device was made";
    } catch (const Failure& f) {
        EXPECT_NE(std::string(f.what()).find("no sound device"), std::string::npos) << f.what();
    }
    // Restores the variable, or removes it if it was unset, so later tests keep their driver.
    if (before)
        setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    else
        unsetenv("SDL_AUDIODRIVER");
}

} // namespace
