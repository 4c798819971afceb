#pragma once

#include <QComboBox>
#include <QListWidget>
#include <filesystem>
#include <string>

// The drive, folder and file lists of a kiosk file chooser. Setting a list's drive or folder
// from code announces the change at once, nested in the caller, and announces nothing when
// the list shows that drive or folder already; the chooser's pinning relies on both.
// Entries show readable names (readableName) and stand for the paths' bytes on disk.

// The drives: the program's drive first, then the mounted volumes.
class DriveList : public QComboBox {
    Q_OBJECT
public:
    DriveList(const std::filesystem::path& programDrive, QWidget* parent);
    std::filesystem::path drive() const;
    // `root` is one of the drives listed.
    void setDrive(const std::filesystem::path& root);
signals:
    void driveChanged();

private:
    void addDrive(const std::filesystem::path& root);
};

// A folder with its ancestors from the drive's root, and its subfolders; a double-click opens
// the folder clicked.
class FolderList : public QListWidget {
    Q_OBJECT
public:
    FolderList(std::filesystem::path driveRoot, QWidget* parent);
    const std::filesystem::path& folder() const { return folder_; }
    // Throws Failure naming the folder when it is not one.
    void setFolder(const std::filesystem::path& folder);
signals:
    void folderChanged();

private:
    void addEntry(const std::filesystem::path& name, const std::filesystem::path& folder,
                  int depth);
    std::filesystem::path driveRoot_;
    std::filesystem::path folder_;
};

// The "*.CSV" files of a folder; one entry may be selected.
class FileList : public QListWidget {
    Q_OBJECT
public:
    explicit FileList(QWidget* parent);
    const std::filesystem::path& folder() const { return folder_; }
    // Lists the folder afresh when it differs from the one listed, which clears the selection.
    void setFolder(const std::filesystem::path& folder);
    // The selected file's name on disk without folder, or empty.
    std::filesystem::path selectedName() const;

private:
    std::filesystem::path folder_;
};
