#pragma once

#include "boards/cell_store.h"
#include "core/station_model.h"

// Moves timetable t's next-train highlight by its exact-second rules: at a train's second
// its pair returns to the normal cell colour and the following train's pair is highlighted;
// at 03:00:00 the day's first pair is highlighted; pair (22, 30) is cleared 120 s after its
// train. Keeps the pair the highlight stands on in the timetable's highlightPair. Called by
// latchReachedTrains at the end of every call.
void paintNextTrainHighlight(StationModel& model, CellStore& cells, int t);
