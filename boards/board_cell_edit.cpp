#include "boards/board_cell_edit.h"

#include "boards/board_layout.h"
#include "platform/system_colour.h"

#include <QPainter>

#include <limits>

namespace {

// The room a line edit leaves between its edge and its text.
constexpr int kTextMargin = 2;

} // namespace

BoardCellEdit::BoardCellEdit(QWidget* parent, const QRect& rect, const QFont& font,
                             Qt::Alignment alignment)
    : QLineEdit(parent) {
    setGeometry(rect);
    setFont(font);
    setAlignment(alignment);
    setFrame(false);
    setFocusPolicy(Qt::ClickFocus);
    // Typing is the only way to change a box. A drop would go into the line edit's own text,
    // which holds what the box shows only while it has the focus, and replace all of it.
    setAcceptDrops(false);
    setMaxLength(std::numeric_limits<int>::max());
    // The box paints its own back colour; the line edit's panel stays see-through.
    QPalette see = palette();
    see.setColor(QPalette::Base, Qt::transparent);
    setPalette(see);
    connect(this, &QLineEdit::textEdited, this, [this](const QString& text) {
        shown_ = text;
        shownUtf8_ = text.toStdString();
    });
}

void BoardCellEdit::showText(const std::string& text) {
    if (text == shownUtf8_)
        return;
    shownUtf8_ = text;
    shown_ = QString::fromStdString(text);
    if (hasFocus())
        setText(shown_);
    else
        update();
}

void BoardCellEdit::showColour(std::uint32_t colour) {
    if (colour == colour_)
        return;
    colour_ = colour;
    backColour_ = resolveColour(colour);
    update();
}

void BoardCellEdit::focusInEvent(QFocusEvent* event) {
    if (text() != shown_)
        setText(shown_);
    QLineEdit::focusInEvent(event);
}

void BoardCellEdit::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(rect(), backColour_);
    painter.setPen(resolveColour(kWindowFrame));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    if (!hasFocus()) {
        const QRect room = rect().adjusted(kTextMargin, 0, -kTextMargin, 0);
        // Like the line edit with its caret at the end, a text too long for the box shows
        // its end.
        Qt::Alignment align = alignment();
        if (fontMetrics().horizontalAdvance(shown_) > room.width())
            align = (align & ~Qt::AlignHorizontal_Mask) | Qt::AlignRight;
        painter.setPen(palette().color(QPalette::Text));
        painter.drawText(room, int(align), shown_);
        return;
    }
    painter.end();
    QLineEdit::paintEvent(event);
}
