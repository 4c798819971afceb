/*
 * Paints the side view of a demo train, car by car, into a given rectangle with QPainter.
 * drawTrainSide splits the area's width into equal cars with small gaps between them and keeps two
 * wheel sizes at the bottom for the running gear. For each car it draws, in order, the bogies, a
 * link to the car before, the body outline from carOutline, the livery bands clipped to that
 * outline, cab windows, doors with side windows between them, and lamps. Only the first and last
 * car get a nose, cab windows and lamps. The painter's state is saved at the start and restored at
 * the end, so the caller's brush, pen and render hints come back unchanged.
 */
#include "tools/demo_train_art.h"

#include <QPainterPath>

#include <algorithm>

namespace {

// One car's outline: a box with a rounded roof, or a pointed nose at a leading end.
QPainterPath carOutline(const QRectF& car, bool noseLeft, bool noseRight, bool streamlined) {
    // The nose length is scaled by the car's height. For a height of 50 it is 80 on a streamlined
    // car and 6 on a flat one. A car end that is not a nose meets the roof line at a plain square
    // corner.
    const double nose = streamlined ? car.height() * 1.6 : car.height() * 0.12;
    const double top = car.top();
    const double bottom = car.bottom();
    const double roof = car.height() * 0.12;
    QPainterPath path;
    const double left = car.left();
    const double right = car.right();
    path.moveTo(noseLeft ? left + nose : left, top);
    path.lineTo(noseRight ? right - nose : right, top);
    if (noseRight) {
        if (streamlined)
            path.cubicTo(right - nose * 0.3, top, right, bottom - car.height() * 0.45, right,
                         bottom);
        else
            path.quadTo(right, top, right, top + roof * 2);
    } else {
        path.lineTo(right, top + roof);
    }
    path.lineTo(right, bottom);
    path.lineTo(left, bottom);
    if (noseLeft) {
        if (streamlined)
            path.cubicTo(left, bottom - car.height() * 0.45, left + nose * 0.3, top, left + nose,
                         top);
        else {
            path.lineTo(left, top + roof * 2);
            path.quadTo(left, top, left + nose, top);
        }
    } else {
        path.lineTo(left, top + roof);
    }
    path.closeSubpath();
    return path;
}

// The wheel centres sit 0.95 wheel above railTop with radius 0.95 wheel, so the wheels rest
// exactly on railTop. The frame spans 4.4 wheels, centred on the bogie.
void drawBogie(QPainter& p, double centre, double railTop, double wheel) {
    p.setBrush(QColor(52, 52, 56));
    p.drawRect(QRectF(centre - wheel * 2.2, railTop - wheel * 1.9, wheel * 4.4, wheel * 0.9));
    p.setBrush(QColor(28, 28, 30));
    for (double dx : {-wheel * 1.1, wheel * 1.1})
        p.drawEllipse(QPointF(centre + dx, railTop - wheel * 0.95), wheel * 0.95, wheel * 0.95);
}

// Side windows spread over the wall between two doors (or a door and a cab end).
void sideWindows(QPainter& p, double from, double to, double top, double height, double bodyH,
                 QColor glass) {
    // The pane count is the span divided by 0.55 body heights, and at least 1. For bodyH 40 and a
    // span of 100 this gives 4 panes, a gap of 3.2 and a width of (100 - 16) / 4 = 21.
    const double span = to - from;
    const int panes = std::max(1, int(span / (bodyH * 0.55)));
    const double gap = bodyH * 0.08;
    const double width = (span - gap * (panes + 1)) / panes;
    // Stretches too short for panes wider than 2 are left blank, and so is a negative span.
    if (width <= 2)
        return;
    p.setBrush(glass);
    for (int k = 0; k < panes; ++k)
        p.drawRect(QRectF(from + gap + k * (width + gap), top, width, height));
}

} // namespace

