#pragma once

#include "platform/failure.h"

#include <functional>
#include <string>

// Ends the program after a failure: the message goes to standard error and into a message
// box, then the process ends with a non-zero status.
[[noreturn]] void endWithError(const std::string& message);

// Ends the program with the message of the exception being handled: a Failure's own text,
// "out of memory" for a failed allocation, and what any other exception says of itself.
[[noreturn]] void endWithCurrentException();

// From here on an exception that nothing catches, wherever it is thrown, ends the program
// through endWithCurrentException instead of aborting it.
void endUncaughtExceptionsWithTheirMessage();

// Tests replace the ending with their own handler, which must not return (it throws).
void setFatalErrorHandler(std::function<void(const std::string&)> handler);

// Runs a step of a window; any exception in it ends the program with its message.
template <class Step> void endOnFailure(Step&& step) {
    try {
        step();
    } catch (...) {
        endWithCurrentException();
    }
}
