/*
 * Keeps, per kiosk kind, a chooser owned by a unique_ptr and a viewer window tracked by a
 * QPointer. Because the viewer is marked delete-on-close, the QPointer turns null when its window
 * is closed.
 */
#include "kiosk/kiosk.h"

#include "platform/fatal_error.h"

Kiosk::~Kiosk() {
    // Deletes viewers that are still open; a closed viewer's pointer is already null.
    for (Stand& stand : stands_)
        delete stand.viewer.data();
}

void Kiosk::openChooser(KioskKind kind, const Drive& drive) {
    Stand& stand = stands_[kindIndex(kind)];
    if (!stand.chooser)
        endOnFailure([&] {
            stand.chooser = std::make_unique<KioskChooser>(
                kind, drive, [this, kind, drive](const std::filesystem::path& selectedName) {
                    showViewer(kind, drive, selectedName);
                });
        });
    stand.chooser->exec();
    // A chooser hidden by 終了 or 選択 is kept for the next call. One closed with the close box is
    // discarded, and the next call builds it anew.
    if (stand.chooser->closedByCloseBox())
        stand.chooser.reset();
}

void Kiosk::showViewer(KioskKind kind, const Drive& drive,
                       const std::filesystem::path& selectedName) {
    Stand& stand = stands_[kindIndex(kind)];
    const KioskKindInfo& info = kioskKindInfo(kind);
    // A closed viewer's window is made anew but kept only once its file has loaded.
    std::unique_ptr<KioskViewer> opened;
    if (!stand.viewer)
        opened =
            std::make_unique<KioskViewer>(kind, stand.members, drive.folder(info.pictureFolder));
    KioskViewer& viewer = opened ? *opened : *stand.viewer;
    endOnFailure([&] { viewer.load(kioskFilePath(drive.folder(info.fileFolder), selectedName)); });
    // Delete-on-close is set only on a window whose load returned, and only then does stand.viewer
    // take it over.
    if (opened) {
        opened->setAttribute(Qt::WA_DeleteOnClose);
        stand.viewer = opened.release();
    }
    stand.viewer->show();
    stand.viewer->raise();
    stand.viewer->activateWindow();
}