void drawTrainSide(QPainter& p, const QRectF& area, const TrainLook& look, bool doorsOpen) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    const double h = area.height();
    // The wheel size is at least 2 pixels, so small drawings still show wheels.
    const double wheel = std::max(2.0, h * 0.09);
    const double bodyTop = area.top();
    // Two wheel sizes below the body are kept free for the bogies, whose wheels are 1.9 wheel
    // sizes tall.
    const double bodyBottom = area.bottom() - wheel * 2.0;
    const double gap = std::max(1.0, area.width() / look.cars * 0.012);
    // For an area 400 wide with 4 cars, each car's share is 100, the gap is max(1, 1.2) = 1.2, and
    // carLen is (400 - 3.6) / 4 = 99.1.
    const double carLen = (area.width() - gap * (look.cars - 1)) / look.cars;
    const double bodyH = bodyBottom - bodyTop;

    for (int i = 0; i < look.cars; ++i) {
        const double x0 = area.left() + i * (carLen + gap);
        const QRectF car(x0, bodyTop, carLen, bodyH);
        const bool noseLeft = i == 0;
        const bool noseRight = i == look.cars - 1;

        // Running gear first, so the body skirt overlaps the bogie frames.
        drawBogie(p, x0 + carLen * 0.16, area.bottom(), wheel);
        drawBogie(p, x0 + carLen * 0.84, area.bottom(), wheel);
        // The link between cars covers the gap and reaches 1 pixel into each car. The body drawn
        // next covers that overlap.
        if (i > 0) {
            p.setBrush(QColor(40, 40, 40));
            p.drawRect(QRectF(x0 - gap - 1, bodyTop + bodyH * 0.25, gap + 2, bodyH * 0.6));
        }

        const QPainterPath outline = carOutline(car, noseLeft, noseRight, look.streamlined);
        p.setBrush(look.body);
        p.drawPath(outline);
        p.save();
        // Clipping to the outline makes the roof shade, skirt and stripe follow the nose curves
        // instead of sticking out past them.
        p.setClipPath(outline);
        // Roof shade, skirt and the livery stripe.
        p.setBrush(look.body.darker(125));
        p.drawRect(QRectF(x0, bodyTop, carLen, bodyH * 0.1));
        p.setBrush(look.body.darker(150));
        p.drawRect(QRectF(x0, bodyBottom - bodyH * 0.08, carLen, bodyH * 0.08));
        p.setBrush(look.stripe);
        p.drawRect(QRectF(x0, bodyTop + bodyH * 0.66, carLen, bodyH * 0.12));
        p.setBrush(look.stripe.lighter(130));
        p.drawRect(QRectF(x0, bodyTop + bodyH * 0.8, carLen, bodyH * 0.04));
        p.restore();

        // Cab windows at the driving ends.
        const double noseLen = look.streamlined ? bodyH * 1.6 : bodyH * 0.12;
        const double winTop = bodyTop + bodyH * 0.22;
        const double winH = bodyH * 0.3;
        p.setBrush(look.window.darker(130));
        if (noseLeft)
            p.drawRect(QRectF(x0 + noseLen * 0.55, winTop, bodyH * 0.35, winH * 0.8));
        if (noseRight)
            p.drawRect(QRectF(x0 + carLen - noseLen * 0.55 - bodyH * 0.35, winTop, bodyH * 0.35,
                              winH * 0.8));

        // Doors spread evenly over the part of the car between the cab ends.
        const double usableLeft = x0 + (noseLeft ? noseLen + bodyH * 0.2 : bodyH * 0.3);
        const double usableRight = x0 + carLen - (noseRight ? noseLen + bodyH * 0.2 : bodyH * 0.3);
        const double usable = usableRight - usableLeft;
        const int doors = look.doorsPerCar;
        const double doorW = std::max(3.0, bodyH * 0.32);
        const double doorTop = bodyTop + bodyH * 0.16;
        const double doorH = bodyBottom - doorTop - bodyH * 0.04;
        // previousEdge follows the right edge of the last door, so each run of side windows fills
        // the wall up to the next door.
        double previousEdge = usableLeft;
        for (int d = 0; d < doors; ++d) {
            // Door centres fall at (d + 0.5) / doors of the usable length: with 3 doors, at 1/6,
            // 1/2 and 5/6. With 0 doors the loop is skipped and one window run fills the whole
            // usable wall.
            const double centre = usableLeft + usable * (d + 0.5) / doors;
            const QRectF door(centre - doorW / 2, doorTop, doorW, doorH);
            sideWindows(p, previousEdge, door.left(), winTop, winH, bodyH, look.window);
            previousEdge = door.right();
            if (doorsOpen) {
                p.setBrush(QColor(250, 236, 170)); // lit inside of the car
                p.drawRect(door);
                p.setBrush(QColor(120, 110, 90));
                p.drawRect(QRectF(door.left() + doorW * 0.3, doorTop + doorH * 0.55, doorW * 0.2,
                                  doorH * 0.45)); // a standing passenger's legs
                p.setBrush(look.body.darker(115));
                // The slid-back leaves are drawn beside the doorway, over the side windows already
                // painted there.
                p.drawRect(QRectF(door.left() - doorW * 0.45, doorTop, doorW * 0.45, doorH));
                p.drawRect(QRectF(door.right(), doorTop, doorW * 0.45, doorH));
            } else {
                p.setBrush(look.body.darker(112));
                p.drawRect(door);
                p.setBrush(QColor(30, 30, 30));
                p.drawRect(QRectF(door.center().x() - 0.5, doorTop, 1.0, doorH));
                p.setBrush(look.window);
                p.drawRect(QRectF(door.left() + doorW * 0.15, winTop, doorW * 0.7, winH * 0.9));
            }
        }
        // This fills the wall after the last door.
        sideWindows(p, previousEdge, usableRight, winTop, winH, bodyH, look.window);

        // Head and tail lights at the driving ends.
        p.setBrush(QColor(255, 250, 200));
        if (noseLeft)
            p.drawEllipse(QPointF(x0 + bodyH * 0.12, bodyTop + bodyH * 0.7), bodyH * 0.05,
                          bodyH * 0.05);
        if (noseRight)
            p.drawEllipse(QPointF(x0 + carLen - bodyH * 0.12, bodyTop + bodyH * 0.7), bodyH * 0.05,
                          bodyH * 0.05);
    }
    p.restore();
}
