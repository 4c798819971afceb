#pragma once

#include <array>
#include <filesystem>
#include <string>

// One page of a kiosk page viewer.
struct KioskEntry {
    std::string leftCaption;
    std::string rightCaption;
    std::string pictureName; // base name of a picture in the kind's picture folder, no ".bmp"
    std::string bodyText;
};

inline constexpr int kioskEntryCount = 20;
// A title and four items for each entry; whatever follows is never read.
inline constexpr int kioskItemCount = 1 + 4 * kioskEntryCount;

struct KioskFile {
    std::string title;
    std::array<KioskEntry, kioskEntryCount> entries;
};

// The kiosk file chosen in a chooser: `selectedName`, the name as the folder's listing holds
// it, in `folder`. Throws Failure naming the folder when no file is selected.
std::filesystem::path kioskFilePath(const std::filesystem::path& folder,
                                    const std::filesystem::path& selectedName);

// Reads a title and twenty entries. Throws Failure naming the file when it cannot be opened
// or ends before its last item.
KioskFile readKioskFile(const std::filesystem::path& file);
