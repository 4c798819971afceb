#include "platform/twips.h"

#include <gtest/gtest.h>

namespace {

// Two boxes that touch in twips, the second right of or below the first.
struct TouchingCase {
    TwipsRect first, second;
};

const TouchingCase kTouching[] = {
    // A rounded size would overlap: a mark cell and its minute cell; edges on 0.53 and
    // 2.47 pixels.
    {{1150, 0, 400, 315}, {1550, 0, 360, 315}},
    {{8, 0, 29, 5}, {37, 0, 8, 5}},
    // A rounded size would leave a gap: edges on 0.47 and 1.93 pixels, one box below the other.
    {{0, 7, 50, 22}, {0, 29, 50, 20}},
    // On whole pixels both agree: the last pair of a board.
    {{27750, 7875, 400, 315}, {28150, 7875, 375, 315}},
};

TEST(Twips, BoxesThatTouchInTwipsTouchInPixels) {
    for (const TouchingCase& c : kTouching) {
        SCOPED_TRACE(testing::Message() << "first at " << c.first.left << ", " << c.first.top);
        const QRect first = toPixels(c.first);
        const QRect second = toPixels(c.second);
        EXPECT_FALSE(first.intersects(second));
        const bool beside = c.first.top == c.second.top;
        EXPECT_EQ(beside ? first.right() + 1 : first.bottom() + 1,
                  beside ? second.left() : second.top());
    }
}

} // namespace
