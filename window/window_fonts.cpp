/*
 * Builds each window font from a family, a design point size and a weight, turning points into
 * pixels at 96 per inch so sizes ignore the screen's own scale; fittingFont shrinks a font until a
 * text fits.
 */
#include "window/window_fonts.h"

#include <QFontMetrics>

#include <cmath>

namespace {
QFont designFont(const char* family, double points, bool bold) {
    QFont font(QString::fromUtf8(family));
    font.setStyleHint(QFont::SansSerif);
    // For example, 14.25 points × 96 / 72 gives 19 pixels, 9 gives 12 and 15.75 gives 21.
    font.setPixelSize(int(std::lround(points * 96.0 / 72.0)));
    font.setBold(bold);
    return font;
}
} // namespace

QFont headerFont() {
    return designFont("IPAPGothic", 14.25, true);
}
QFont footerFont() {
    return designFont("IPAPGothic", 9, true);
}
QFont clockDigitFont() {
    return designFont("DSEG7 Classic", 11.25, false);
}
QFont clockColonFont() {
    return designFont("IPAPGothic", 15.75, true);
}
QFont chooserTitleFont() {
    return designFont("IPAGothic", 15.75, true);
}

QFont fittingFont(QFont font, const QString& text, int width) {
    constexpr int kSmallest = 8;
    // Steps down one pixel at a time and stops at 8 pixels even if the text is still too wide; a
    // font of 8 or fewer pixels comes back unchanged.
    while (font.pixelSize() > kSmallest && QFontMetrics(font).horizontalAdvance(text) > width)
        font.setPixelSize(font.pixelSize() - 1);
    return font;
}
