#include "window/main_loop_pass.h"

#include "core/main_loop_gate.h"
#include "core/missed_seconds.h"
#include "core/service_clock.h"
#include "core/sound_requests.h"
#include "highlight/board_follow.h"
#include "highlight/imminent_tracker.h"
#include "trains/arriving_train_pick.h"

void runPass(TrainContext& trains, CellStore& cells, BoardScroll& scroll, const TickCounter& ticks,
             const std::function<void()>& catchUp) {
    StationModel& model = trains.model;
    const std::uint32_t tick = ticks.ticks();
    updateNowSeconds(model);
    if (secondsMissed(model.previousPassSecond, model.nowSeconds)) {
        catchUp();
        // As at a start, the gate's grid begins at this pass, also when the clock was set and
        // no time went by.
        startGate(model, tick);
    }
    model.previousPassSecond = model.nowSeconds;
    beginPass(model, tick);
    beginSoundPass(model);
    for (int t = 1; t <= 2; ++t)
        pickArrivingTrain(trains, t);
    for (int t = 1; t <= 2; ++t)
        latchAndFollow(model, cells, scroll, t);
    if (gateOpen(model)) {
        for (int t = 1; t <= 2; ++t)
            trackImminentTrains(model, cells, t);
        advanceGate(model);
    }
}
