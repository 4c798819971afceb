#pragma once

#include "platform/pixel_rect.h"
#include "platform/surface.h"

#include <QFrame>
#include <QImage>

#include <vector>

// The scene view Picture6: a sunken frame whose inner area shows the last frame composed.
// It keeps no picture of its own beyond that frame; of the frame only the part as large as
// the inner area is shown, from its top-left corner.
class SceneView : public QFrame {
    Q_OBJECT
public:
    explicit SceneView(QWidget* parent = nullptr);

    // Takes the areas `changed` of the frame as far as the inner area shows them, and repaints
    // them; the rest of what is shown stays. When anything changed in the first frame, or in a
    // frame of another size than the one shown, the frame is taken whole.
    void showFrame(const Surface& frame, const std::vector<PixelRect>& changed);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void take(const Surface& frame, const PixelRect& area);

    QImage shown_; // the visible part of the frame, ready to paint
};
