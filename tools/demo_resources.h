#pragma once

#include <QImage>

#include <filesystem>

// The pictures built into the program: window icon, clock dial, chooser pictures, the
// kiosk viewers' paper and the staff roll's credits.
QImage drawIcon();                  // 32 x 32
QImage drawClockDial();             // 95 x 93
QImage drawStationChooser();        // 428 x 236
QImage drawEkibenChooser();         // 320 x 240
QImage drawTrainMagazineChooser();  // 320 x 240
QImage drawTravelMagazineChooser(); // 300 x 225
QImage drawPaper();                 // 767 x 640, four greys
QImage drawCredits();               // 620 x 1399, light greys on black

// Writes them into `folder` under the names the program's resource file lists.
void writeProgramResources(const std::filesystem::path& folder);
