#pragma once

#include <QColor>
#include <QLineEdit>

// A cell or hour label: a flat one-line text box framed by a one-pixel line, on a back colour
// of its own. No tab stop; the user can click into it and type.
class BoardCellEdit : public QLineEdit {
public:
    BoardCellEdit(QWidget* parent, const QRect& rect, const QFont& font, Qt::Alignment alignment);

    // Repaints this box alone, and only when the colour differs.
    void setBackColour(const QColor& colour);
    const QColor& backColour() const { return backColour_; }
    // Shows a text without disturbing the caret when the box already shows it.
    void showText(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor backColour_;
};
