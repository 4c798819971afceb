/*
 * Tests loadSoundBank, which opens a new sound device on each call and stores it as the model's
 * directSound. It then fills soundBank with one buffer per sound name of every train type of both
 * timetables. The fixture gives every name a distinct value that names its kind, timetable and
 * type, so a buffer's recorded path shows which place it belongs to. RecordingSoundSystem records
 * devices, made buffers and plays, and can be told to fail. failureOf turns a thrown Failure into
 * its message.
 */
#include "core/sound_bank.h"
#include "core/sound_requests.h"
#include "platform/failure.h"
#include "platform/recording_sound.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Sound names that say where they belong: "stop1_7" is the stop sound of type 7 of
// timetable 1.
std::string soundName(const std::string& kind, int t, int k) {
    return kind + std::to_string(t) + "_" + std::to_string(k);
}

class SoundBank : public ::testing::Test {
protected:
    // With every name set, each of the 120 places expects a different file.
    SoundBank() : drive(dir.path()) {
        for (int t = 1; t <= 2; ++t) {
            for (int k = 0; k < kTrainTypes; ++k) {
                TrainType& type = model->timetable(t).trainTypes[k];
                type.stopSound = soundName("stop", t, k);
                type.departWarnSound = soundName("warn", t, k);
                type.timedSound = soundName("timed", t, k);
            }
        }
    }

    // The expected path of a loaded sound is its name plus ".wav" in the drive's sounds folder.
    fs::path soundFile(const std::string& name) const {
        return drive.folder(folders::sounds) / (name + ".wav");
    }

    // Returns "no failure" on success, so callers can search the result whether the load threw or
    // not.
    std::string failureOf() {
        try {
            loadSoundBank(*model, sounds, drive);
        } catch (const Failure& f) {
            return f.what();
        }
        return "no failure";
    }

    // Gives the file a place's buffer was made from. The reference dynamic_cast throws
    // std::bad_cast if the buffer is not a RecordingSoundBuffer.
    const fs::path& pathAt(int place) const {
        return dynamic_cast<const RecordingSoundBuffer&>(*model->soundBank[place]).path();
    }

    // dir is declared before drive, so it is constructed first and its path exists when the
    // constructor builds drive from it.
    const TempFolder dir;
    Drive drive;
    RecordingSoundSystem sounds;
    std::unique_ptr<StationModel> model = std::make_unique<StationModel>();
};

TEST_F(SoundBank, EveryPlaceHoldsItsSound) {
    loadSoundBank(*model, sounds, drive);
    struct Block {
        int first, t;
        std::string kind;
    };
    // Each block holds 20 places. Timetable 1 has stop, warn and timed at 0, 20 and 40. Timetable
    // 2 has timed, stop and warn at 60, 80 and 100.
    const Block blocks[] = {{0, 1, "stop"},   {20, 1, "warn"}, {40, 1, "timed"},
                            {60, 2, "timed"}, {80, 2, "stop"}, {100, 2, "warn"}};
    for (const Block& b : blocks)
        for (int k = 0; k < kTrainTypes; ++k)
            EXPECT_EQ(pathAt(b.first + k), soundFile(soundName(b.kind, b.t, k)))
                << "place " << b.first + k;
    // Place 120 lies past the last block and stays null.
    EXPECT_EQ(model->soundBank[120], nullptr);
}

TEST_F(SoundBank, BuffersAreMadeOnANewDeviceInTheirOrder) {
    // Creation order differs from place order. All timed sounds of timetable 1 and then timetable
    // 2 come first. Then each type's stop and warn pair follows, timetable by timetable.
    std::vector<fs::path> expected;
    for (int t = 1; t <= 2; ++t)
        for (int k = 0; k < kTrainTypes; ++k)
            expected.push_back(soundFile(soundName("timed", t, k)));
    for (int t = 1; t <= 2; ++t) {
        for (int k = 0; k < kTrainTypes; ++k) {
            expected.push_back(soundFile(soundName("stop", t, k)));
            expected.push_back(soundFile(soundName("warn", t, k)));
        }
    }
    // Each load adds exactly one device, builds the bank on the newest one, and repeats the same
    // creation order.
    for (int build = 1; build <= 2; ++build) {
        loadSoundBank(*model, sounds, drive);
        ASSERT_EQ(sounds.devices.size(), std::size_t(build));
        EXPECT_EQ(model->directSound, sounds.devices.back());
        EXPECT_EQ(sounds.lastDevice().made, expected);
    }
}

