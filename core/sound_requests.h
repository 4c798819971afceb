#pragma once

#include "core/station_model.h"

// A rule of a train's road asks for its sound on every pass of its second. Only the first
// request of such a run of passes starts the buffer, so a sound shorter than its second is
// heard once rather than started again each time it ends; a buffer that is still playing
// stays playing. A run ends with a pass that does not ask, or with its second: a rule of the
// next second is heard again.

// Start of a pass, once nowSeconds holds the pass's second.
void beginSoundPass(StationModel& model);

// A play request for sound-bank place `place` on this pass. An empty place plays nothing.
void requestSound(StationModel& model, int place);
