#include "trains/arriving_train_pick.h"

#include "trains/slot_schedule.h"
#include "trains/train_runner.h"

void pickArrivingTrain(TrainContext& ctx, int t) {
    const StationModel& model = ctx.model;
    Timetable& tt = ctx.model.timetable(t);
    const double now = model.nowSeconds;
    const double L = model.arrivalLeadSeconds;
    for (int g = 1; g <= kSlots; ++g) {
        const int row = rowOfSlot(g);
        if (now == slotSecond(tt, row, g) - L - 2 && slotHoldsTrain(tt, g)) {
            tt.state.currentRow = static_cast<std::int16_t>(row);
            tt.state.currentSlot = static_cast<std::int16_t>(g);
        }
    }
    runCurrentTrain(ctx, t);
}
