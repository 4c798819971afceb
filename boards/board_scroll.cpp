#include "boards/board_scroll.h"

#include <algorithm>

namespace {

constexpr int kHorizontalMax = -23000;
constexpr int kVerticalMax = -3000;
// A bar's steps stay 1 until its first change handling, then become 100 for good.
constexpr int kStepAfterChange = 100;

} // namespace

BoardScroll::BoardScroll() {
    for (ScrollBarId id : {ScrollBarId::HScroll1, ScrollBarId::HScroll2, ScrollBarId::VScroll1,
                           ScrollBarId::VScroll2})
        bars_[int(id)].max = isHorizontalBar(id) ? kHorizontalMax : kVerticalMax;
}

void BoardScroll::setValue(ScrollBarId id, int value) {
    ScrollBarState& bar = bars_[int(id)];
    // A bar cannot hold a value outside its range, as a real scroll bar clamps it.
    value = std::clamp(value, bar.max, bar.min);
    if (value == bar.value)
        return;
    bar.value = value;
    changed(id);
}

void BoardScroll::setBars(int timetable, BoardBars values) {
    setValue(horizontalBar(timetable), values.horizontal);
    setValue(verticalBar(timetable), values.vertical);
}

void BoardScroll::changed(ScrollBarId id) {
    ScrollBarState& bar = bars_[int(id)];
    const int i = timetableOfBar(id) - 1;
    if (isHorizontalBar(id)) {
        boardLeft_[i] = bar.value;
    } else {
        stripTop_[i] = bar.value;
        boardTop_[i] = bar.value;
    }
    bar.largeChange = kStepAfterChange;
    bar.smallChange = kStepAfterChange;
    if (listener_)
        listener_(id);
}
