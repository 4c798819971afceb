#include "highlight/initial_highlight.h"

#include "core/schedule.h"
#include "highlight/board_pairs.h"

#include <optional>

namespace {

// Windows of the end of the day that wait for no next train run to 26:00:00.
constexpr double kEndOfDay = 93600;
// Steps of these rows scroll the board to its lower rows; column-30 steps from one row earlier.
constexpr int kFirstLowerRow = 15;

struct Slot {
    int row;
    int column;
};

// One branch of a step: when now lies in [from, to) its passed pair turns normal, its next
// pair is highlighted and the board scrolls, in that order.
struct Branch {
    double from;
    double to;
    Slot passed;
    std::optional<Slot> next;
    int page = 1; // 2..5 scroll the board to that page; page 1 leaves the bar where it is
    bool lowerRows = false;
};

class Placement {
public:
    Placement(double now, CellStore& cells, BoardScroll& scroll, int t)
        : now_(now), board_(cells, t), scroll_(scroll), timetable_(t) {}

    bool empty(int row, int column) const { return board_.empty(row, column); }

    void headBlock(double to, int row) {
        if (holds(kServiceDayStart, to))
            board_.highlight(row, 1);
    }

    void apply(const Branch& branch) {
        if (!holds(branch.from, branch.to))
            return;
        board_.normal(branch.passed.row, branch.passed.column);
        if (branch.next)
            board_.highlight(branch.next->row, branch.next->column);
        if (branch.page > 1)
            scroll_.setValue(horizontalBar(timetable_), kPageScroll[branch.page]);
        if (branch.lowerRows)
            scroll_.setValue(verticalBar(timetable_), kLowerRowsScroll);
    }

private:
    bool holds(double from, double to) const { return from <= now_ && now_ < to; }

    double now_;
    BoardPairs board_;
    BoardScroll& scroll_;
    int timetable_;
};

} // namespace

void initNextTrainHighlight(const StationModel& model, CellStore& cells, BoardScroll& scroll,
                            int t) {
    const Timetable& tt = model.timetable(t);
    const TimetableState& state = tt.state;
    Placement placement(model.nowSeconds, cells, scroll, t);
    // A window ends one second before the next train's second: in that last second no step
    // of the train matches.
    auto before = [&](int row, double minute) { return scheduledSecond(tt, row, minute) - 1; };
    auto minuteOf = [&](int row, int column) { return tt.minutes[flatIndex(row, column)]; };

    const int firstRow = placement.empty(1, 1) ? 2 : 1;
    placement.headBlock(before(firstRow, minuteOf(firstRow, 1)), firstRow);

    for (int row = 1; row <= kRows; ++row) {
        const bool lastRow = row == kRows;
        const bool lower = row >= kFirstLowerRow;
        // Column 1 of the next row; the last row has none, and its next-row windows run to the
        // day's end.
        const std::optional<Slot> nextRowSlot =
            lastRow ? std::nullopt : std::optional<Slot>(Slot{row + 1, 1});
        const double nextRowTo = lastRow ? kEndOfDay : before(row + 1, minuteOf(row + 1, 1));
        const double from1 = scheduledSecondOfColumn(tt, row, 1);

        if (placement.empty(row, 2))
            placement.apply({from1, nextRowTo, {row, 1}, nextRowSlot, 1, lower});
        else
            placement.apply(
                {from1, before(row, minuteOf(row, 2)), {row, 1}, Slot{row, 2}, 1, lower});

        for (int page = 1; page <= kPages; ++page) {
            const int g = state.passedIndexByPage[page][row];
            // No record in this group reads minute element 0, which is 0.
            if (tt.minutes[g] == 0)
                continue;
            // The group's column over the whole timetable, which is this row's own only when
            // no later row has a record in the group.
            const int column = state.passedSlotByPage[page];
            const double from = scheduledSecond(tt, row, tt.minutes[g]);
            if (placement.empty(row, column + 1))
                placement.apply({from, nextRowTo, {row, column}, nextRowSlot, 1, lower});
            else
                placement.apply({from,
                                 before(row, tt.minutes[g + 1]),
                                 {row, column},
                                 Slot{row, column + 1},
                                 page,
                                 lower});
        }

        if (lastRow || minuteOf(row, kColumns) == 0)
            continue;
        const double from30 = scheduledSecondOfColumn(tt, row, kColumns);
        const bool lower30 = row + 1 >= kFirstLowerRow;
        const bool dayEnds = row + 1 == kRows;
        // Only here is an empty row skipped, and only one.
        if (placement.empty(row + 1, 1))
            placement.apply({from30,
                             dayEnds ? kEndOfDay : before(row + 2, minuteOf(row + 2, 1)),
                             {row, kColumns},
                             dayEnds ? std::nullopt : std::optional<Slot>(Slot{row + 2, 1}),
                             1,
                             lower30});
        else
            placement.apply({from30, nextRowTo, {row, kColumns}, nextRowSlot, 1, lower30});
    }

    // The day's last pair is normal from two minutes after its train, as on the running board.
    placement.apply({scheduledSecondOfColumn(tt, kRows, kColumns) + 120,
                     kEndOfDay,
                     {kRows, kColumns},
                     std::nullopt,
                     1,
                     true});
}
