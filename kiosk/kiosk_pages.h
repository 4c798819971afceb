#pragma once

#include "kiosk/kiosk_file.h"

#include <filesystem>
#include <string>

// The members of a kiosk page viewer. They live for the whole run: closing the viewer's
// window discards only what the window shows.
struct KioskViewerMembers {
    std::string kioskTitle;
    std::array<KioskEntry, kioskEntryCount> kioskEntries;
    int pageIndex = 0; // the entry shown: 0 when a file is loaded, then the last page turn's
    std::filesystem::path pagePicturePath;
};

// The load step's share of the members: title and entries are replaced, an empty picture name
// becomes "Null", and paging starts again from the first page, as on a first opening.
void takeKioskFile(KioskViewerMembers& members, KioskFile file);

// Page turns wrap: forward from 19 to 0, back from 0 to 19.
int nextPageIndex(int pageIndex);
int previousPageIndex(int pageIndex);

enum class PageTurn { forward, back };

// Moves pageIndex one page and points pagePicturePath at that entry's picture in
// `pictureFolder`. Returns the entry to show.
const KioskEntry& turnPage(KioskViewerMembers& members, PageTurn turn,
                           const std::filesystem::path& pictureFolder);

// "<pictureName>.bmp" in `pictureFolder`, matched as Drive::resolve matches names.
std::filesystem::path pagePicturePath(const std::filesystem::path& pictureFolder,
                                      const std::string& pictureName);
