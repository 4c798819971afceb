/*
 * Builds kiosk test data and the helpers that drive kiosk windows. kioskItems and
 * expectedKioskFile share one layout: the title first, then four items per entry (left caption,
 * right caption, picture, body). itemLines groups items into lines, and KioskDrive writes those
 * lines and the pictures into its temporary drive. CatchProgramEnd swaps the fatal-error handler
 * while it lives, and ModalDriver acts on the modal dialog through two single-shot timers.
 */
#include "tests/support/kiosk_fixture.h"

#include "platform/fatal_error.h"
#include "tests/support/bmp_file.h"
#include "tools/station_file_writer.h"

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <fstream>

std::vector<std::string> kioskItems(const std::string& title, const std::string& tag) {
    std::vector<std::string> items{title};
    for (int e = 0; e < kioskEntryCount; ++e) {
        const std::string n = std::to_string(e);
        // Entry 2 gets a left caption holding a comma in place of "<tag>左2"; every other entry
        // follows the pattern.
        items.push_back(e == 2 ? tag + "東京,大阪" : tag + "左" + n);
        items.push_back(tag + "右" + n);
        items.push_back("pic" + n);
        items.push_back(tag + "本文" + n);
    }
    return items;
}

KioskFile expectedKioskFile(const std::string& title, const std::string& tag) {
    const std::vector<std::string> items = kioskItems(title, tag);
    KioskFile file{items[0], {}};
    for (int e = 0; e < kioskEntryCount; ++e)
        file.entries[e] = {items[1 + 4 * e], items[2 + 4 * e], items[3 + 4 * e], items[4 + 4 * e]};
    return file;
}

std::vector<std::vector<std::string>> itemLines(const std::vector<std::string>& items,
                                                std::size_t perLine, bool titleAlone) {
    std::vector<std::vector<std::string>> lines;
    std::size_t i = 0;
    // perLine must be above zero, or `i` never advances. With 5 items and perLine 2 this gives
    // {0},{1,2},{3,4} when titleAlone and {0,1},{2,3},{4} otherwise. The last line may be short.
    if (titleAlone && !items.empty())
        lines.push_back({items[i++]});
    while (i < items.size()) {
        std::size_t end = std::min(items.size(), i + perLine);
        lines.emplace_back(items.begin() + i, items.begin() + end);
        i = end;
    }
    return lines;
}

// root_ is built from dir_, which works only because dir_ is declared before root_ and so is
// constructed first.
KioskDrive::KioskDrive() : root_(dir_.path()) {
    // Each kind gets its folders made before its pictures are written into them, plus the same set
    // of pictures.
    for (KioskKind kind : kioskKinds) {
        std::filesystem::create_directories(fileFolder(kind));
        std::filesystem::create_directories(pictureFolder(kind));
        for (int e = 0; e < kioskEntryCount; ++e)
            writePicture(kind, "pic" + std::to_string(e), pictureWidth(e), 30 + e);
        writePicture(kind, "Null", 7, 5);
    }
}

std::filesystem::path KioskDrive::fileFolder(KioskKind kind) const {
    return drive().folder(kioskKindInfo(kind).fileFolder);
}

std::filesystem::path KioskDrive::pictureFolder(KioskKind kind) const {
    return drive().folder(kioskKindInfo(kind).pictureFolder);
}

void KioskDrive::writeKioskFile(KioskKind kind, const std::string& name,
                                const std::vector<std::vector<std::string>>& lines) const {
    // Binary mode writes the bytes of encodeItemFile unchanged, with no line-end translation.
    std::ofstream(fileFolder(kind) / name, std::ios::binary) << encodeItemFile(lines);
}

void KioskDrive::writePicture(KioskKind kind, const std::string& baseName, int width,
                              int height) const {
    QImage image(width, height, QImage::Format_RGB32);
    // Every picture has the same fill, so only its size tells it apart.
    image.fill(Qt::darkGreen);
    writePicture(kind, baseName, image);
}

void KioskDrive::writePicture(KioskKind kind, const std::string& baseName,
                              const QImage& image) const {
    writeBmp(image, pictureFolder(kind) / (baseName + ".bmp"));
}

CatchProgramEnd::CatchProgramEnd() {
    // The thrown exception carries the message endWithError was given, so a test can catch it and
    // read it.
    setFatalErrorHandler([](const std::string& message) { throw ProgramEnded(message); });
}

CatchProgramEnd::~CatchProgramEnd() {
    // Resets to no handler, whatever handler was set before this was made.
    setFatalErrorHandler(nullptr);
}

ModalDriver::ModalDriver(std::function<void(QDialog&)> action) {
    act_.setSingleShot(true);
    // The timer fires only once an event loop runs, so the driver must exist before the dialog's
    // exec starts. If no QDialog is the active modal widget at that moment, the action is skipped
    // and not retried.
    QObject::connect(&act_, &QTimer::timeout, [action = std::move(action)] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            action(*dialog);
    });
    act_.start(0);
    rescue_.setSingleShot(true);
    // Closes whatever modal widget is active after 5000 ms, dialog or not. Both timers are
    // members, so they stop when the driver is destroyed.
    QObject::connect(&rescue_, &QTimer::timeout, [] {
        if (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
    });
    rescue_.start(5000);
}
