#include "window/main_loop_pass.h"

#include "core/main_loop_gate.h"
#include "core/missed_seconds.h"
#include "core/service_clock.h"
#include "core/sound_requests.h"
#include "highlight/imminent_tracker.h"
#include "highlight/reached_train_latch.h"
#include "trains/arriving_train_pick.h"

void runPass(TrainContext& trains, CellStore& cells, const TickCounter& ticks,
             const std::function<void()>& catchUp) {
    StationModel& model = trains.model;
    beginPass(model, ticks.ticks());
    updateNowSeconds(model);
    if (secondsMissed(model.previousPassSecond, model.nowSeconds))
        catchUp();
    model.previousPassSecond = model.nowSeconds;
    beginSoundPass(model);
    for (int t = 1; t <= 2; ++t)
        pickArrivingTrain(trains, t);
    for (int t = 1; t <= 2; ++t)
        latchReachedTrains(model, cells, t);
    if (gateOpen(model)) {
        for (int t = 1; t <= 2; ++t)
            trackImminentTrains(model, cells, t);
        advanceGate(model);
    }
}
