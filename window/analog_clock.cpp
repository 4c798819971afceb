#include "window/analog_clock.h"

#include "platform/system_colour.h"
#include "platform/twips.h"

#include <QPainter>

AnalogClock::AnalogClock(QWidget* parent)
    : QWidget(parent), dial_(QStringLiteral(":/resources/clock_dial.bmp")) {
    setToolTip(QStringLiteral("時計です"));
}

void AnalogClock::showHands(const ClockHands& hands) {
    // The clock ticks every 300 ms and the hands move once a second: a tick that leaves them
    // where they are costs no drawing.
    if (hands_ == hands)
        return;
    hands_ = hands;
    repaint();
}

void AnalogClock::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!dial_.isNull())
        painter.drawPixmap(0, 0, dial_);
    if (!hands_)
        return;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(1.0 / twipsPerPixel, 1.0 / twipsPerPixel);
    painter.setPen(QPen(resolveColour(kHandColour), twipsPerPixel));
    const QPointF centre(kDialCentreX, kDialCentreY);
    for (const HandEnd& hand : hands_->hands)
        painter.drawLine(centre, centre + QPointF(hand.dx, hand.dy));
}
