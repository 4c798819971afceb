/*
 * Finds and parses kiosk files. kioskFilePath joins a chosen name to its folder, and readKioskFile
 * pulls items one by one from an ItemReader: first the title, then four items for each of the
 * twenty entries. Reading stops once the last entry is filled.
 */
#include "kiosk/kiosk_file.h"

#include "platform/failure.h"
#include "platform/file_names.h"
#include "platform/item_reader.h"

std::filesystem::path kioskFilePath(const std::filesystem::path& folder,
                                    const std::filesystem::path& selectedName) {
    // Rejected before joining, so the caller never gets back a path that names no file.
    if (selectedName.empty())
        throw Failure(readableName(folder) + ": no kiosk file is selected");
    return folder / selectedName;
}

KioskFile readKioskFile(const std::filesystem::path& file) {
    ItemReader reader(file);
    // Each call takes the next item. When the file runs out, the message gives the reader's count
    // against the 81 items the layout needs (1 + 4 × 20).
    auto item = [&] {
        std::optional<std::string> value = reader.next();
        if (!value)
            throw Failure(readableName(file) + ": the kiosk file ends after item " +
                          std::to_string(reader.count()) + " of " + std::to_string(kioskItemCount));
        return std::move(*value);
    };
    KioskFile kiosk;
    kiosk.title = item();
    // Items are read in field order within each entry, so the file lists each page's left caption,
    // right caption, picture name and body text in turn.
    for (KioskEntry& entry : kiosk.entries) {
        entry.leftCaption = item();
        entry.rightCaption = item();
        entry.pictureName = item();
        entry.bodyText = item();
    }
    return kiosk;
}
