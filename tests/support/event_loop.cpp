/*
 * Pumps the Qt event loop in small slices, either for a fixed time or until a condition holds or
 * three seconds pass.
 */
#include "tests/support/event_loop.h"

#include <QApplication>
#include <QElapsedTimer>

void processEventsFor(int ms) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
}

bool eventsUntil(const std::function<bool()>& done) {
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < 3000)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    // Asks `done` once more after the loop, so a condition met on the last pass still counts and a
    // timeout gives false.
    return done();
}
