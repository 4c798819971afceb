#include "highlight/next_train_at_start.h"

#include "boards/pair_in_view.h"
#include "core/schedule.h"
#include "core/service_clock.h"
#include "highlight/board_pairs.h"
#include "highlight/passed_slots.h"

#include <optional>

namespace {

// Windows of the end of the day that wait for no next train run to 26:00:00.
constexpr double kEndOfDay = 93600;
// Steps of these rows scroll the board to its lower rows; column-30 steps from one row earlier.
constexpr int kFirstLowerRow = 15;

// One branch of a step: when now lies in [from, to) its passed pair turns normal, its next
// pair is highlighted and the board scrolls, in that order.
struct Branch {
    double from;
    double to;
    std::optional<SlotPlace> passed; // the head block's branches pass none
    std::optional<SlotPlace> next;
    int page = 1; // 2..5 scroll the board to that page; page 1 leaves the bar where it is
    bool lowerRows = false;
};

// Calls apply(branch) for every branch of the start-up steps that matches at `now`, in the
// steps' order. The branch tests read the mark cells of board t.
template <class Apply>
void forEachMatchingBranch(const Timetable& tt, const PassedIndexByPage& indexByPage,
                           const PassedSlotByPage& slotByPage, double now, const CellStore& cells,
                           int t, Apply apply) {
    auto empty = [&](int row, int column) { return cells.pairEmpty(t, row, column - 1); };
    auto offer = [&](const Branch& branch) {
        if (branch.from <= now && now < branch.to)
            apply(branch);
    };
    // A window ends one second before the next train's second: in that last second no step
    // of the train matches.
    auto before = [&](int row, double minute) { return scheduledSecond(tt, row, minute) - 1; };
    auto minuteOf = [&](int row, int column) { return tt.minutes[flatIndex(row, column)]; };

    const int firstRow = empty(1, 1) ? 2 : 1;
    offer({kServiceDayFirstSecond, before(firstRow, minuteOf(firstRow, 1)), std::nullopt,
           SlotPlace{firstRow, 1}});

    for (int row = 1; row <= kRows; ++row) {
        const bool lastRow = row == kRows;
        const bool lower = row >= kFirstLowerRow;
        // Column 1 of the next row; the last row has none, and its next-row windows run to the
        // day's end.
        const std::optional<SlotPlace> nextRowSlot =
            lastRow ? std::nullopt : std::optional<SlotPlace>(SlotPlace{row + 1, 1});
        const double nextRowTo = lastRow ? kEndOfDay : before(row + 1, minuteOf(row + 1, 1));
        const double from1 = scheduledSecondOfColumn(tt, row, 1);

        if (empty(row, 2))
            offer({from1, nextRowTo, SlotPlace{row, 1}, nextRowSlot, 1, lower});
        else
            offer({from1, before(row, minuteOf(row, 2)), SlotPlace{row, 1}, SlotPlace{row, 2}, 1,
                   lower});

        for (int page = 1; page <= kPages; ++page) {
            const int g = indexByPage[page][row];
            // No record in this group reads minute element 0, which is 0.
            if (tt.minutes[g] == 0)
                continue;
            // The group's column over the whole timetable, which is this row's own only when
            // no later row has a record in the group.
            const int column = slotByPage[page];
            const double from = scheduledSecond(tt, row, tt.minutes[g]);
            if (empty(row, column + 1))
                offer({from, nextRowTo, SlotPlace{row, column}, nextRowSlot, 1, lower});
            else
                offer({from, before(row, tt.minutes[g + 1]), SlotPlace{row, column},
                       SlotPlace{row, column + 1}, page, lower});
        }

        if (lastRow || minuteOf(row, kColumns) == 0)
            continue;
        const double from30 = scheduledSecondOfColumn(tt, row, kColumns);
        const bool lower30 = row + 1 >= kFirstLowerRow;
        const bool dayEnds = row + 1 == kRows;
        // Only here is an empty row skipped, and only one.
        if (empty(row + 1, 1))
            offer({from30, dayEnds ? kEndOfDay : before(row + 2, minuteOf(row + 2, 1)),
                   SlotPlace{row, kColumns},
                   dayEnds ? std::nullopt : std::optional<SlotPlace>(SlotPlace{row + 2, 1}), 1,
                   lower30});
        else
            offer({from30, nextRowTo, SlotPlace{row, kColumns}, nextRowSlot, 1, lower30});
    }

    // The day's last pair is normal from two minutes after its train, as on the running board.
    offer({scheduledSecondOfColumn(tt, kRows, kColumns) + 120, kEndOfDay,
           SlotPlace{kRows, kColumns}, std::nullopt, 1, true});
}

// A matching branch's bar writes; a later write replaces an earlier one, and a branch that
// writes nothing leaves the bar as it is.
void writeBars(BoardBars& bars, const Branch& branch) {
    if (branch.page > 1)
        bars.horizontal = kPageScroll[branch.page];
    if (branch.lowerRows)
        bars.vertical = kLowerRowsScroll;
}

} // namespace

void initNextTrainHighlight(StationModel& model, CellStore& cells, BoardScroll& scroll, int t) {
    TimetableState& state = model.timetable(t).state;
    // Every pair of the board is normal: the highlight stands nowhere yet.
    state.highlightPair.reset();
    HighlightPairs board(cells, t, state.highlightPair);
    BoardBars bars;
    forEachMatchingBranch(model.timetable(t), state.passedIndexByPage, state.passedSlotByPage,
                          model.nowSeconds, cells, t, [&](const Branch& branch) {
                              if (branch.passed)
                                  board.normal(branch.passed->row, branch.passed->column);
                              if (branch.next)
                                  board.highlight(branch.next->row, branch.next->column);
                              writeBars(bars, branch);
                          });
    scroll.setBars(t, barsBringingIntoView(t, state.highlightPair, bars));
}

BoardBars barsAtStart(const StationModel& model, const CellStore& cells, int t) {
    const Timetable& tt = model.timetable(t);
    const PassedSlotPages pages = passedSlotPagesAt(tt, model.nowSeconds);
    BoardBars bars;
    forEachMatchingBranch(tt, pages.indexByPage, pages.slotByPage, model.nowSeconds, cells, t,
                          [&](const Branch& branch) { writeBars(bars, branch); });
    return barsBringingIntoView(t, tt.state.highlightPair, bars);
}
