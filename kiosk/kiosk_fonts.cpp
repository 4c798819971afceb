/*
 * Asks for the IPAPGothic family by name, with a sans-serif hint as a fallback.
 */
#include "kiosk/kiosk_fonts.h"

QFont japaneseFont(double pointSize) {
    QFont font(QStringLiteral("IPAPGothic"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(pointSize);
    return font;
}
