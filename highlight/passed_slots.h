#pragma once

#include "core/station_model.h"

// The page group of a column 2..29: the timetable page of the column after it (2-5 page 1,
// 6-11 page 2, 12-17 page 3, 18-23 page 4, 24-29 page 5).
inline constexpr int pageGroupOf(int column) {
    return column / 6 + 1;
}

// Records, for the second the start-up began, per hour row and page group of timetable t the
// highest column whose train has left (passedIndexByPage) and per page group that column in
// the highest such row (passedSlotByPage). Clears nothing: the start-up sequence sets the start
// values 0 and 1 before.
void computePassedSlots(StationModel& model, int t);

// The passed-slot pages that a start-up at `now` would record for a timetable, held apart from
// its state: a running station asks what a start at its second would show.
struct PassedSlotPages {
    PassedIndexByPage indexByPage{};
    PassedSlotByPage slotByPage = {1, 1, 1, 1, 1, 1};
};
PassedSlotPages passedSlotPagesAt(const Timetable& tt, double now);
