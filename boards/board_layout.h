#pragma once

#include "boards/board_scroll.h"
#include "boards/cell_store.h"
#include "platform/twips.h"

#include <QRect>

#include <cstdint>
#include <vector>

// Where the board widgets stand on the main window's client area, laid out in twips.

enum class Border { None, Flat, Sunken };

// A solid line figure drawn on a surface, beneath the boxes on it.
struct LineFigure {
    QRect rect; // pixels, in the surface's client coordinates
    std::uint32_t colour;
};

// A picture box: its place in its container, border and background.
struct FrameLayout {
    QRect rect;
    Border border;
    std::uint32_t background;
};

inline constexpr std::uint32_t kButtonFace = 0x8000000F;
inline constexpr std::uint32_t kInactiveTitleBar = 0x80000003;
inline constexpr std::uint32_t kActiveBorder = 0x8000000A;
inline constexpr std::uint32_t kWindowText = 0x80000008;
inline constexpr std::uint32_t kWindowFrame = 0x80000006;

// Board t's viewport Picture3(t - 1) on the window, in twips.
TwipsRect boardViewportPlace(int timetable);

// Board i = timetable - 1: Picture3(i) on the window, Picture2(i) inside it, Picture5(i) on
// the window, Picture4(i) inside it; the surfaces at their origin.
FrameLayout boardViewportLayout(int timetable);
FrameLayout boardSurfaceLayout(int timetable);
FrameLayout stripViewportLayout(int timetable);
FrameLayout stripSurfaceLayout(int timetable);

// A cell on its board surface, in twips and in pixels; an hour label on its strip surface.
TwipsRect cellPlace(const CellId& cell);
QRect cellRect(const CellId& cell);
QRect hourLabelRect(int row);

// The row separators of a board surface and of an hour strip surface, and the strip line.
std::vector<LineFigure> boardLines(int timetable);
std::vector<LineFigure> stripLines(int timetable);

QRect scrollBarRect(ScrollBarId bar);
