#pragma once

#include "core/station_model.h"

#include <array>
#include <functional>

enum class ScrollBarId { HScroll1 = 0, HScroll2 = 1, VScroll1 = 2, VScroll2 = 3 };

inline constexpr ScrollBarId horizontalBar(int timetable) {
    return timetable == 1 ? ScrollBarId::HScroll1 : ScrollBarId::HScroll2;
}
inline constexpr ScrollBarId verticalBar(int timetable) {
    return timetable == 1 ? ScrollBarId::VScroll1 : ScrollBarId::VScroll2;
}
inline constexpr int timetableOfBar(ScrollBarId id) {
    return id == ScrollBarId::HScroll1 || id == ScrollBarId::VScroll1 ? 1 : 2;
}
inline constexpr bool isHorizontalBar(ScrollBarId id) {
    return id == horizontalBar(timetableOfBar(id));
}

// The horizontal values that show timetable pages 1..5 (columns 1-6 .. 25-30); element 0 is
// unused. Vertical 0 shows hour rows 1..14, kLowerRowsScroll rows 9..22.
inline constexpr std::array<int, kPages + 1> kPageScroll = {0, 0, -5808, -11506, -17204, -23000};
inline constexpr int kLowerRowsScroll = -3000;

// The values of one board's two bars.
struct BoardBars {
    int horizontal = 0;
    int vertical = 0;
    bool operator==(const BoardBars&) const = default;
};

struct ScrollBarState {
    int value = 0;
    int min = 0;
    int max = 0; // below min: the bars run from 0 down to max
    int smallChange = 1;
    int largeChange = 1;
};

// The four board scroll bars and the positions they give the board surfaces
// Picture2(t - 1) and hour strips Picture4(t - 1). Setting a value runs the bar's
// change handler at once, and only when the value changes.
class BoardScroll {
public:
    BoardScroll();

    const ScrollBarState& bar(ScrollBarId id) const { return bars_[int(id)]; }
    int value(ScrollBarId id) const { return bars_[int(id)].value; }
    void setValue(ScrollBarId id, int value);
    BoardBars bars(int timetable) const {
        return {value(horizontalBar(timetable)), value(verticalBar(timetable))};
    }
    // Sets board t's horizontal bar, then its vertical bar.
    void setBars(int timetable, BoardBars bars);

    int boardLeft(int timetable) const { return boardLeft_[timetable - 1]; }
    int boardTop(int timetable) const { return boardTop_[timetable - 1]; }
    int stripTop(int timetable) const { return stripTop_[timetable - 1]; }

    // Widgets listen to move the surfaces after a change handler has run.
    void setListener(std::function<void(ScrollBarId)> listener) { listener_ = std::move(listener); }

private:
    void changed(ScrollBarId id);

    std::array<ScrollBarState, 4> bars_;
    std::array<int, 2> boardLeft_{};
    std::array<int, 2> boardTop_{};
    std::array<int, 2> stripTop_{};
    std::function<void(ScrollBarId)> listener_;
};
