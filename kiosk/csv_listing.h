#pragma once

#include <filesystem>
#include <string>
#include <vector>

// The names of the files in `folder` that match "*.CSV" without regard to case, sorted the same
// way. The chooser's file list passes through other folders on its way back to its own, so a
// folder that cannot be read lists nothing rather than ending the program.
std::vector<std::string> listCsvFiles(const std::filesystem::path& folder);
