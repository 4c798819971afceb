#pragma once

#include "platform/failure.h"

#include <functional>
#include <string>

// Ends the program after a failure: the message goes to standard error and into a message
// box, then the process ends with a non-zero status.
[[noreturn]] void endWithError(const std::string& message);

// Tests replace the ending with their own handler, which must not return (it throws).
void setFatalErrorHandler(std::function<void(const std::string&)> handler);

// Runs a step of a window; a failure in it ends the program with its message.
template <class Step> void endOnFailure(Step&& step) {
    try {
        step();
    } catch (const Failure& failure) {
        endWithError(failure.what());
    }
}
