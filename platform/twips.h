#pragma once

#include <QRect>
#include <cmath>

// Every window is laid out in twips, 15 to a pixel, and converted to pixels here and nowhere
// else.
inline constexpr int twipsPerPixel = 15;

// A position, in the nearest pixel.
inline int twipsToPixels(int twips) {
    return static_cast<int>(std::lround(static_cast<double>(twips) / twipsPerPixel));
}

// A control's place and size in twips: left, top, width, height.
struct TwipsRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// The edges are converted, not the size: boxes that touch in twips touch in pixels. A board's
// mark and minute cells meet at 1550 twips, 103.3 pixels; a size rounded on its own would make
// the 400-twip mark cell reach into its minute cell.
inline QRect toPixels(const TwipsRect& r) {
    const int x = twipsToPixels(r.left);
    const int y = twipsToPixels(r.top);
    return QRect(x, y, twipsToPixels(r.left + r.width) - x, twipsToPixels(r.top + r.height) - y);
}
