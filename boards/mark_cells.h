#pragma once

#include "boards/cell_store.h"
#include "core/station_model.h"

// Puts every slot's mark, unchanged, into its mark cell on board t.
void fillBoardMarks(const StationModel& model, CellStore& cells, int t);

// Gives all 660 mark cells of board t the normal cell colour.
void resetBoardMarkColours(CellStore& cells, int t);
