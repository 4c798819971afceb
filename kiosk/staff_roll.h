#pragma once

#include <QDialog>

class QLabel;
class QTimer;

// The staff roll: the credits picture moving up over black without end, 10 twips every 10-ms
// tick. It is closed only by its close box; every opening starts afresh.
class StaffRoll : public QDialog {
public:
    StaffRoll();

    int rollTop() const { return rollTop_; } // twips
    void tick();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QLabel* picture_;
    QTimer* timer_;
    int rollTop_;
};
