#pragma once

#include "core/station_model.h"
#include "platform/drive.h"
#include "platform/sound_device.h"

// Builds the sound bank of both train-type tables on a new sound device, which replaces the
// model's device. Sounds are the files name + ".wav" in the sound folder; an empty timed-sound
// name becomes "null" first. Places, with k the type index 0..19:
//   timetable 1: stop k, departure warning 20 + k, timed 40 + k;
//   timetable 2: timed 60 + k, stop 80 + k, departure warning 100 + k; place 120 stays empty.
// Buffers are made timed sounds of timetable 1, of timetable 2, then stop and warning of each
// type of timetable 1, then of timetable 2, so a failure (Failure naming the file) names the
// first missing file in that order; the places before it already hold their new buffers.
void loadSoundBank(StationModel& model, SoundSystem& soundSystem, const Drive& drive);

// The first place of each block of 20.
namespace soundPlaces {
inline constexpr int stop1 = 0;
inline constexpr int departWarn1 = 20;
inline constexpr int timed1 = 40;
inline constexpr int timed2 = 60;
inline constexpr int stop2 = 80;
inline constexpr int departWarn2 = 100;
} // namespace soundPlaces
