#pragma once

#include "boards/board_scroll.h"
#include "core/station_model.h"

#include <optional>

// Whether board t shows the cell pair at `pair` with its bars at `bars`: both of its cells lie
// wholly within the board's viewport, the board surface standing at the bars' values. Measured
// in twips as the layout places the frames, borders not counted: vertical 0 shows hour rows
// 1..14, the lower rows 9..22, and each page value the six columns of its page.
bool pairInView(int timetable, SlotPlace pair, BoardBars bars);

// `bars`, with each bar that leaves the pair out of view moved to a value that shows it: the
// horizontal bar to the first timetable page that shows its column, the vertical bar to 0 when
// that shows its row, else to the lower rows. Without a pair (a board with no orange pair) the
// bars stay as they are.
BoardBars barsBringingIntoView(int timetable, const std::optional<SlotPlace>& pair, BoardBars bars);
