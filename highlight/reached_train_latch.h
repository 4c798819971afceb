#pragma once

#include "boards/cell_store.h"
#include "core/station_model.h"

// Records, per hour row of timetable t, the train of columns 2..29 whose scheduled second is
// now (reachedIndex) and, for the whole timetable, the column of the last one (reachedSlot);
// then moves the board's next-train highlight. Runs on every main-loop pass.
void latchReachedTrains(StationModel& model, CellStore& cells, int t);
