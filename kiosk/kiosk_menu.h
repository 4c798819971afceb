#pragma once

#include "platform/drive.h"

// The main window's kiosk and staff-roll menu items. Each shows its window modally and returns
// when that window has been hidden or closed; the kiosk windows live on between calls.
void openEkibenChooser(const Drive& drive);
void openTrainMagazineChooser(const Drive& drive);
void openTravelMagazineChooser(const Drive& drive);
void openStaffRoll();
