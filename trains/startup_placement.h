#pragma once

#include "trains/train_context.h"

// At start-up, for timetable t (1 or 2): refreshes the clock values, makes the train in
// service at this second the current train and, when it has entered and not yet left,
// stands its sprite at the stopping position of its platform with the picture it shows
// there.
void placeStartupTrain(TrainContext& ctx, int t);
