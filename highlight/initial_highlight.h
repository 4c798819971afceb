#pragma once

#include "boards/board_scroll.h"
#include "boards/cell_store.h"
#include "core/station_model.h"

// Places timetable t's next-train highlight for the second the start-up began and scrolls its
// board to the page and hour rows that show it. Expects the passed-slot pages of
// computePassedSlots, every cell of the board in the normal cell colour and both of its bars
// at 0.
void initNextTrainHighlight(const StationModel& model, CellStore& cells, BoardScroll& scroll,
                            int t);
