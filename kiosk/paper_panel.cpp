/*
 * The palette fills the back colour, and paintEvent draws the paper texture once at the origin;
 * beyond the texture's size, the back colour shows.
 */
#include "kiosk/paper_panel.h"

#include <QPainter>

PaperPanel::PaperPanel(const QColor& back, QWidget* parent) : QWidget(parent) {
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, back);
    setPalette(palette);
    setAutoFillBackground(true);
}

void PaperPanel::paintEvent(QPaintEvent*) {
    // Loaded on the first paint and shared by every panel after that.
    static const QPixmap paper(QStringLiteral(":/resources/paper.bmp"));
    QPainter(this).drawPixmap(0, 0, paper);
}
