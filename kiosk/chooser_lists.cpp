#include "kiosk/chooser_lists.h"

#include "kiosk/csv_listing.h"
#include "platform/fatal_error.h"

#include <QFileInfo>
#include <QStorageInfo>
#include <algorithm>

namespace {
QString text(const std::filesystem::path& path) {
    return QString::fromStdString(path.string());
}
std::filesystem::path path(const QString& text) {
    return std::filesystem::path(text.toStdString());
}

bool isWithin(const std::filesystem::path& folder, const std::filesystem::path& root) {
    std::filesystem::path relative = folder.lexically_relative(root);
    return !relative.empty() && *relative.begin() != "..";
}
} // namespace

DriveList::DriveList(const std::filesystem::path& programDrive, QWidget* parent)
    : QComboBox(parent) {
    addItem(text(programDrive.lexically_normal()));
    // Only volumes whose root is a folder that can be opened: a chosen drive is opened at once.
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
        if (volume.isReady() && QFileInfo(volume.rootPath()).isDir() &&
            findText(volume.rootPath()) < 0)
            addItem(volume.rootPath());
    connect(this, &QComboBox::currentIndexChanged, this, &DriveList::driveChanged);
}

std::filesystem::path DriveList::drive() const {
    return path(currentText());
}

void DriveList::setDrive(const std::filesystem::path& root) {
    setCurrentIndex(findText(text(root.lexically_normal())));
}

FolderList::FolderList(std::filesystem::path driveRoot, QWidget* parent)
    : QListWidget(parent), driveRoot_(std::move(driveRoot).lexically_normal()) {
    connect(this, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        endOnFailure([&] { setFolder(path(item->data(Qt::UserRole).toString())); });
    });
}

void FolderList::setFolder(const std::filesystem::path& wanted) {
    std::filesystem::path folder = wanted.lexically_normal();
    if (folder == folder_)
        return;
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error))
        throw Failure(folder.string() + ": the folder does not exist");
    folder_ = folder;

    clear();
    std::filesystem::path base = isWithin(folder, driveRoot_) ? driveRoot_ : folder.root_path();
    addEntry(text(base), base, 0);
    std::filesystem::path walked = base;
    int depth = 0;
    for (const std::filesystem::path& part : folder.lexically_relative(base)) {
        if (part == ".")
            continue;
        walked /= part;
        addEntry(text(part), walked, ++depth);
    }
    setCurrentRow(count() - 1);

    std::vector<std::filesystem::path> children;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error))
        if (it->is_directory(error) && !it->path().filename().string().starts_with('.'))
            children.push_back(it->path());
    std::sort(children.begin(), children.end());
    for (const std::filesystem::path& child : children)
        addEntry(text(child.filename()), child, depth + 1);

    emit folderChanged();
}

void FolderList::addEntry(const QString& name, const std::filesystem::path& folder, int depth) {
    auto* item = new QListWidgetItem(QString(depth * 2, QLatin1Char(' ')) + name, this);
    item->setData(Qt::UserRole, text(folder));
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
    for (const std::string& name : listCsvFiles(folder))
        addItem(QString::fromStdString(name));
}

std::string FileList::selectedName() const {
    const QList<QListWidgetItem*> selected = selectedItems();
    return selected.isEmpty() ? std::string() : selected.front()->text().toStdString();
}
