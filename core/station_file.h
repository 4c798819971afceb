#pragma once

#include "core/station_model.h"

#include <filesystem>

inline constexpr int kStationFileItems = 4816;

// Reads the 4816 items of a station file into the members they fill. Throws Failure
// naming the file and the item when the file cannot be opened, ends early or holds a
// number item that is not a number or lies outside its member's range; the model is
// left untouched then.
void readStationFile(StationModel& model, const std::filesystem::path& file);

// The fix-ups of what was read, in their order: a type id of 0 in slot 1 becomes 1, element 0
// of the minutes 0, and the hours 0, 1 and 2 of rows 20..22 become 24, 25 and 26.
void fixUpStationData(StationModel& model);

// Refuses, with a Failure naming `file`, the timetable and the row, a row hour whose
// hour x 3600 does not fit a signed 32-bit integer: every scheduled second is formed from
// that product. The start-up sequence calls it right after fixUpStationData.
void checkScheduleHours(const StationModel& model, const std::filesystem::path& file);
