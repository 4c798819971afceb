#pragma once

#include "core/clock_face.h"

#include <QPixmap>
#include <QWidget>

#include <optional>

// The analogue clock Picture57: the dial picture with the three hands drawn over it. Until
// the first clock tick it shows the bare dial.
class AnalogClock : public QWidget {
    Q_OBJECT
public:
    explicit AnalogClock(QWidget* parent);
    void showHands(const ClockHands& hands);
    const std::optional<ClockHands>& hands() const { return hands_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap dial_;
    std::optional<ClockHands> hands_;
};
