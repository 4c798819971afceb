#include "window/main_loop_pass.h"

#include "core/compositor.h"
#include "core/main_loop_gate.h"
#include "core/service_clock.h"
#include "core/sound_requests.h"
#include "highlight/imminent_tracker.h"
#include "highlight/reached_train_latch.h"
#include "trains/arriving_train_pick.h"

namespace {
// The back buffer is made black by the scene set-up; a clear erases it back to that.
constexpr std::uint32_t kBackBufferBackground = 0;
} // namespace

void runPass(TrainContext& trains, CellStore& cells, const TickCounter& ticks) {
    StationModel& model = trains.model;
    beginPass(model, ticks.ticks());
    updateNowSeconds(model);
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
    trains.surfaces.picture1[0].fill(kBackBufferBackground);
    composeScene(model, trains.surfaces);
}
