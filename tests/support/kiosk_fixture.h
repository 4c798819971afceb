#pragma once

#include "kiosk/kiosk_file.h"
#include "kiosk/kiosk_kind.h"
#include "platform/drive.h"
#include "platform/failure.h"
#include "tests/support/temp_folder.h"

#include <QTimer>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

class QDialog;
class QImage;

// The items of a kiosk file titled `title`: entry e has the captions "<tag>左e" and "<tag>右e",
// the picture "pic<e>" and the body "<tag>本文e". Entry 2's left caption holds a comma.
std::vector<std::string> kioskItems(const std::string& title, const std::string& tag);

// The kiosk file those items give, as the viewer should read it.
KioskFile expectedKioskFile(const std::string& title, const std::string& tag);

// Lines of a file holding `items`, so many to a line (the title on a line of its own when
// `titleAlone`).
std::vector<std::vector<std::string>> itemLines(const std::vector<std::string>& items,
                                                std::size_t perLine, bool titleAlone);

// A program's drive in a temporary folder with every kind's kiosk folders. Picture "pic<e>"
// is (10 + e) x (30 + e) pixels and "Null" 7 x 5, so the size shown tells the entry.
class KioskDrive {
public:
    KioskDrive();
    Drive drive() const { return Drive(root_); }
    std::filesystem::path fileFolder(KioskKind kind) const;
    std::filesystem::path pictureFolder(KioskKind kind) const;
    void writeKioskFile(KioskKind kind, const std::string& name,
                        const std::vector<std::vector<std::string>>& lines) const;
    void writePicture(KioskKind kind, const std::string& baseName, int width, int height) const;
    void writePicture(KioskKind kind, const std::string& baseName, const QImage& image) const;

private:
    const TempFolder dir_;
    std::filesystem::path root_;
};

inline int pictureWidth(int entry) {
    return 10 + entry;
}

// What the tests' fatal-error handler throws instead of ending the program. A Failure, so that
// a step of a window that it leaves ends the program with the same message again.
struct ProgramEnded : Failure {
    using Failure::Failure;
};

// Makes endWithError throw ProgramEnded while it lives.
class CatchProgramEnd {
public:
    CatchProgramEnd();
    ~CatchProgramEnd();
};

// Runs `action` on the modal window once the event loop of its exec runs. Should the action
// leave it open, the window is closed after five seconds so that no test hangs.
class ModalDriver {
public:
    explicit ModalDriver(std::function<void(QDialog&)> action);

private:
    QTimer act_;
    QTimer rescue_;
};
