#pragma once

#include "boards/cell_store.h"
#include "core/station_model.h"

// Records, per hour row of timetable t, the train of columns 2..29 due within the next ten
// seconds (imminentIndex) and, for the whole timetable, the column of the last one
// (imminentSlot); then runs the imminent-train blink. Runs in the main loop's 100-ms group.
void trackImminentTrains(StationModel& model, CellStore& cells, int t);
