#pragma once

#include "core/station_model.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// A station whose file members each hold a value of their own (texts with commas, quotes,
// line breaks and Japanese, fractional minutes, both ends of the Integer range), so that a
// misplaced or mangled item shows.
StationModel sampleStation();

// Writes `lines` as an item file in code page 932 to folder/name and returns its path.
std::filesystem::path writeItemFile(const std::filesystem::path& folder, const std::string& name,
                                    const std::vector<std::vector<std::string>>& lines);

// Writes the station file of `model` to folder/name and returns its path.
std::filesystem::path writeStationFile(const std::filesystem::path& folder, const std::string& name,
                                       const StationModel& model);

// The text of the Failure that `action` throws, or "(no failure)".
std::string failureOf(const std::function<void()>& action);

// Bytes this process has read from files so far (rchar of /proc/self/io), or -1.
long long bytesReadByThisProcess();

// Read calls this process has made so far (syscr of /proc/self/io), or -1.
long long readCallsByThisProcess();
