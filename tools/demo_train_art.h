#pragma once

#include <QColor>
#include <QPainter>
#include <QRectF>

// How a demo train looks from the side. Both ends are driving cars, so a train reads
// right whichever way it runs.
struct TrainLook {
    int cars = 4;
    QColor body{230, 232, 228};
    QColor stripe{40, 150, 80};
    QColor window{70, 96, 120};
    bool streamlined = false; // long pointed noses instead of flat cab ends
    int doorsPerCar = 3;
};

// Draws the train into `area` (its full length and height, wheels included) on a transparent
// or scenic background. Open doors show the lit inside of the car through the doorways.
void drawTrainSide(QPainter& painter, const QRectF& area, const TrainLook& look, bool doorsOpen);