// An empty timed name is rewritten to "null" in the model and loads null.wav (places 43 and 79).
// Empty stop and warn names stay empty and load a file named just ".wav" (places 4 and 100).
TEST_F(SoundBank, EmptyTimedNamesBecomeNullWhileOtherEmptyNamesStayEmpty) {
    model->timetable(1).trainTypes[3].timedSound = "";
    model->timetable(2).trainTypes[19].timedSound = "";
    model->timetable(1).trainTypes[4].stopSound = "";
    model->timetable(2).trainTypes[0].departWarnSound = "";
    loadSoundBank(*model, sounds, drive);
    EXPECT_EQ(model->timetable(1).trainTypes[3].timedSound, "null");
    EXPECT_EQ(model->timetable(2).trainTypes[19].timedSound, "null");
    EXPECT_EQ(pathAt(40 + 3), soundFile("null"));
    EXPECT_EQ(pathAt(60 + 19), soundFile("null"));
    EXPECT_EQ(model->timetable(1).trainTypes[4].stopSound, "");
    EXPECT_EQ(model->timetable(2).trainTypes[0].departWarnSound, "");
    EXPECT_EQ(pathAt(4), soundFile(""));
    EXPECT_EQ(pathAt(100), soundFile(""));
    EXPECT_EQ(model->timetable(1).trainTypes[5].timedSound, "timed1_5");
}

// When two files are missing, the one made first is named. For example, timed1_5 beats stop1_0
// because timed sounds come first, and warn1_2 beats stop1_3 because type 2's pair precedes type
// 3's.
TEST_F(SoundBank, TheFirstMissingFileInCreationOrderIsTheOneNamed) {
    struct Case {
        std::set<std::string> missing;
        std::string named;
    };
    const Case cases[] = {
        {{"stop1_0", "timed1_5"}, "timed1_5"},
        {{"stop1_19", "timed2_3"}, "timed2_3"},
        {{"timed2_0", "timed1_19"}, "timed1_19"},
        {{"stop1_3", "warn1_2"}, "warn1_2"},
        {{"warn1_3", "stop1_3"}, "stop1_3"},
        {{"stop2_0", "warn1_19"}, "warn1_19"},
        {{"warn2_19"}, "warn2_19"},
    };
    for (const Case& c : cases) {
        // Cleared per case so the previous case's names do not also fail this load.
        sounds.failingPaths.clear();
        for (const std::string& name : c.missing)
            sounds.failingPaths.insert(name + ".wav");
        const std::string message = failureOf();
        EXPECT_NE(message.find(soundFile(c.named).string()), std::string::npos)
            << c.named << ": " << message;
    }
}

// Device creation fails before any buffer exists, so no device is recorded and place 0 stays null.
TEST_F(SoundBank, NoSoundDeviceEndsBeforeAnySoundIsMade) {
    sounds.failDeviceCreation = true;
    EXPECT_NE(failureOf().find("no sound device"), std::string::npos);
    EXPECT_TRUE(sounds.devices.empty());
    EXPECT_EQ(model->soundBank[0], nullptr);
}

// The two types naming bell get separate buffers. Type 0's warn buffer is made between them, so
// place 1's buffer is first + 2. The plays come out in the order requested: place 1, then place 0.
TEST_F(SoundBank, TypesNamingOneFileGetBuffersThatPlayApart) {
    model->timetable(1).trainTypes[0].stopSound = "bell";
    model->timetable(1).trainTypes[1].stopSound = "bell";
    loadSoundBank(*model, sounds, drive);
    ASSERT_NE(model->soundBank[0], model->soundBank[1]);
    model->soundBank[1]->play();
    model->soundBank[0]->play();
    const auto& made = sounds.lastDevice().made;
    const int first = int(std::find(made.begin(), made.end(), soundFile("bell")) - made.begin());
    EXPECT_EQ(
        sounds.lastDevice().plays(),
        (std::vector<RecordedPlay>{{soundFile("bell"), first + 2}, {soundFile("bell"), first}}));
}

TEST_F(SoundBank, ARebuiltBankStartsItsSoundOnTheFirstRequest) {
    // A station change between two passes of one second that both ask for place 0.
    loadSoundBank(*model, sounds, drive);
    model->nowSeconds = 36000;
    beginSoundPass(*model);
    requestSound(*model, 0);
    loadSoundBank(*model, sounds, drive);
    beginSoundPass(*model);
    requestSound(*model, 0);
    // Each device plays once. The rebuilt bank's first request starts its buffer even though the
    // old bank already played place 0 in this second.
    EXPECT_EQ(sounds.devices[0]->plays().size(), 1u);
    EXPECT_EQ(sounds.devices[1]->plays().size(), 1u);
}

// "chime" finds Chime.WAV, and the stored path keeps the file's own case. Place 106 is warn of
// type 6 of timetable 2 (100 + 6).
TEST_F(SoundBank, NamesMatchTheSoundFilesWhateverTheirCase) {
    fs::create_directories(drive.folder(folders::sounds));
    std::ofstream(drive.folder(folders::sounds) / "Chime.WAV") << "RIFF";
    model->timetable(2).trainTypes[6].departWarnSound = "chime";
    loadSoundBank(*model, sounds, drive);
    EXPECT_EQ(pathAt(106), drive.folder(folders::sounds) / "Chime.WAV");
}

} // namespace
