#include "kiosk/csv_listing.h"

#include <QString>
#include <algorithm>

namespace {
bool matchesCsv(const std::string& name) {
    return QString::fromStdString(name).endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive);
}
} // namespace

std::vector<std::string> listCsvFiles(const std::filesystem::path& folder) {
    std::error_code error;
    std::vector<std::string> names;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        std::string name = it->path().filename().string();
        std::error_code kindError;
        if (!name.starts_with('.') && matchesCsv(name) && it->is_regular_file(kindError))
            names.push_back(std::move(name));
    }
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        return QString::fromStdString(a).compare(QString::fromStdString(b), Qt::CaseInsensitive) <
               0;
    });
    return names;
}
