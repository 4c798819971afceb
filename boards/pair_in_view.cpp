#include "boards/pair_in_view.h"

#include "boards/board_layout.h"

#include <algorithm>

namespace {

// The pair's two cells on the board surface, from the mark cell's left and top edges to the
// minute cell's right and bottom edges.
TwipsRect pairPlace(int timetable, SlotPlace pair) {
    const CellPair cells = cellPair(timetable, pair.row, pair.column);
    const TwipsRect mark = cellPlace(cells.mark);
    const TwipsRect minute = cellPlace(cells.minute);
    return {mark.left, mark.top, minute.left + minute.width - mark.left,
            std::max(mark.height, minute.height)};
}

// Whether [from, from + length) lies within [0, extent) once moved by `shift`.
bool within(int from, int length, int shift, int extent) {
    return from + shift >= 0 && from + length + shift <= extent;
}

bool columnsShow(int timetable, const TwipsRect& place, int horizontal) {
    return within(place.left, place.width, horizontal, boardViewportPlace(timetable).width);
}

bool rowsShow(int timetable, const TwipsRect& place, int vertical) {
    return within(place.top, place.height, vertical, boardViewportPlace(timetable).height);
}

} // namespace

bool pairInView(int timetable, SlotPlace pair, BoardBars bars) {
    const TwipsRect place = pairPlace(timetable, pair);
    return columnsShow(timetable, place, bars.horizontal) &&
           rowsShow(timetable, place, bars.vertical);
}

BoardBars barsBringingIntoView(int timetable, const std::optional<SlotPlace>& pair,
                               BoardBars bars) {
    if (!pair)
        return bars;
    const TwipsRect place = pairPlace(timetable, *pair);
    for (int page = 1; page <= kPages && !columnsShow(timetable, place, bars.horizontal); ++page)
        bars.horizontal = kPageScroll[page];
    if (!rowsShow(timetable, place, bars.vertical))
        bars.vertical = rowsShow(timetable, place, 0) ? 0 : kLowerRowsScroll;
    return bars;
}
