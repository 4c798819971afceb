/*
 * After the reached-train latch moves a timetable's highlight pair, decides whether its board
 * scrolls to show the new pair and, if so, sets the bars that a start at this second would.
 */
#include "highlight/board_follow.h"

#include "boards/pair_in_view.h"
#include "highlight/next_train_at_start.h"
#include "highlight/reached_train_latch.h"

bool boardFollows(const StationModel& model, const BoardScroll& scroll, int t,
                  const std::optional<SlotPlace>& previous) {
    const std::optional<SlotPlace>& pair = model.timetable(t).state.highlightPair;
    if (pair == previous)
        return false;
    const BoardBars bars = scroll.bars(t);
    // The user looks elsewhere on the board: the bars stay theirs.
    if (previous && !pairInView(t, *previous, bars))
        return false;
    return pair && !pairInView(t, *pair, bars);
}

void latchAndFollow(StationModel& model, CellStore& cells, BoardScroll& scroll, int t) {
    // This is read before the latch, which may move highlightPair, so that boardFollows can
    // compare the old pair with the new.
    const std::optional<SlotPlace> previous = model.timetable(t).state.highlightPair;
    latchReachedTrains(model, cells, t);
    if (boardFollows(model, scroll, t, previous))
        scroll.setBars(t, barsAtStart(model, cells, t));
}
