/*
 * Drawing helpers shared by the pictures. demoRandom is one fixed-seed generator for the whole
 * run, so pictures repeat only when they are drawn in the same order.
 */
#include "tools/demo_painting.h"

#include <QLinearGradient>

QImage blankPicture(int width, int height, QColor fill) {
    QImage picture(width, height, QImage::Format_ARGB32_Premultiplied);
    picture.fill(fill);
    return picture;
}

void paintSky(QPainter& p, const QRectF& area, QColor top, QColor bottom) {
    QLinearGradient gradient(area.topLeft(), area.bottomLeft());
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    p.fillRect(area, gradient);
}

QFont demoFont(int pixelSize, bool bold) {
    QFont font(QStringLiteral("IPAGothic"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

std::mt19937& demoRandom() {
    static std::mt19937 source(20261214u);
    return source;
}

int randomBetween(int low, int high) {
    // high - low + 1 must be positive. For example, randomBetween(-1, 1) yields -1, 0 or 1.
    return low + int(demoRandom()() % std::uint32_t(high - low + 1));
}
