#include "core/clock_face.h"
#include "window/analog_clock.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <gtest/gtest.h>

namespace {

bool green(const QImage& image, int x, int y) {
    const QColor c = image.pixelColor(x, y);
    return c.green() > 150 && c.red() < 100 && c.blue() < 100;
}

// The hands are drawn in twips of the dial, 15 to a pixel, from the centre (700, 650).
TEST(AnalogClock, DrawsTheHandsWhereTheyPoint) {
    struct Case {
        const char* name;
        int hour, minute, second;
        QPoint onHand, offHand;
    };
    const Case cases[] = {
        // 15:00:00: the hour hand 280 twips (18.7 px) to the right, the others straight up.
        {"hour hand right", 15, 0, 0, {46 + 17, 43}, {46 - 17, 43}},
        {"minute hand up", 15, 0, 0, {46, 43 - 20}, {46, 43 + 20}},
        // 09:15:45: minute hand right 350 twips (23 px), second hand left.
        {"second hand left", 9, 15, 45, {46 - 22, 43}, {46, 43 + 15}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AnalogClock clock(nullptr);
        clock.resize(95, 93);
        EXPECT_EQ(clock.toolTip(), "時計です");
        const QImage bare = clock.grab().toImage();
        EXPECT_FALSE(green(bare, c.onHand.x(), c.onHand.y()));
        clock.showHands(clockHands(c.hour, c.minute, c.second));
        const QImage drawn = clock.grab().toImage();
        EXPECT_TRUE(green(drawn, c.onHand.x(), c.onHand.y()));
        EXPECT_FALSE(green(drawn, c.offHand.x(), c.offHand.y()));
    }
}

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

TEST(AnalogClock, DrawsAgainOnlyWhenAHandMoves) {
    AnalogClock clock(nullptr);
    clock.resize(95, 93);
    clock.show();
    QApplication::processEvents();
    PaintCounter counter;
    clock.installEventFilter(&counter);

    clock.showHands(clockHands(10, 20, 30));
    EXPECT_EQ(counter.paints, 1);
    clock.showHands(clockHands(10, 20, 30)); // the next tick within the same second
    clock.showHands(clockHands(10, 20, 30));
    EXPECT_EQ(counter.paints, 1);
    clock.showHands(clockHands(10, 20, 31));
    EXPECT_EQ(counter.paints, 2);
}

} // namespace
