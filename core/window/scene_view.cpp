/*
 * A sunken framed widget that shows a frame's pixels, cropped to its contents rectangle, and
 * repaints them on request.
 */
#include "core/window/scene_view.h"

#include <QPainter>

#include <algorithm>
#include <bit>

// 0x00BBGGRR held little-endian lies in memory as the bytes R, G, B, 0: Qt's RGBX8888.
static_assert(std::endian::native == std::endian::little);

SceneView::SceneView(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
}

void SceneView::showFrame(const Surface& frame) {
    const QRect inner = contentsRect();
    const int w = std::min(frame.width, inner.width());
    const int h = std::min(frame.height, inner.height());
    if (w <= 0 || h <= 0) {
        shown_ = QImage();
    } else {
        // The view wraps the frame's pixels without copying, with its stride set to the full frame
        // row so that a cropped width still steps whole rows; the conversion makes the copy that
        // outlives the frame.
        const QImage view(reinterpret_cast<const uchar*>(frame.pixels.data()), w, h,
                          qsizetype(frame.width) * 4, QImage::Format_RGBX8888);
        shown_ = view.convertToFormat(QImage::Format_RGB32);
    }
    update(inner);
}

void SceneView::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.drawImage(contentsRect().topLeft(), shown_);
}
