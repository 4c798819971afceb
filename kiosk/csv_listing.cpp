/*
 * Lists a folder's CSV files by their readable names. Names beginning with '.' and entries that
 * are not regular files are skipped, and the rest are sorted case-insensitively by readable name.
 */
#include "kiosk/csv_listing.h"

#include "platform/file_names.h"

#include <QString>
#include <algorithm>

namespace {
bool matchesCsv(const std::string& name) {
    return QString::fromStdString(name).endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive);
}
} // namespace

std::vector<ListedFile> listCsvFiles(const std::filesystem::path& folder) {
    std::error_code error;
    std::vector<ListedFile> files;
    // An unreadable folder or an iteration error ends the loop and returns whatever was gathered,
    // possibly nothing.
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        std::filesystem::path name = it->path().filename();
        std::string shown = readableName(name);
        // A separate error code keeps a failed kind check from ending the loop, so such an entry
        // is only left out.
        std::error_code kindError;
        if (!shown.starts_with('.') && matchesCsv(shown) && it->is_regular_file(kindError))
            files.push_back({std::move(name), std::move(shown)});
    }
    std::sort(files.begin(), files.end(), [](const ListedFile& a, const ListedFile& b) {
        return QString::fromStdString(a.shown).compare(QString::fromStdString(b.shown),
                                                       Qt::CaseInsensitive) < 0;
    });
    return files;
}
