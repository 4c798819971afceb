#pragma once

#include "core/station_model.h"
#include "trains/train_context.h"

// The type index of the first record of the timetable's train-type table whose id is
// `typeId`; kTrainTypes (20, one past the last record) when no record holds it. A slot whose
// type index is kTrainTypes has no train: nothing moves, loads, sounds or is drawn for it.
int lookUpTrainType(const Timetable& tt, int typeId);

// The type index slot g of the timetable runs with: kTrainTypes for a slot that holds no train;
// otherwise its type id, a 0 first replaced by 1 in the model, looked up.
int runningTypeIndex(Timetable& tt, int g);

// One pass of the current train of timetable t (1 or 2) along its road.
void runCurrentTrain(TrainContext& ctx, int t);
