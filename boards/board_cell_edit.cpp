#include "boards/board_cell_edit.h"

#include "boards/board_colours.h"
#include "boards/board_layout.h"

#include <QPainter>

#include <limits>

BoardCellEdit::BoardCellEdit(QWidget* parent, const QRect& rect, const QFont& font,
                             Qt::Alignment alignment)
    : QLineEdit(parent) {
    setGeometry(rect);
    setFont(font);
    setAlignment(alignment);
    setFrame(false);
    setFocusPolicy(Qt::ClickFocus);
    setMaxLength(std::numeric_limits<int>::max());
    // The box paints its own back colour; the line edit's panel stays see-through, so a change
    // of colour is a repaint and not a palette change.
    QPalette see = palette();
    see.setColor(QPalette::Base, Qt::transparent);
    setPalette(see);
}

void BoardCellEdit::setBackColour(const QColor& colour) {
    if (colour == backColour_)
        return;
    backColour_ = colour;
    update();
}

void BoardCellEdit::showText(const QString& text) {
    if (text != this->text())
        setText(text);
}

void BoardCellEdit::paintEvent(QPaintEvent* event) {
    {
        QPainter painter(this);
        painter.fillRect(rect(), backColour_);
        painter.setPen(boardColour(kWindowFrame));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    QLineEdit::paintEvent(event);
}
