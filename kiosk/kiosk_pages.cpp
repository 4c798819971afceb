/*
 * Keeps a viewer's paging state in KioskViewerMembers. takeKioskFile installs a newly read file
 * and resets to page 0. turnPage steps the index with wrap-around and records the new page's
 * picture path, which pagePicturePath builds.
 */
#include "kiosk/kiosk_pages.h"

#include "platform/drive.h"

void takeKioskFile(KioskViewerMembers& members, KioskFile file) {
    members.kioskTitle = std::move(file.title);
    members.kioskEntries = std::move(file.entries);
    members.pageIndex = 0;
    members.pagePicturePath.clear();
    // An entry with no picture name falls back to the picture named "Null", so every entry has a
    // file name to resolve.
    for (KioskEntry& entry : members.kioskEntries)
        if (entry.pictureName.empty())
            entry.pictureName = "Null";
}

int nextPageIndex(int pageIndex) {
    int next = pageIndex + 1;
    // Example: 19 + 1 gives 20, which equals kioskEntryCount, so the index wraps to 0.
    return next == kioskEntryCount ? 0 : next;
}

int previousPageIndex(int pageIndex) {
    int previous = pageIndex - 1;
    // Example: 0 - 1 gives -1, so the index wraps to 19.
    return previous == -1 ? kioskEntryCount - 1 : previous;
}

const KioskEntry& turnPage(KioskViewerMembers& members, PageTurn turn,
                           const std::filesystem::path& pictureFolder) {
    members.pageIndex = turn == PageTurn::forward ? nextPageIndex(members.pageIndex)
                                                  : previousPageIndex(members.pageIndex);
    const KioskEntry& entry = members.kioskEntries[members.pageIndex];
    // The path is kept in the members, which outlive the viewer window.
    members.pagePicturePath = pagePicturePath(pictureFolder, entry.pictureName);
    return entry;
}

std::filesystem::path pagePicturePath(const std::filesystem::path& pictureFolder,
                                      const std::string& pictureName) {
    return Drive::resolve(pictureFolder, pictureName + ".bmp");
}
