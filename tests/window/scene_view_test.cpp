/*
 * Checks how SceneView displays Surface frames: a frame is drawn from the inner area's corner and
 * clipped to that area, and every pixel of the widget is painted. A new frame replaces the last
 * one, and a frame of the same size takes only its listed changed areas. Frames from numberedFrame
 * let each shown pixel be checked against its own position.
 */
#include "window/scene_view.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

// A frame whose pixels say where they are: red = x, green = y, blue = 0x80.
Surface numberedFrame(int w, int h) {
    // Red holds x and green holds y, so the encoding fits frames up to 256 pixels on a side.
    Surface s(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            s.at(x, y) = toPixel(0x00800000u | std::uint32_t(y) << 8 | std::uint32_t(x));
    return s;
}

TEST(SceneView, ShowsTheFrameFromItsCornerAsFarAsItsInnerAreaReaches) {
    struct Case {
        int frameW, frameH;
    };
    // One frame is larger than the inner area and one is smaller, to check clipping in both
    // directions.
    for (const Case c : {Case{40, 30}, Case{12, 6}}) {
        SceneView view;
        view.resize(24, 14);
        const QRect inner = view.contentsRect();
        ASSERT_LT(inner.width(), 24); // a border around the inner area
        // A first frame is shown whole even though only a 1 x 1 changed area is listed.
        view.showFrame(numberedFrame(c.frameW, c.frameH), {{0, 0, 1, 1}});
        const QImage shown = view.grab().toImage();
        for (int y = 0; y < inner.height(); ++y) {
            for (int x = 0; x < inner.width(); ++x) {
                const QRgb p = shown.pixel(inner.left() + x, inner.top() + y);
                if (x < c.frameW && y < c.frameH)
                    EXPECT_EQ(p, qRgb(x, y, 0x80))
                        << c.frameW << "x" << c.frameH << " at " << x << "," << y;
                else
                    EXPECT_NE(qBlue(p), 0x80) << "nothing drawn beyond the frame " << x << "," << y;
            }
        }
    }
}

// The window below the view is not painted first: the view paints every pixel of its own, its
// border, its frame and the window's colour where no frame reaches.
TEST(SceneView, PaintsEveryPixelOfItsOwn) {
    const QRgb unpainted = qRgb(1, 2, 3);
    struct Case {
        const char* name;
        int frameW, frameH;
    };
    for (const Case c : {Case{"no frame yet", 0, 0}, Case{"a smaller frame", 12, 6},
                         Case{"a larger frame", 40, 30}}) {
        SceneView view;
        view.resize(24, 14);
        if (c.frameW > 0)
            view.showFrame(numberedFrame(c.frameW, c.frameH), {{0, 0, 1, 1}});
        QImage painted(view.size(), QImage::Format_RGB32);
        painted.fill(unpainted);
        // Rendering onto an image filled with the sentinel colour leaves that colour at any pixel
        // the view skips.
        view.render(&painted, {}, {}, QWidget::DrawChildren);
        for (int y = 0; y < painted.height(); ++y)
            for (int x = 0; x < painted.width(); ++x)
                EXPECT_NE(painted.pixel(x, y), unpainted) << c.name << " at " << x << "," << y;
    }
}

TEST(SceneView, ANewFrameReplacesTheLast) {
    SceneView view;
    view.resize(20, 10);
    view.showFrame(Surface(30, 20, toPixel(0x000000FF)), {{0, 0, 30, 20}});
    view.showFrame(Surface(30, 20, toPixel(0x00FF0000)), {{0, 0, 30, 20}});
    const QPoint p = view.contentsRect().topLeft() + QPoint(3, 2);
    EXPECT_EQ(view.grab().toImage().pixel(p), qRgb(0, 0, 0xFF));
}

TEST(SceneView, TakesOnlyTheChangedAreasOfAFrameOfTheSameSize) {
    SceneView view;
    view.resize(24, 14);
    const QRect inner = view.contentsRect();
    const Surface first = numberedFrame(40, 30);
    Surface second = first;
    for (std::uint32_t& p : second.pixels)
        p |= toPixel(0x00400000); // blue 0xC0 everywhere
    view.showFrame(first, {{0, 0, 40, 30}});
    // The areas read as left, top, right, bottom. The first covers x 2 .. 4 and y 1 .. 2, and the
    // second is clipped to x 0 .. 2 from y 8 down. The third lies past the 24-pixel-wide view and
    // shows nothing.
    view.showFrame(second, {{2, 1, 5, 3}, {-4, 8, 3, 99}, {30, 0, 40, 5}});
    // With no areas listed, the blank frame replaces nothing, so the second frame's changes stay
    // on screen.
    view.showFrame(Surface(40, 30), {}); // nothing changed
    const QImage shown = view.grab().toImage();
    for (int y = 0; y < inner.height(); ++y) {
        for (int x = 0; x < inner.width(); ++x) {
            const bool changed = (x >= 2 && x < 5 && y >= 1 && y < 3) || (x < 3 && y >= 8);
            EXPECT_EQ(qBlue(shown.pixel(inner.left() + x, inner.top() + y)), changed ? 0xC0 : 0x80)
                << x << "," << y;
        }
    }
}

} // namespace
