#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>

#include <random>

// Small drawing helpers shared by the generator's pictures.

// A blank picture of the given size filled with `fill` (transparent by default).
QImage blankPicture(int width, int height, QColor fill = Qt::transparent);

// A vertical sky gradient over the rectangle.
void paintSky(QPainter& p, const QRectF& area, QColor top, QColor bottom);

// A Japanese-capable font of the given pixel size.
QFont demoFont(int pixelSize, bool bold = false);

// The generator's fixed random source: every run draws the same pictures.
std::mt19937& demoRandom();
// A whole number in [low, high] from the fixed source.
int randomBetween(int low, int high);
