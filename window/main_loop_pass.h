#pragma once

#include "boards/cell_store.h"
#include "platform/pixel_rect.h"
#include "platform/tick_counter.h"
#include "trains/train_context.h"

#include <functional>
#include <vector>

// One pass of the main loop without its yield: reads the tick, takes nowSeconds from the
// clock values the last clock tick (or the start-up sequence) left, runs `catchUp` first when
// whole seconds went by since the previous pass (secondsMissed), begins the pass's sound
// requests, runs both timetables' arriving-train pick and train run, both reached-train
// latches, the gated imminent-train group when its 100-ms grid step has come, and brings the
// left `sceneColumns` columns of the back buffer up to the current frame (refreshScene).
// Returns the areas composed.
std::vector<PixelRect> runPass(TrainContext& trains, CellStore& cells, const TickCounter& ticks,
                               int sceneColumns, const std::function<void()>& catchUp);
