#pragma once

#include "core/tick_pacer.h"
#include "platform/tick_counter.h"

#include <QObject>
#include <QTimer>

#include <functional>

// Drives the main loop's passes from the Qt event loop: one pass every 10 ms of the tick
// counter, waiting for window events in between; returning to the event loop after a pass
// is its yield. No pass is made while a modal window of the program is open.
class MainLoopDriver : public QObject {
    Q_OBJECT
public:
    static constexpr std::uint32_t kPassesPerSecond = 100;
    static constexpr std::uint32_t kPassPeriod = 1000 / kPassesPerSecond; // ms

    // `enter` is the loop's entry: it runs right before the first pass, and again before the
    // first pass after a modal window held the loop. `pass` is one pass without its yield.
    MainLoopDriver(const TickCounter& ticks, std::function<void()> enter,
                   std::function<void()> pass, QObject* parent = nullptr);

    // Enters the loop and makes its first pass at once, before any pending window event.
    void start();
    // No further pass until the next start().
    void stop();
    bool running() const { return running_; }
    // How many passes this driver has made since it was created.
    long passesMade() const { return passes_; }

private:
    void onTimer();
    void arm();

    const TickCounter& ticks_;
    std::function<void()> enter_;
    std::function<void()> pass_;
    TickPacer pacer_{kPassesPerSecond};
    QTimer timer_;
    bool running_ = false;
    bool enterAtNextPass_ = false;
    long passes_ = 0;
};
