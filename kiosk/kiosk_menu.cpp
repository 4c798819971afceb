#include "kiosk/kiosk_menu.h"

#include "kiosk/kiosk.h"
#include "kiosk/staff_roll.h"

namespace {
// The kiosk's windows last until the program ends, which takes no clean-up step.
Kiosk& theKiosk() {
    static Kiosk& kiosk = *new Kiosk;
    return kiosk;
}
} // namespace

void openEkibenChooser(const Drive& drive) {
    theKiosk().openChooser(KioskKind::ekiben, drive);
}

void openTrainMagazineChooser(const Drive& drive) {
    theKiosk().openChooser(KioskKind::trainMagazine, drive);
}

void openTravelMagazineChooser(const Drive& drive) {
    theKiosk().openChooser(KioskKind::travelMagazine, drive);
}

void openStaffRoll() {
    StaffRoll roll;
    roll.exec();
}
