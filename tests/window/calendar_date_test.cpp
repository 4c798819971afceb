/*
 * Drives Quorral2 against the fake clock in WindowFixture to check the weekday box Text5_3 and the
 * date box Text5_4 across changes of calendar date. Each case loads A.CSV two seconds before
 * midnight and shortens the tick timer. It confirms that a tick on the same date leaves the date
 * box alone, then sets the clock past midnight and waits for the tick that shows the new date.
 */
#include "tests/support/event_loop.h"
#include "tests/support/window_fixture.h"
#include "window/quorral2.h"

#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

// Returns "(missing)" when no box has that object name, so a renamed box fails the comparison
// instead of dereferencing null.
QString boxText(const Quorral2& window, const char* name) {
    const auto* box = window.findChild<QLineEdit*>(name);
    return box ? box->text() : QString("(missing)");
}

// The clock tick shows the weekday and date of a new calendar date as the start-up does, the
// calendar's and not the service day's: the clock counts hour 24 under the new date. Ticks on
// the date shown leave both boxes alone.
TEST(CalendarDate, TheClockTickShowsANewCalendarDate) {
    struct Case {
        const char* name;
        ClockReading before;
        ClockReading after;
        const char* weekdayBefore;
        const char* dateBefore;
        const char* weekdayAfter;
        const char* dateAfter;
    };
    const Case cases[] = {
        {"midnight", clockAt(2026, 12, 14, 2, 23, 59, 58), clockAt(2026, 12, 15, 3, 0, 0, 14),
         "月曜日", "2026年12月14日", "火曜日", "2026年12月15日"},
        {"end of a leap February", clockAt(2024, 2, 29, 5, 23, 59, 58),
         clockAt(2024, 3, 1, 6, 0, 0, 0), "木曜日", "2024年2月29日", "金曜日", "2024年3月1日"},
        {"end of the year", clockAt(2026, 12, 31, 5, 23, 59, 58), clockAt(2027, 1, 1, 6, 0, 30, 0),
         "木曜日", "2026年12月31日", "金曜日", "2027年1月1日"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WindowFixture fx;
        fx.clock.set(c.before);
        Quorral2 window(fx.services(), [] {});
        window.loadStation("A.CSV");
        window.tmcTimer().setInterval(2);
        const StationModel& model = window.station().model();
        EXPECT_EQ(boxText(window, "Text5_3"), c.weekdayBefore);
        EXPECT_EQ(boxText(window, "Text5_4"), c.dateBefore);

        auto* date = window.findChild<QLineEdit*>("Text5_4");
        // Overwriting the box with "-" makes any rewrite visible. The tick one second later stays
        // on the same date and must leave the box as it is.
        date->setText("-");
        fx.clock.advanceSeconds(1);
        ASSERT_TRUE(eventsUntil([&] { return model.nowSecond == c.before.second + 1; }));
        processEventsFor(20);
        EXPECT_EQ(date->text(), "-");
        EXPECT_EQ(model.weekdayNumber, c.before.weekday);

        fx.clock.set(c.after);
        // Hour 24 is the service hour that 0:00 of the new date maps to, so this waits for the
        // first tick under the new date.
        ASSERT_TRUE(eventsUntil([&] { return model.nowHour == 24; }));
        EXPECT_EQ(boxText(window, "Text5_3"), c.weekdayAfter);
        EXPECT_EQ(boxText(window, "Text5_4"), c.dateAfter);
        EXPECT_EQ(model.weekdayNumber, c.after.weekday);
    }
}

} // namespace
