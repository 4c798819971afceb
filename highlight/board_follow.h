#pragma once

#include "boards/board_scroll.h"
#include "boards/cell_store.h"
#include "core/station_model.h"

#include <optional>

// Board t's next-train highlight has moved from `previous` to the pair it stands on now. A
// board that showed `previous` keeps its next train in view: when the new pair is out of view,
// its bars take the values that a start at this second gives them (startBars). A board without
// an orange pair counts as showing it, so the next day's first train comes into view. A board
// that the user has scrolled away from its pair stays where the user left it; once the user
// brings the pair back into view, it follows again. Only a comparison while the highlight
// stays where it was.
void followNextTrain(const StationModel& model, const CellStore& cells, BoardScroll& scroll, int t,
                     const std::optional<SlotPlace>& previous);

// The latch of timetable t with its painter, then its board follows the highlight.
void latchAndFollow(StationModel& model, CellStore& cells, BoardScroll& scroll, int t);
