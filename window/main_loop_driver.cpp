#include "window/main_loop_driver.h"

#include <QApplication>

MainLoopDriver::MainLoopDriver(const TickCounter& ticks, std::function<void()> pass,
                               QObject* parent)
    : QObject(parent), ticks_(ticks), pass_(std::move(pass)) {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &MainLoopDriver::onTimer);
}

void MainLoopDriver::start() {
    pacer_.start(ticks_.ticks());
    running_ = true;
    // Made here rather than from the event loop, the first pass takes the clock values that
    // the start-up sequence left, even when a clock tick fell due while the sequence ran.
    onTimer();
}

void MainLoopDriver::stop() {
    running_ = false;
    timer_.stop();
}

void MainLoopDriver::onTimer() {
    // A modal kiosk chooser or the staff roll holds the loop in its yield.
    if (QApplication::activeModalWidget() != nullptr) {
        timer_.start(int(PassPacer::kPeriod));
        return;
    }
    if (pacer_.takeDue(ticks_.ticks())) {
        ++passes_;
        pass_();
    }
    if (running_)
        arm();
}

void MainLoopDriver::arm() {
    const std::uint32_t wait = pacer_.wait(ticks_.ticks());
    timer_.start(int(wait > PassPacer::kPeriod ? PassPacer::kPeriod : wait));
}
