#pragma once

#include "trains/train_context.h"

// At start-up, for timetable t (1 or 2): refreshes the clock values and makes the train in
// service at this second the current train, from the second before its run in until it leaves.
// Before its run in it waits at its entry with its closed doors; once in, its sprite stands at
// the stopping position of its platform with the picture it shows there.
void placeStartupTrain(TrainContext& ctx, int t);
