#include "boards/board_layout.h"

#include "platform/twips.h"

#include <algorithm>

namespace {

constexpr int kSurfaceWidth = 28900;
constexpr int kSurfaceHeight = 8400;
constexpr int kViewportTop = 1560;
constexpr int kViewportHeight = 5250;
constexpr int kStripWidth = 452;
constexpr int kRowPitch = 375;
constexpr int kColumnPitch = 950;
constexpr int kCellHeight = 315;
constexpr int kLabelWidth = 375;
constexpr int kLabelHeight = 330;
constexpr int kStripLineRight = 380;

// The y of the lines below hour rows 1..21 (twips); 0 where a strip has no grey line.
constexpr int kBoardGrey[2][21] = {
    {350,  720,  1090, 1470, 1850, 2220, 2600, 2970, 3340, 3720, 4100,
     4470, 4840, 5220, 5600, 5970, 6340, 6720, 7090, 7470, 7850},
    {350,  720,  1090, 1470, 1850, 2220, 2600, 2970, 3340, 3720, 4100,
     4470, 4840, 5220, 5600, 5970, 6360, 6720, 7090, 7470, 7850},
};
constexpr int kBoardBlack[2][21] = {
    {360,  730,  1110, 1480, 1860, 2240, 2610, 2980, 3360, 3730, 4110,
     4480, 4860, 5230, 5610, 5980, 6360, 6730, 7110, 7480, 7860},
    {360,  730,  1110, 1480, 1860, 2240, 2610, 2980, 3360, 3730, 4110,
     4480, 4860, 5230, 5610, 5980, 6370, 6730, 7110, 7480, 7860},
};
constexpr int kStripGrey[2][21] = {
    {345,  0,    1095, 1470, 1845, 2220, 2595, 0,    3345, 0,   4095,
     4470, 4845, 0,    5595, 5970, 6345, 6720, 7100, 7470, 7850},
    {345,  0,    1095, 1470, 1845, 2220, 2595, 0, 3345, 0,   4095,
     4470, 4845, 0,    5595, 5970, 6345, 6720, 0, 7470, 7850},
};
constexpr int kStripBlack[21] = {360,  735,  1110, 1480, 1860, 2240, 2610, 2985, 3360, 3735, 4110,
                                 4480, 4860, 5240, 5610, 5990, 6360, 6735, 7110, 7485, 7860};

// A line's pen is centred on its twips position, the extra pixel of an even width before it.
int penStart(int twips, int width) {
    return twipsToPixels(twips) - width / 2;
}

// The separator below hour row `row`, `width` pixels high at y twips. The boxes of the next row
// start on a whole pixel; a line that would reach into them (the right board's black line under
// row 17, at 6370 twips where row 18 starts at 6375) ends on the pixel above instead.
QRect rowLine(int row, int y, int width, int right) {
    const int nextRowTop = twipsToPixels(kRowPitch * row);
    return QRect(0, std::min(penStart(y, width), nextRowTop - width), twipsToPixels(right), width);
}

void addRowLines(std::vector<LineFigure>& lines, const int* grey, const int* black, int right) {
    for (int row = 1; row < kRows; ++row) {
        if (grey[row - 1] != 0)
            lines.push_back({rowLine(row, grey[row - 1], 2, right), kActiveBorder});
        lines.push_back({rowLine(row, black[row - 1], 1, right), kWindowText});
    }
}

} // namespace

TwipsRect boardViewportPlace(int timetable) {
    return {timetable == 1 ? 1200 : 8640, kViewportTop, 6075, kViewportHeight};
}

FrameLayout boardViewportLayout(int timetable) {
    return {toPixels(boardViewportPlace(timetable)), Border::Sunken, kButtonFace};
}

FrameLayout boardSurfaceLayout(int) {
    return {toPixels({0, 0, kSurfaceWidth, kSurfaceHeight}), Border::Sunken, kWhite};
}

FrameLayout stripViewportLayout(int timetable) {
    return {toPixels({timetable == 1 ? 720 : 8160, kViewportTop, kStripWidth, kViewportHeight}),
            Border::Flat, kNormalCellColour};
}

FrameLayout stripSurfaceLayout(int timetable) {
    return {toPixels({0, 0, kStripWidth, timetable == 1 ? 8235 : 8250}), Border::Sunken,
            kButtonFace};
}

TwipsRect cellPlace(const CellId& cell) {
    const int top = kRowPitch * (cell.row - 1);
    const int pitch = kColumnPitch * cell.index;
    if (cell.kind == CellKind::Mark)
        return {200 + pitch, top, 400, kCellHeight};
    // The left board's minute cells are a little wider from hour row 8 down.
    const int width = cell.timetable == 1 && cell.row >= 8 ? 375 : 360;
    return {600 + pitch, top, width, kCellHeight};
}

QRect cellRect(const CellId& cell) {
    return toPixels(cellPlace(cell));
}

QRect hourLabelRect(int row) {
    return toPixels({0, kRowPitch * (row - 1), kLabelWidth, kLabelHeight});
}

std::vector<LineFigure> boardLines(int timetable) {
    std::vector<LineFigure> lines;
    addRowLines(lines, kBoardGrey[timetable - 1], kBoardBlack[timetable - 1], kSurfaceWidth);
    return lines;
}

std::vector<LineFigure> stripLines(int timetable) {
    // The strip line runs first, behind the row lines and the labels; its pen, centred on x 360,
    // stays within the labels, which end at 375.
    std::vector<LineFigure> lines{
        {QRect(penStart(360, 2), 0, 2, twipsToPixels(7820)), kActiveBorder}};
    addRowLines(lines, kStripGrey[timetable - 1], kStripBlack, kStripLineRight);
    return lines;
}

QRect scrollBarRect(ScrollBarId bar) {
    switch (bar) {
    case ScrollBarId::HScroll1:
        return toPixels({1200, 6870, 1215, 255});
    case ScrollBarId::HScroll2:
        return toPixels({13500, 6870, 1215, 255});
    case ScrollBarId::VScroll1:
        return toPixels({360, 5595, 255, 1215});
    case ScrollBarId::VScroll2:
        return toPixels({7800, 5595, 255, 1215});
    }
    return {};
}
