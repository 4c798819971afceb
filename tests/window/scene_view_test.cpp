#include "window/scene_view.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

// A frame whose pixels say where they are: red = x, green = y, blue = 0x80.
Surface numberedFrame(int w, int h) {
    Surface s(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            s.at(x, y) = 0x00800000u | std::uint32_t(y) << 8 | std::uint32_t(x);
    return s;
}

TEST(SceneView, ShowsTheFrameFromItsCornerAsFarAsItsInnerAreaReaches) {
    struct Case {
        int frameW, frameH;
    };
    for (const Case c : {Case{40, 30}, Case{12, 6}}) {
        SceneView view;
        view.resize(24, 14);
        const QRect inner = view.contentsRect();
        ASSERT_LT(inner.width(), 24); // a border around the inner area
        view.showFrame(numberedFrame(c.frameW, c.frameH));
        const QImage shown = view.grab().toImage();
        for (int y = 0; y < inner.height(); ++y) {
            for (int x = 0; x < inner.width(); ++x) {
                const QRgb p = shown.pixel(inner.left() + x, inner.top() + y);
                if (x < c.frameW && y < c.frameH)
                    EXPECT_EQ(p & 0xFFFFFF, qRgb(x, y, 0x80) & 0xFFFFFF)
                        << c.frameW << "x" << c.frameH << " at " << x << "," << y;
                else
                    EXPECT_NE(qBlue(p), 0x80) << "nothing drawn beyond the frame " << x << "," << y;
            }
        }
    }
}

TEST(SceneView, ANewFrameReplacesTheLast) {
    SceneView view;
    view.resize(20, 10);
    view.showFrame(Surface(30, 20, 0x000000FF));
    view.showFrame(Surface(30, 20, 0x00FF0000));
    const QPoint p = view.contentsRect().topLeft() + QPoint(3, 2);
    EXPECT_EQ(view.grab().toImage().pixel(p) & 0xFFFFFF, 0x0000FFu);
}

} // namespace
