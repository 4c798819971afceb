/*
 * Tests the staff roll in two layers: nextRollTop, which gives the picture's next top edge in
 * twips, and the StaffRoll dialog, which shows that edge on a Picture1 label and advances it with
 * tick(). The window tests also check that Escape leaves the dialog open and that each opening
 * starts the roll again from 4790.
 */
#include "kiosk/kiosk_menu.h"
#include "kiosk/roll_top.h"
#include "kiosk/staff_roll.h"
#include "tests/support/kiosk_fixture.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <gtest/gtest.h>

namespace {

TEST(RollTop, MovesTenTwipsATickAndWrapsBelowMinus21000) {
    struct Case {
        int from;
        int to;
    };
    for (const Case& c : {Case{4800, 4790}, Case{7000, 6990}, Case{-20990, -21000},
                          Case{-21000, 7000}, Case{-20995, 7000}, Case{10, 0}, Case{0, -10}})
        EXPECT_EQ(nextRollTop(c.from), c.to) << "from " << c.from;
}

// One tick from firstRollTop gives 4790, and tick k gives 4790 - 10k, so tick 2579 reaches -21000
// and tick 2580 wraps to 7000; 7000 down to -21000 is 2800 steps, and with the wrap one cycle
// takes 2801 ticks.
TEST(RollTop, RunsFrom4790DownToMinus21000ThenAgainFrom7000) {
    std::vector<int> tops;
    int top = firstRollTop;
    for (int tick = 0; tick < 2580 + 2801 + 1; ++tick)
        tops.push_back(top = nextRollTop(top));

    EXPECT_EQ(tops.front(), 4790);
    EXPECT_EQ(tops[2579], -21000) << "4790 to -21000 in steps of 10";
    EXPECT_EQ(tops[2580], 7000);
    EXPECT_EQ(tops[2580 + 2801], 7000) << "one full cycle is 2801 ticks";
    for (std::size_t i = 1; i < tops.size(); ++i) {
        if (tops[i] != 7000) {
            ASSERT_EQ(tops[i], tops[i - 1] - 10) << "tick " << i;
        }
    }
}

int pictureTop(const StaffRoll& roll) {
    return roll.findChild<QLabel*>("Picture1")->y();
}

TEST(StaffRollWindow, FirstShowsThePictureAt4790AndMovesItEveryTick) {
    StaffRoll roll;
    EXPECT_EQ(roll.rollTop(), 4790);
    EXPECT_EQ(pictureTop(roll), 319); // 4790 twips at 15 to a pixel
    EXPECT_EQ(roll.findChild<QLabel*>("Picture1")->x(), 24);
    for (int i = 0; i < 30; ++i)
        roll.tick();
    // 30 ticks of 10 twips bring the top to 4490, and 4490 / 15 = 299.33 shows as 299 pixels.
    EXPECT_EQ(roll.rollTop(), 4490);
    EXPECT_EQ(pictureTop(roll), 299);
}

TEST(StaffRollWindow, OnlyTheCloseBoxEndsItAndEachOpeningStartsAfresh) {
    for (int opening = 0; opening < 2; ++opening) {
        int rolledTo = 0;
        bool stayedAfterEscape = false;
        // The checks after openStaffRoll read what this callback recorded, so they rely on
        // openStaffRoll returning only once the dialog has closed.
        ModalDriver driver([&](QDialog& dialog) {
            auto& roll = static_cast<StaffRoll&>(dialog);
            EXPECT_EQ(roll.rollTop(), 4790) << "opening " << opening;
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(&roll, &escape);
            stayedAfterEscape = roll.isVisible();
            // Let the 10-ms timer move the roll before the close box ends it.
            QTimer::singleShot(60, &roll, [&] {
                rolledTo = roll.rollTop();
                roll.close();
            });
        });
        openStaffRoll();
        EXPECT_TRUE(stayedAfterEscape);
        EXPECT_LT(rolledTo, 4790);
    }
}

} // namespace
