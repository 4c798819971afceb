#pragma once

#include "kiosk/kiosk_chooser.h"
#include "kiosk/kiosk_kind.h"
#include "kiosk/kiosk_pages.h"
#include "kiosk/kiosk_viewer.h"
#include "platform/drive.h"

#include <QPointer>
#include <array>
#include <memory>

// The kiosk's windows, per kind: a chooser that is kept while it is only hidden, and a viewer
// whose window is discarded when closed while its members stay for the whole run.
class Kiosk {
public:
    Kiosk() = default;
    Kiosk(const Kiosk&) = delete;
    Kiosk& operator=(const Kiosk&) = delete;
    ~Kiosk();

    // The kind's menu item: shows the chooser modally, opening it first when it is not open,
    // and returns when it has been hidden or closed. A failure ends the program.
    void openChooser(KioskKind kind, const Drive& drive);

    // The chooser's "選択": loads `selectedName` of the kind's kiosk file folder into the kind's
    // viewer, opening it when it is closed, and brings it to the front on the file's first page.
    // A failure ends the program.
    void showViewer(KioskKind kind, const Drive& drive, const std::filesystem::path& selectedName);

    KioskChooser* chooser(KioskKind kind) const { return stands_[kindIndex(kind)].chooser.get(); }
    KioskViewer* viewer(KioskKind kind) const { return stands_[kindIndex(kind)].viewer; }
    const KioskViewerMembers& members(KioskKind kind) const {
        return stands_[kindIndex(kind)].members;
    }

private:
    struct Stand {
        std::unique_ptr<KioskChooser> chooser;
        QPointer<KioskViewer> viewer;
        KioskViewerMembers members;
    };
    std::array<Stand, 3> stands_;
};
