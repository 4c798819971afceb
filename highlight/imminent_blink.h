#pragma once

#include "boards/cell_store.h"
#include "core/station_model.h"

// Makes the pairs of timetable t's trains due within the next ten seconds flash: each test
// that holds steps the timetable's blinkPhase 1, 2, 3 and paints its pair highlight, normal
// or not at all. Called by trackImminentTrains at the end of every run.
void blinkImminentTrain(StationModel& model, CellStore& cells, int t);
