#pragma once

#include "core/station_model.h"

#include <filesystem>

inline constexpr int kStationFileItems = 4816;

// Reads the 4816 items of a station file into the members they fill. Throws Failure
// naming the file and the item when the file cannot be opened, ends early or holds a
// number item that is not a number or lies outside its member's range; the model is
// left untouched then.
void readStationFile(StationModel& model, const std::filesystem::path& file);

// The four fix-ups of what was read, in their order.
void fixUpStationData(StationModel& model);
