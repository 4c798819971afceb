#pragma once

#include "core/station_model.h"

#include <string>
#include <vector>

// The 4816 items of a station file for `model`, one header per line, one hour row per line,
// one train-type record per line and the scene block on a few lines. Ignored items are empty.
std::vector<std::vector<std::string>> stationFileLines(const StationModel& model);

// A file of items as the reader reads it back: items joined by commas, each line ended by
// CR LF, encoded in code page 932. An item holding a comma, a quote, a line break or blanks
// at its ends is quoted, with its quotes doubled. A line with no items writes nothing.
// Throws Failure when an item holds a character that code page 932 cannot write.
std::string encodeItemFile(const std::vector<std::vector<std::string>>& lines);
