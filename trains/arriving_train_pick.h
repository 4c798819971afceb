#pragma once

#include "trains/train_context.h"

// The per-pass train step of timetable t (1 or 2): the slot whose pick second (two seconds
// before its arrival run) is now becomes the current train, the last such slot in flat
// order winning, and starts its road at its type's entry; then the current train is run.
void pickArrivingTrain(TrainContext& ctx, int t);
