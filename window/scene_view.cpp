#include "window/scene_view.h"

#include <QPainter>

#include <algorithm>
#include <bit>
#include <cstring>

// 0x00BBGGRR held little-endian lies in memory as the bytes R, G, B, 0: Qt's RGBX8888.
static_assert(std::endian::native == std::endian::little);

SceneView::SceneView(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
}

void SceneView::showFrame(const Surface& frame) {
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
    const QImage view(reinterpret_cast<const uchar*>(frame.pixels.data()), w, h,
                      qsizetype(frame.width) * 4, QImage::Format_RGBX8888);
    // Most passes compose the frame they composed before: a train stands or no train runs.
    // Such a frame is on screen already, so the window system is spared the repaint.
    if (view.size() == source_.size() && sameRows(view, source_))
        return;
    source_ = view.copy();
    shown_ = source_.convertToFormat(QImage::Format_RGB32);
    update(inner);
}

bool SceneView::sameRows(const QImage& a, const QImage& b) {
    const std::size_t rowBytes = std::size_t(a.width()) * 4;
    for (int y = 0; y < a.height(); ++y)
        if (std::memcmp(a.constScanLine(y), b.constScanLine(y), rowBytes) != 0)
            return false;
    return true;
}

void SceneView::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.drawImage(contentsRect().topLeft(), shown_);
}
