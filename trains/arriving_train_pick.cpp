#include "trains/arriving_train_pick.h"

#include "trains/slot_schedule.h"
#include "trains/train_runner.h"

namespace {

// A slot that becomes current starts its road standing at its type's entry, wherever the last
// train of that type was left: a train picked before the one before it has ended its road would
// otherwise run in from where that one stood or ran.
void startRoad(Timetable& tt, int g) {
    const int k = runningTypeIndex(tt, g);
    if (k == kTrainTypes)
        return;
    tt.trainTypes[k].spriteX = -tt.trainTypes[k].entryDistance;
    tt.state.slotSpeed[g] = 0;
}

} // namespace

void pickArrivingTrain(TrainContext& ctx, int t) {
    const StationModel& model = ctx.model;
    Timetable& tt = ctx.model.timetable(t);
    const double now = model.nowSeconds;
    const double L = model.arrivalLeadSeconds;
    const int before = tt.state.currentSlot;
    for (int g = 1; g <= kSlots; ++g) {
        const int row = rowOfSlot(g);
        if (now == slotSecond(tt, row, g) - L - 2 && slotHoldsTrain(tt, g)) {
            tt.state.currentRow = static_cast<std::int16_t>(row);
            tt.state.currentSlot = static_cast<std::int16_t>(g);
        }
    }
    if (tt.state.currentSlot != before)
        startRoad(tt, tt.state.currentSlot);
    runCurrentTrain(ctx, t);
}
