#pragma once

#include "core/station_model.h"
#include "platform/drive.h"
#include "platform/sound_device.h"

// Builds the sound bank of both train-type tables on a new sound device, which replaces the
// model's device, each sound in its place (soundPlaces). Sounds are the files
// name + ".wav" in the sound folder; an empty timed-sound name becomes "null" first.
// Buffers are made timed sounds of timetable 1, of timetable 2, then stop and warning of each
// type of timetable 1, then of timetable 2, so a failure (Failure naming the file) names the
// first missing file in that order; the places before it already hold their new buffers.
void loadSoundBank(StationModel& model, SoundSystem& soundSystem, const Drive& drive);
