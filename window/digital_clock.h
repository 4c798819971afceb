#pragma once

#include <QLabel>
#include <QWidget>

// The digital clock Picture38: hour, minute and second as two digits each, with the two
// colons laid over the gaps. Empty until the first clock tick.
class DigitalClock : public QWidget {
    Q_OBJECT
public:
    explicit DigitalClock(QWidget* parent);
    void showTime(const QString& hour, const QString& minute, const QString& second);

private:
    QLabel* hour_;
    QLabel* minute_;
    QLabel* second_;
};
