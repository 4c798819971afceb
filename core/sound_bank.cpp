/*
 * Builds the model's sound bank on a new sound device. The load lambda resolves name + ".wav" in
 * the sound folder and stores the new buffer at the place soundPlaces gives. Empty timed-sound
 * names are set to "null" before any buffer is made.
 */
#include "core/sound_bank.h"

#include "core/sound_places.h"

#include <string>

void loadSoundBank(StationModel& model, SoundSystem& soundSystem, const Drive& drive) {
    model.directSound = soundSystem.createDevice();
    SoundDevice& device = *model.directSound;
    const std::filesystem::path folder = drive.folder(folders::sounds);
    const auto load = [&](int place, const std::string& name) {
        model.soundBank[place] = device.createBufferFromFile(Drive::resolve(folder, name + ".wav"));
    };
    // The new buffers have not been asked for yet.
    model.soundRequests = {};

    // Without this an empty name would load the file named only ".wav"; with it, it loads
    // "null.wav".
    for (int t = 1; t <= 2; ++t)
        for (TrainType& type : model.timetable(t).trainTypes)
            if (type.timedSound.empty())
                type.timedSound = "null";

    // Timed sounds come first, then each type's stop and warning sounds.
    for (int t = 1; t <= 2; ++t)
        for (int k = 0; k < kTrainTypes; ++k)
            load(soundPlaces(t, k).timed, model.timetable(t).trainTypes[k].timedSound);
    for (int t = 1; t <= 2; ++t)
        for (int k = 0; k < kTrainTypes; ++k) {
            const TrainType& type = model.timetable(t).trainTypes[k];
            load(soundPlaces(t, k).stop, type.stopSound);
            load(soundPlaces(t, k).departWarn, type.departWarnSound);
        }
}
