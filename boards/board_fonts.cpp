/*
 * Turns design points into whole pixel sizes at 96 per inch: 14.25 points give 19 pixels, 8.25
 * give 11.
 */
#include "boards/board_fonts.h"

#include <cmath>

namespace {

QFont gothic(double points) {
    QFont font(QStringLiteral("IPAGothic"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(int(std::lround(points * 96.0 / 72.0)));
    return font;
}

} // namespace

QFont markCellFont() {
    return gothic(8.25);
}
QFont minuteCellFont() {
    return gothic(14.25);
}
