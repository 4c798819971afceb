/*
 * Draws a picture box and insets its child area by the border width, so children are clipped
 * inside the border.
 */
#include "boards/picture_box.h"

#include "platform/system_colour.h"

#include <QPainter>
#include <qdrawutil.h>

namespace {

int borderWidth(Border border) {
    switch (border) {
    case Border::None:
        return 0;
    case Border::Flat:
        return 1;
    case Border::Sunken:
        return 2;
    }
    return 0;
}

} // namespace

PictureBox::PictureBox(QWidget* parent, const FrameLayout& layout, std::vector<LineFigure> lines)
    : QWidget(parent), border_(layout.border), background_(layout.background),
      lines_(std::move(lines)), client_(new QWidget(this)) {
    setGeometry(layout.rect);
    const int b = borderWidth(border_);
    // A 100 by 50 sunken box, for example, puts its client at (2, 2), 96 by 46.
    client_->setGeometry(rect().adjusted(b, b, -b, -b));
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), resolveColour(background_));
    const QPoint origin = client_->pos();
    // Line rectangles are in client coordinates, so they are shifted by the client's offset;
    // children paint after this, so the lines stay beneath them.
    for (const LineFigure& line : lines_)
        painter.fillRect(line.rect.translated(origin), resolveColour(line.colour));
    switch (border_) {
    case Border::None:
        break;
    case Border::Flat:
        painter.setPen(resolveColour(kWindowFrame));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
        break;
    case Border::Sunken:
        qDrawWinPanel(&painter, rect(), palette(), true);
        break;
    }
}
