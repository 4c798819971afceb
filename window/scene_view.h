#pragma once

#include "platform/surface.h"

#include <QFrame>
#include <QImage>

// The scene view Picture6: a sunken frame whose inner area shows the last frame composed.
// It keeps no picture of its own beyond that frame; of the frame only the part as large as
// the inner area is shown, from its top-left corner.
class SceneView : public QFrame {
    Q_OBJECT
public:
    explicit SceneView(QWidget* parent = nullptr);

    // Copies the visible part of the frame (0x00BBGGRR pixels) and repaints it when it
    // differs from the frame shown.
    void showFrame(const Surface& frame);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    static bool sameRows(const QImage& a, const QImage& b);

    QImage source_; // the visible part of the last frame, as composed
    QImage shown_;  // the same, ready to paint
};
