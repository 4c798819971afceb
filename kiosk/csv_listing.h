#pragma once

#include <filesystem>
#include <string>
#include <vector>

// A file of a chooser's listing.
struct ListedFile {
    std::filesystem::path name; // its name on disk, without folder: what opens it
    std::string shown;          // its readable name (readableName), what the list shows
};

// The files in `folder` whose readable names match "*.CSV" without regard to case, sorted the
// same way. The chooser's file list passes through other folders on its way back to its own,
// so a folder that cannot be read lists nothing rather than ending the program.
std::vector<ListedFile> listCsvFiles(const std::filesystem::path& folder);
