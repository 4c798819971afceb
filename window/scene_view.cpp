#include "window/scene_view.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cstring>

SceneView::SceneView(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
}

void SceneView::showFrame(const Surface& frame, const std::vector<PixelRect>& changed) {
    if (changed.empty())
        return; // what is shown is still right, and most passes change nothing
    const QRect inner = contentsRect();
    const int w = std::max(0, std::min(frame.width, inner.width()));
    const int h = std::max(0, std::min(frame.height, inner.height()));
    if (w == 0 || h == 0) {
        if (!shown_.isNull()) {
            shown_ = QImage();
            update(inner);
        }
        return;
    }
    if (shown_.size() != QSize(w, h)) {
        shown_ = QImage(w, h, QImage::Format_RGB32);
        take(frame, {0, 0, w, h});
        update(inner);
        return;
    }
    for (const PixelRect& area : changed) {
        const PixelRect seen = intersection(area, {0, 0, w, h});
        if (seen.empty())
            continue;
        take(frame, seen);
        update(QRect(seen.left, seen.top, seen.right - seen.left, seen.bottom - seen.top)
                   .translated(inner.topLeft()));
    }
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
}
