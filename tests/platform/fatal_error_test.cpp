#include "platform/fatal_error.h"
#include "tests/support/event_loop.h"
#include "tests/support/kiosk_fixture.h"

#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <stdexcept>
#include <string>

namespace {

// Whatever a step of a window throws ends the program with a message that says what it was.
TEST(FatalError, AnyExceptionOfAStepEndsTheProgramWithItsMessage) {
    const struct {
        const char* name;
        std::function<void()> step;
        std::string says;
    } cases[] = {
        {"a failure", [] { throw Failure("x.bmp: too large"); }, "x.bmp: too large"},
        {"an allocation", [] { throw std::bad_alloc(); }, "out of memory"},
        {"a standard exception", [] { throw std::length_error("basic_string::_M_create"); },
         "unexpected error: basic_string::_M_create"},
        {"anything else", [] { throw 7; }, "unexpected error of an unknown kind"},
    };
    CatchProgramEnd catchEnd;
    for (const auto& c : cases) {
        try {
            endOnFailure(c.step);
            ADD_FAILURE() << c.name << ": the program went on";
        } catch (const ProgramEnded& end) {
            EXPECT_EQ(end.what(), c.says) << c.name;
        }
    }
}

// An exception that leaves an event handler of Qt and that nothing catches ends the program
// with its message and a non-zero status instead of aborting it.
TEST(FatalError, AnExceptionNothingCatchesEndsTheProgramWithItsMessage) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            endUncaughtExceptionsWithTheirMessage();
            QTimer::singleShot(0, [] { throw std::bad_alloc(); });
            // The death test's statement catches what leaves it; a frame that lets no
            // exception out stands for the program's main(), which catches nothing.
            []() noexcept { processEventsFor(1000); }();
        },
        testing::ExitedWithCode(1), "quorral2: out of memory");
}

} // namespace
