#pragma once

#include "window/station.h"

#include <QWidget>

#include <filesystem>
#include <memory>

class DriveList;
class FileList;
class FolderList;
class QPushButton;
class Quorral2;

// Zorvane起動, the station chooser: the first window of the program and the only way to
// pick a station. Its lists stay pinned to the station folder. "乗車" or a double-click on
// a file hides it and starts the selected station in the main window, which it creates on
// the first start; with nothing selected "乗車" does nothing. "終了" ends the program.
// A station change shows it again, modeless.
class ZorvaneStartup : public QWidget {
    Q_OBJECT
public:
    // The load step pins the lists to the station folder; throws Failure when that folder
    // is missing.
    explicit ZorvaneStartup(StationServices services);
    ~ZorvaneStartup() override;

    // The name on disk of the file selected in the file list, without folder; empty when none
    // is.
    std::filesystem::path selectedName() const;
    // The main window, once the first station has started.
    Quorral2* mainWindow() const { return main_.get(); }
    // "乗り換え": shows the chooser over the running station; one closed with its close box
    // is loaded anew first.
    void showForStationChange();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // The load step, at creation and again when a chooser closed with its close box is shown
    // for a station change: the window at its design size, centred on the screen, with its
    // lists made anew and pinned to the station folder, nothing selected.
    void load();
    void folderChanged();
    void driveChanged();
    void board();

    StationServices services_;
    std::filesystem::path stationFolder_;
    DriveList* driveList_ = nullptr;
    FolderList* folderList_ = nullptr;
    FileList* fileList_ = nullptr;
    QPushButton* boardButton_ = nullptr;
    QPushButton* endButton_ = nullptr;
    std::unique_ptr<Quorral2> main_;
    bool closed_ = false;
};
