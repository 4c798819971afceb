#pragma once

#include "boards/board_scroll.h"
#include "boards/cell_store.h"
#include "core/station_model.h"

#include <optional>

// Whether board t is to scroll now that its next-train highlight has moved from `previous` to
// the pair it stands on: the board showed `previous` and the new pair is out of view. A board
// without an orange pair counts as showing it, so the next day's first train comes into view.
// A board that the user has scrolled away from its pair stays where the user left it; once
// the user brings the pair back into view, it follows again. False at once while the
// highlight stays where it was.
bool boardFollows(const StationModel& model, const BoardScroll& scroll, int t,
                  const std::optional<SlotPlace>& previous);

// The latch of timetable t with its painter, then its board follows the highlight: where it
// is to scroll, its bars take the values that a start at this second gives them (barsAtStart).
void latchAndFollow(StationModel& model, CellStore& cells, BoardScroll& scroll, int t);
