#pragma once

#include "boards/board_scroll.h"
#include "boards/cell_store.h"
#include "core/station_model.h"

// The boards as a start at nowSeconds shows them, in the start-up's order, each step for
// timetable 1 and then timetable 2: every cell in the normal cell colour, the passed-slot
// records from their start values, then the next-train highlights, whose scroll goes to
// `scroll`. Expects the bars of `scroll` at 0.
void placeStartupBoards(StationModel& model, CellStore& cells, BoardScroll& scroll);
