#pragma once

#include "kiosk/kiosk_kind.h"
#include "platform/drive.h"

#include <QDialog>
#include <filesystem>
#include <functional>

class DriveList;
class FolderList;
class FileList;

// A kiosk file chooser. Its lists stay pinned to the kind's kiosk file folder: whatever folder
// or drive the user opens, both lists are brought back before the handler returns.
// "選択" and a double-click hide the chooser and hand the selected name to the kind's viewer;
// with nothing selected "選択" does nothing. "終了" only hides it. The close box discards it
// (closedByCloseBox tells its owner so).
class KioskChooser : public QDialog {
    Q_OBJECT
public:
    using ShowViewer = std::function<void(const std::filesystem::path& selectedName)>;

    // The load step lists the kiosk file folder; throws Failure when that folder is missing.
    KioskChooser(KioskKind kind, const Drive& drive, ShowViewer showViewer);

    // The selected file's name on disk without folder, or empty.
    std::filesystem::path selectedName() const;
    bool closedByCloseBox() const { return closedByCloseBox_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void folderChanged();
    void driveChanged();
    void choose();

    std::filesystem::path kioskFolder_;
    std::filesystem::path programDrive_;
    ShowViewer showViewer_;
    DriveList* driveList_;
    FolderList* folderList_;
    FileList* fileList_;
    bool closedByCloseBox_ = false;
};
