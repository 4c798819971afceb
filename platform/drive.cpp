#include "platform/drive.h"

#include "platform/failure.h"
#include "platform/file_names.h"

#include <QString>

#include <system_error>
#include <vector>

namespace {

namespace fs = std::filesystem;

bool isSeparator(char c) {
    return c == '\\' || c == '/';
}

bool hasDriveLetter(std::string_view name) {
    return name.size() >= 2 && name[1] == ':' &&
           ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= 'a' && name[0] <= 'z'));
}

// The parts of a name between its separators; empty parts and "." name nothing.
std::vector<std::string> partsOf(std::string_view name) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= name.size()) {
        std::size_t end = start;
        while (end < name.size() && !isSeparator(name[end]))
            ++end;
        const std::string_view part = name.substr(start, end - start);
        if (!part.empty() && part != ".")
            parts.emplace_back(part);
        start = end + 1;
    }
    return parts;
}

bool readsAs(const std::string& name, const QString& wanted) {
    for (const std::string& reading : nameReadings(name))
        if (QString::compare(QString::fromStdString(reading), wanted, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// The entry of `folder` one of whose readings equals `part` without regard to case, as
// its bytes on disk: the exact name when it exists, else the first such entry in byte order,
// else `part` as written.
std::string matchInFolder(const fs::path& folder, const std::string& part) {
    std::error_code ec;
    if (fs::exists(folder / part, ec))
        return part;
    const QString wanted = QString::fromStdString(part);
    std::string best;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().native();
        if ((best.empty() || name < best) && readsAs(name, wanted))
            best = name;
    }
    return best.empty() ? part : best;
}

} // namespace

Drive Drive::programDrive() {
    // Taken from the link itself, so a folder name that is not UTF-8 keeps its bytes.
    std::error_code ec;
    const fs::path exeDir = fs::read_symlink("/proc/self/exe", ec).parent_path();
    return Drive((exeDir / ".." / "share" / "quorral2").lexically_normal());
}

fs::path Drive::folder(std::string_view windowsFolder) const {
    while (!windowsFolder.empty() && isSeparator(windowsFolder.front()))
        windowsFolder.remove_prefix(1);
    return resolve(root_, windowsFolder);
}

fs::path Drive::resolve(const fs::path& folder, std::string_view name) {
    if ((!name.empty() && isSeparator(name.front())) || hasDriveLetter(name))
        throw Failure("\"" + std::string(name) + "\": a file name must lie inside its folder " +
                      readableName(folder));
    const std::vector<std::string> parts = partsOf(name);
    for (const std::string& part : parts)
        if (part == "..")
            throw Failure("\"" + std::string(name) + "\": a file name must not leave its folder " +
                          readableName(folder));
    fs::path path = folder;
    for (const std::string& part : parts)
        path /= matchInFolder(path, part);
    return path;
}
