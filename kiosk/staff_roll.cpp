/*
 * Shows the credits in a dialog. The constructor places the credits picture at firstRollTop and
 * starts a 10-ms timer. Each tick moves the picture to nextRollTop of the last top, so the speed
 * depends on ticks, not elapsed time. The timer is the dialog's child and is destroyed with it, so
 * each new StaffRoll starts again from the top.
 */
#include "kiosk/staff_roll.h"

#include "kiosk/roll_top.h"
#include "platform/twips.h"

#include <QKeyEvent>
#include <QLabel>
#include <QTimer>

namespace {
constexpr int clientWidth = 9750; // twips
constexpr int clientHeight = 5760;
constexpr int pictureLeft = 360;
} // namespace

StaffRoll::StaffRoll() : QDialog(nullptr), rollTop_(firstRollTop) {
    setWindowTitle(QStringLiteral("製作協力"));
    setFixedSize(twipsToPixels(clientWidth), twipsToPixels(clientHeight));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::black);
    setPalette(palette);
    setAutoFillBackground(true);

    picture_ = new QLabel(this);
    picture_->setObjectName("Picture1");
    picture_->move(twipsToPixels(pictureLeft), twipsToPixels(rollTop_));
    picture_->setPixmap(QPixmap(QStringLiteral(":/resources/credits.bmp")));
    // Fits the label to the pixmap so the whole credits picture is shown.
    picture_->adjustSize();

    timer_ = new QTimer(this);
    timer_->setObjectName("Timer1");
    timer_->setInterval(10);
    connect(timer_, &QTimer::timeout, this, &StaffRoll::tick);
    timer_->start();
    // An immediate tick means the picture is first shown at 4790 twips, not 4800.
    tick();
}

void StaffRoll::tick() {
    rollTop_ = nextRollTop(rollTop_);
    picture_->move(picture_->x(), twipsToPixels(rollTop_));
}

void StaffRoll::keyPressEvent(QKeyEvent* event) {
    // The close box is the only way out: Escape does not close the roll.
    if (event->key() == Qt::Key_Escape)
        event->ignore();
    else
        QDialog::keyPressEvent(event);
}
