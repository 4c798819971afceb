#include "trains/startup_placement.h"

#include "core/service_clock.h"
#include "trains/door_seconds.h"
#include "trains/slot_schedule.h"
#include "trains/stopping_position.h"
#include "trains/train_outputs.h"
#include "trains/train_runner.h"

#include <algorithm>

namespace {

// The slot in service at `now`: the last slot in flat order from the second before its run in
// to the second before it leaves.
void pickInServiceTrain(Timetable& tt, double now, double L) {
    for (int g = 1; g <= kSlots; ++g) {
        const int row = rowOfSlot(g);
        const double T = slotSecond(tt, row, g);
        if (T - L - 1 <= now && now < T && slotHoldsTrain(tt, g)) {
            tt.state.currentRow = static_cast<std::int16_t>(row);
            tt.state.currentSlot = static_cast<std::int16_t>(g);
        }
    }
}

} // namespace

void placeStartupTrain(TrainContext& ctx, int t) {
    StationModel& model = ctx.model;
    Timetable& tt = model.timetable(t);
    TimetableState& state = tt.state;
    readClockValues(model, ctx.clock.now());

    const double now = model.nowSeconds;
    const double L = model.arrivalLeadSeconds;
    pickInServiceTrain(tt, now, L);

    const int g = state.currentSlot;
    // Looked up as the runner looks it up, a type id 0 taken as 1, so that a start shows the
    // train a running station shows.
    const int k = runningTypeIndex(tt, g);
    state.slotTypeIndex[g] = static_cast<std::int16_t>(k);
    if (k == kTrainTypes)
        return;

    TrainType& type = tt.trainTypes[k];
    const double T = slotSecond(tt, state.currentRow, g);
    const double R = type.runInSeconds;
    // Before its run in the train waits at its entry, where the sprite was put; the runner takes
    // it in from there as it takes in a train it picked.
    if (T - L - 1 <= now && now < T - L + 1)
        loadTrainPicture(ctx, t, type.closedImagePath);
    if (!namesPlatform(model.platformFlag))
        return;
    // From the second after its run in until it leaves the train stands at its platform, with
    // the doors a running station shows at this second. A run in longer than L - 13 seconds
    // keeps it placed up to T - L + R + 13, past its departure.
    if (T - L + 1 <= now && now < std::max(T, T - L + 13 + R)) {
        if (const auto x = stoppingPosition(model.platformFlag, type))
            type.spriteX = *x;
        const bool open = doorsOpenAt(type, doorSeconds(T, L, R), now);
        loadTrainPicture(ctx, t, open ? type.openImagePath : type.closedImagePath);
    }
}
