#include "core/sound_bank.h"

#include <string>

void loadSoundBank(StationModel& model, SoundSystem& soundSystem, const Drive& drive) {
    model.directSound = soundSystem.createDevice();
    SoundDevice& device = *model.directSound;
    const std::filesystem::path folder = drive.folder(folders::sounds);
    const auto load = [&](int place, const std::string& name) {
        model.soundBank[place] = device.createBufferFromFile(Drive::resolve(folder, name + ".wav"));
    };

    for (int t = 1; t <= 2; ++t)
        for (TrainType& type : model.timetable(t).trainTypes)
            if (type.timedSound.empty())
                type.timedSound = "null";

    const auto& types1 = model.timetable(1).trainTypes;
    const auto& types2 = model.timetable(2).trainTypes;
    for (int k = 0; k < kTrainTypes; ++k)
        load(soundPlaces::timed1 + k, types1[k].timedSound);
    for (int k = 0; k < kTrainTypes; ++k)
        load(soundPlaces::timed2 + k, types2[k].timedSound);
    for (int k = 0; k < kTrainTypes; ++k) {
        load(soundPlaces::stop1 + k, types1[k].stopSound);
        load(soundPlaces::departWarn1 + k, types1[k].departWarnSound);
    }
    for (int k = 0; k < kTrainTypes; ++k) {
        load(soundPlaces::stop2 + k, types2[k].stopSound);
        load(soundPlaces::departWarn2 + k, types2[k].departWarnSound);
    }
}
