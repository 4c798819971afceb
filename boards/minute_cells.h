#pragma once

#include "boards/cell_store.h"
#include "core/station_model.h"

// Gives all 660 minute cells of board t the normal cell colour.
void resetBoardMinuteColours(CellStore& cells, int t);

// Writes every slot's minute as its minute text into its minute cell on board t, empty slots
// included.
void fillBoardMinutes(const StationModel& model, CellStore& cells, int t);

// Empties the minute cell of every slot of board t whose mark cell shows exactly the empty
// text; it reads the cells, so a mark typed in by the user counts.
void blankEmptySlots(CellStore& cells, int t);
