#include "trains/train_runner.h"

#include "core/sound_places.h"
#include "core/sound_requests.h"
#include "trains/door_seconds.h"
#include "trains/slot_schedule.h"
#include "trains/train_outputs.h"

int lookUpTrainType(const Timetable& tt, int typeId) {
    for (int k = 0; k < kTrainTypes; ++k) {
        if (tt.trainTypes[k].typeId == typeId)
            return k;
    }
    return kTrainTypes;
}

int runningTypeIndex(Timetable& tt, int g) {
    if (!slotHoldsTrain(tt, g))
        return kTrainTypes;
    if (tt.slotTypeId[g] == 0)
        tt.slotTypeId[g] = 1;
    return lookUpTrainType(tt, tt.slotTypeId[g]);
}

namespace {

// Rule 3: the train brakes towards a creep of 0.1 pixel per pass, or, running towards
// smaller x, in a saw-tooth between -0.1 and 0.
double brake(double v, int V, double step) {
    if (V > 0) {
        v -= step;
        if (v <= 0.1)
            v = 0.1;
    } else {
        v += step;
        if (v > 0)
            v = -0.1;
    }
    return v;
}

// Rule 10: "直" leaves in the arrival direction, any other mode the way the train came,
// accelerating towards the top speed's magnitude, or towards 1.5 when that is 1. The limit
// is formed from the Integer top speed, so a limit of 0 is +0.
double depart(double v, int V, const std::string& mode, double step) {
    const int direction = (mode == "直") == (V > 0) ? 1 : -1;
    const int magnitude = V < 0 ? -V : V;
    const double limit = magnitude == 1 ? direction * 1.5 : double(direction * magnitude);
    v += direction * step;
    if (direction > 0 ? v >= limit : v <= limit)
        v = limit;
    return v;
}

} // namespace

void runCurrentTrain(TrainContext& ctx, int t) {
    StationModel& model = ctx.model;
    Timetable& tt = model.timetable(t);
    TimetableState& state = tt.state;

    state.accelStep = 0.3;
    state.brakeStep = 0.02;
    state.departStep = 0.01;

    const int g = state.currentSlot;
    const int k = runningTypeIndex(tt, g);
    state.slotTypeIndex[g] = static_cast<std::int16_t>(k);
    if (k == kTrainTypes)
        return;

    TrainType& type = tt.trainTypes[k];
    const SoundPlaces sounds = soundPlaces(t, k);
    double& v = state.slotSpeed[g];
    // Every bound is a Double sum taken left to right in the order of its rule: with a
    // fractional minute the rounding, and so the whole second a bound can meet, depends on it.
    const double now = model.nowSeconds;
    const double T = slotSecond(tt, state.currentRow, g);
    const double L = model.arrivalLeadSeconds;
    const double R = type.runInSeconds;
    const int V = type.topSpeed;
    const DoorSeconds doors = doorSeconds(T, L, R);

    if (now == T - L - 1 && type.typeId == tt.slotTypeId[g])
        loadTrainPicture(ctx, t, type.closedImagePath);
    if (now == T - L) {
        v = v + state.accelStep;
        if (v >= V)
            v = V;
    }
    if (T - L + R <= now && now < T - L + R + 7)
        v = brake(v, V, state.brakeStep / 10);
    if (now == T - L + R + 7)
        v = 0;
    if (now - (T - L + R + 7) == 1)
        requestSound(model, sounds.stop);
    if (now - T == -6)
        requestSound(model, sounds.departWarn);
    if (now - T == type.timedSoundOffset)
        requestSound(model, sounds.timed);
    if (now == doors.open) {
        if (type.doorMode == "閉")
            loadTrainPicture(ctx, t, type.closedImagePath);
        if (type.doorMode == "開")
            loadTrainPicture(ctx, t, type.openImagePath);
    }
    if (now == doors.close)
        loadTrainPicture(ctx, t, type.closedImagePath);
    if (T <= now && now < T + 30)
        v = depart(v, V, type.departureMode, state.departStep / 10);
    type.spriteX = type.spriteX + v;
    if (now == T + 30) {
        type.spriteX = -type.entryDistance;
        v = 0;
    }
}
