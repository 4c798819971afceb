/*
 * Records which trains had already left by a given second, per page group and hour row. The
 * records go either into a timetable's own state (computePassedSlots) or into a fresh
 * PassedSlotPages that starts from its initialisers (passedSlotPagesAt).
 */
#include "highlight/passed_slots.h"

#include "highlight/inner_trains.h"

namespace {

void recordPassedSlots(const Timetable& tt, double now, PassedIndexByPage& indexByPage,
                       PassedSlotByPage& slotByPage) {
    forEachInnerTrain(tt, [&](int row, int column, int g, double scheduled) {
        // A train whose second is now has left already.
        if (now >= scheduled) {
            // Column 11 gives 11 / 6 + 1 = page group 2. A later passed train of the same group
            // and row overwrites both records.
            const int page = pageGroupOf(column);
            indexByPage[page][row] = std::int16_t(g);
            slotByPage[page] = std::int16_t(column);
        }
    });
}

} // namespace

void computePassedSlots(StationModel& model, int t) {
    TimetableState& state = model.timetable(t).state;
    recordPassedSlots(model.timetable(t), model.nowSeconds, state.passedIndexByPage,
                      state.passedSlotByPage);
}

PassedSlotPages passedSlotPagesAt(const Timetable& tt, double now) {
    PassedSlotPages pages;
    recordPassedSlots(tt, now, pages.indexByPage, pages.slotByPage);
    return pages;
}
