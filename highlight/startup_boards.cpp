/*
 * Builds both boards' start-up state one step at a time, and each step finishes for both
 * timetables before the next begins.
 */
#include "highlight/startup_boards.h"

#include "boards/mark_cells.h"
#include "boards/minute_cells.h"
#include "highlight/next_train_at_start.h"
#include "highlight/passed_slots.h"

void placeStartupBoards(StationModel& model, CellStore& cells, BoardScroll& scroll) {
    for (int t = 1; t <= 2; ++t)
        resetBoardMarkColours(cells, t);
    for (int t = 1; t <= 2; ++t)
        resetBoardMinuteColours(cells, t);
    for (int t = 1; t <= 2; ++t) {
        TimetableState& state = model.timetable(t).state;
        for (int page = 1; page <= kPages; ++page) {
            // Start values for the passed-slot recording, which only writes and never clears, so
            // records left from an earlier start would otherwise remain.
            state.passedIndexByPage[page].fill(0);
            state.passedSlotByPage[page] = 1;
        }
    }
    for (int t = 1; t <= 2; ++t)
        computePassedSlots(model, t);
    for (int t = 1; t <= 2; ++t)
        initNextTrainHighlight(model, cells, scroll, t);
}
