#pragma once

#include "platform/failure.h"
#include "platform/fatal_error.h"

// Runs a step of a kiosk window; a failure in it ends the program with its message.
template <class Step> void endOnFailure(Step&& step) {
    try {
        step();
    } catch (const Failure& failure) {
        endWithError(failure.what());
    }
}
