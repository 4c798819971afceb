#include "window/scene_view.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cstring>

SceneView::SceneView(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
    // The view paints every pixel of its own, so the window below it is not painted first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void SceneView::showFrame(const Surface& frame, const std::vector<PixelRect>& changed) {
    if (changed.empty())
        return; // what is shown is still right, and most passes change nothing
    const QRect inner = contentsRect();
    const int w = std::max(0, std::min(frame.width, inner.width()));
    const int h = std::max(0, std::min(frame.height, inner.height()));
    // Painted at once rather than from the event loop: the main loop calls this at most once
    // a frame of the screen, and what it shows is ready.
    if (w == 0 || h == 0) {
        if (!shown_.isNull()) {
            shown_ = QImage();
            repaint(inner);
        }
        return;
    }
    if (shown_.size() != QSize(w, h)) {
        shown_ = QImage(w, h, QImage::Format_RGB32);
        take(frame, {0, 0, w, h});
        repaint(inner);
        return;
    }
    QRegion shownAnew;
    for (const PixelRect& area : changed) {
        const PixelRect seen = intersection(area, {0, 0, w, h});
        if (seen.empty())
            continue;
        take(frame, seen);
        shownAnew += QRect(seen.left, seen.top, seen.right - seen.left, seen.bottom - seen.top)
                         .translated(inner.topLeft());
    }
    repaint(shownAnew);
}

void SceneView::take(const Surface& frame, const PixelRect& area) {
    // The frame's pixels are Format_RGB32 already.
    const std::size_t bytes = std::size_t(area.right - area.left) * sizeof(std::uint32_t);
    for (int y = area.top; y < area.bottom; ++y)
        std::memcpy(shown_.scanLine(y) + std::size_t(area.left) * sizeof(std::uint32_t),
                    &frame.pixels[std::size_t(y) * frame.width + area.left], bytes);
}

void SceneView::paintEvent(QPaintEvent* event) {
    const QRect inner = contentsRect();
    // A pass repaints only parts of the inner area, where the border has nothing to draw.
    if (!inner.contains(event->rect()))
        QFrame::paintEvent(event);
    QPainter painter(this);
    painter.drawImage(inner.topLeft(), shown_);
    // Where no frame reaches, the window's colour, as if the view were not opaque.
    const QRegion bare = QRegion(inner) - QRect(inner.topLeft(), shown_.size());
    for (const QRect& part : bare)
        painter.fillRect(part, palette().window());
}
