#include "window/main_loop_driver.h"

#include <QApplication>

MainLoopDriver::MainLoopDriver(const TickCounter& ticks, std::function<void()> enter,
                               std::function<void()> pass, QObject* parent)
    : QObject(parent), ticks_(ticks), enter_(std::move(enter)), pass_(std::move(pass)) {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &MainLoopDriver::onTimer);
}

void MainLoopDriver::start() {
    pacer_.start(ticks_.ticks());
    running_ = true;
    enterAtNextPass_ = true;
    // Made here rather than from the event loop, the first pass takes the clock values that
    // the start-up sequence left, even when a clock tick fell due while the sequence ran.
    onTimer();
}

void MainLoopDriver::stop() {
    running_ = false;
    timer_.stop();
}

void MainLoopDriver::onTimer() {
    // A modal kiosk chooser or the staff roll holds the loop in its yield. Once it closes,
    // the loop goes on as if entered afresh: catching up the gate's grid steps for the time
    // held could not bring back the seconds gone by, only run the imminent-train blink in a
    // burst.
    if (QApplication::activeModalWidget() != nullptr) {
        enterAtNextPass_ = true;
        timer_.start(int(kPassPeriod));
        return;
    }
    if (pacer_.takeDue(ticks_.ticks())) {
        if (enterAtNextPass_) {
            enterAtNextPass_ = false;
            enter_();
        }
        ++passes_;
        pass_();
    }
    if (running_)
        arm();
}

void MainLoopDriver::arm() {
    const std::uint32_t wait = pacer_.wait(ticks_.ticks());
    timer_.start(int(wait > kPassPeriod ? kPassPeriod : wait));
}
