#pragma once

#include "boards/board_scroll.h"
#include "boards/cell_store.h"
#include "platform/tick_counter.h"
#include "trains/train_context.h"

#include <functional>

// One pass of the main loop without its yield and without the composition of the scene: reads
// the tick, takes nowSeconds from the clock values the last clock tick (or the start-up
// sequence) left, runs `catchUp` first when whole seconds went by since the previous pass
// (secondsMissed) and then starts the gate's grid at this pass as the loop's entry does, begins
// the pass's sound requests, runs both timetables' arriving-train pick and train run, both
// reached-train latches, each followed by its board keeping its next train in view, and the
// gated imminent-train group when its 100-ms grid step has come.
void runPass(TrainContext& trains, CellStore& cells, BoardScroll& scroll, const TickCounter& ticks,
             const std::function<void()>& catchUp);
