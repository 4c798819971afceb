/*
 * Builds the chooser's three lists from the filesystem. Each entry shows readableName of its path
 * and stores the path's native bytes under kPathRole, which pathOf turns back into a path.
 * DriveList holds the program's drive and then the ready mounted volumes. FolderList shows a
 * folder's ancestors indented by depth, then its visible subfolders. FileList shows listCsvFiles
 * of a folder. Both folder setters return at once when the normalised folder equals the one shown,
 * so pinning a list back to its folder then lists and announces nothing.
 */
#include "kiosk/chooser_lists.h"

#include "kiosk/csv_listing.h"
#include "platform/fatal_error.h"
#include "platform/file_names.h"

#include <QFile>
#include <QStorageInfo>
#include <algorithm>

namespace {
// Every entry shows a readable name and keeps the bytes of its path for opening: a name that
// is not UTF-8 would not come back unchanged from the text shown.
constexpr int kPathRole = Qt::UserRole;

QString shown(const std::filesystem::path& path) {
    return QString::fromStdString(readableName(path));
}
QVariant pathData(const std::filesystem::path& path) {
    return QByteArray::fromStdString(path.native());
}
std::filesystem::path pathOf(const QVariant& data) {
    return std::filesystem::path(data.toByteArray().toStdString());
}

// For folder /a/b and root /a the relative path is b, so the folder is within. The root itself
// gives ".", which also counts as within. For /c the relative path is ../c, so it is outside.
// Paths that cannot be related lexically give an empty path, which also counts as outside.
bool isWithin(const std::filesystem::path& folder, const std::filesystem::path& root) {
    std::filesystem::path relative = folder.lexically_relative(root);
    return !relative.empty() && *relative.begin() != "..";
}
} // namespace

DriveList::DriveList(const std::filesystem::path& programDrive, QWidget* parent)
    : QComboBox(parent) {
    addDrive(programDrive.lexically_normal());
    // Only volumes whose root is a folder that can be opened: a chosen drive is opened at once.
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        // QFile::encodeName gives the root's local 8-bit bytes, the same form that pathData
        // stores.
        const std::filesystem::path root = QFile::encodeName(volume.rootPath()).toStdString();
        std::error_code error;
        // findData compares the stored bytes, so a volume whose root bytes match an entry already
        // listed is not added twice.
        if (volume.isReady() && std::filesystem::is_directory(root, error) &&
            findData(pathData(root)) < 0)
            addDrive(root);
    }
    connect(this, &QComboBox::currentIndexChanged, this, &DriveList::driveChanged);
}

void DriveList::addDrive(const std::filesystem::path& root) {
    addItem(shown(root), pathData(root));
}

std::filesystem::path DriveList::drive() const {
    return pathOf(currentData());
}

void DriveList::setDrive(const std::filesystem::path& root) {
    // When root is not listed, findData returns -1 and the selection is cleared. Normalising
    // matches the form addDrive stored for the program's drive.
    setCurrentIndex(findData(pathData(root.lexically_normal())));
}

FolderList::FolderList(std::filesystem::path driveRoot, QWidget* parent)
    : QListWidget(parent), driveRoot_(std::move(driveRoot).lexically_normal()) {
    connect(this, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        endOnFailure([&] { setFolder(pathOf(item->data(kPathRole))); });
    });
}

void FolderList::setFolder(const std::filesystem::path& wanted) {
    std::filesystem::path folder = wanted.lexically_normal();
    if (folder == folder_)
        return;
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error))
        throw Failure(readableName(folder) + ": the folder does not exist");
    folder_ = folder;

    clear();
    // Ancestors start from the drive root when the folder lies inside it, and otherwise from the
    // folder's own filesystem root.
    std::filesystem::path base = isWithin(folder, driveRoot_) ? driveRoot_ : folder.root_path();
    addEntry(base, base, 0);
    std::filesystem::path walked = base;
    int depth = 0;
    // Each component below base adds one entry, indented two spaces per level. A folder equal to
    // base yields ".", which is skipped.
    for (const std::filesystem::path& part : folder.lexically_relative(base)) {
        if (part == ".")
            continue;
        walked /= part;
        addEntry(part, walked, ++depth);
    }
    // The folder itself, the last ancestor entry, becomes the current row.
    setCurrentRow(count() - 1);

    std::vector<std::filesystem::path> children;
    // An error from the iterator or from an entry's kind check ends the listing early instead of
    // throwing. Subfolders whose names start with '.' are left out.
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error))
        if (it->is_directory(error) && !it->path().filename().string().starts_with('.'))
            children.push_back(it->path());
    // Sorted with path's own comparison, not case-insensitively as the file list is.
    std::sort(children.begin(), children.end());
    for (const std::filesystem::path& child : children)
        addEntry(child.filename(), child, depth + 1);

    // Reached only after a real change, since an unchanged folder returned at the top.
    emit folderChanged();
}

void FolderList::addEntry(const std::filesystem::path& name, const std::filesystem::path& folder,
                          int depth) {
    auto* item = new QListWidgetItem(QString(depth * 2, QLatin1Char(' ')) + shown(name), this);
    item->setData(kPathRole, pathData(folder));
}

FileList::FileList(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
}

void FileList::setFolder(const std::filesystem::path& wanted) {
    std::filesystem::path folder = wanted.lexically_normal();
    if (folder == folder_)
        return;
    folder_ = folder;
    clear();
    for (const ListedFile& file : listCsvFiles(folder)) {
        auto* item = new QListWidgetItem(QString::fromStdString(file.shown), this);
        item->setData(kPathRole, pathData(file.name));
    }
}

std::filesystem::path FileList::selectedName() const {
    const QList<QListWidgetItem*> selected = selectedItems();
    // The list allows one selection, so the front item is the only one.
    return selected.isEmpty() ? std::filesystem::path() : pathOf(selected.front()->data(kPathRole));
}
