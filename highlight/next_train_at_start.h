#pragma once

#include "boards/board_scroll.h"
#include "boards/cell_store.h"
#include "core/station_model.h"

// Places timetable t's next-train highlight for the second the start-up began, keeps the pair
// it stands on in the timetable's highlightPair, and scrolls its board: the bars take the
// start-up steps' writes, then, where those leave that pair out of view, the page and hour rows
// that show it. Expects the passed-slot pages of computePassedSlots, every cell of the board in
// the normal cell colour and both of its bars at 0.
void initNextTrainHighlight(StationModel& model, CellStore& cells, BoardScroll& scroll, int t);

// The bars that a start at nowSeconds gives board t, from bars at 0, for the pair its highlight
// stands on now: the start-up steps' writes, then the page and hour rows that show that pair
// where those leave it out of view. Paints nothing and records nothing.
BoardBars barsAtStart(const StationModel& model, const CellStore& cells, int t);
