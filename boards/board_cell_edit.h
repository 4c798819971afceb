#pragma once

#include <QColor>
#include <QLineEdit>

#include <cstdint>
#include <string>

// A cell or hour label: a flat one-line text box framed by a one-pixel line, on a back colour
// of its own. No tab stop; the user can click into it and type, and nothing can be dropped on it.
//
// A start writes thousands of boxes, and a line edit's own text is slow to set; so the box
// paints the text it shows itself and hands it to the line edit only when the user starts
// editing. What it shows is shownText(), not text().
class BoardCellEdit : public QLineEdit {
public:
    BoardCellEdit(QWidget* parent, const QRect& rect, const QFont& font, Qt::Alignment alignment);

    // Show a text, a stored colour (0x00BBGGRR or a system colour); each repaints this box
    // alone, and only when what it shows differs.
    void showText(const std::string& text);
    void showColour(std::uint32_t colour);
    const QString& shownText() const { return shown_; }
    const QColor& backColour() const { return backColour_; }

protected:
    void focusInEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QString shown_;
    std::string shownUtf8_;
    std::uint32_t colour_ = 0xFFFFFFFF; // no stored colour has this value
    QColor backColour_;
};
