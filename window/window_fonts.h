#pragma once

#include <QFont>

// The fonts of the main window and the station chooser, with IPA Gothic standing in for the
// design's Japanese fonts and DSEG7 Classic for the clock digits. Sizes are design points at
// 96 dots per inch, so the layout in pixels holds on any screen.
QFont headerFont();       // the header boxes, a heavy gothic
QFont footerFont();       // the footer box
QFont clockDigitFont();   // the digital clock's digits
QFont clockColonFont();   // the digital clock's colons
QFont chooserTitleFont(); // the chooser's "駅選択"

// `font`, made smaller where needed for `text` to fit `width` pixels. IPA P Gothic runs wider
// than the design's heavy gothic, and a box shows its whole text, as with the design's font.
QFont fittingFont(QFont font, const QString& text, int width);
