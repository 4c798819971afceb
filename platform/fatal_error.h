#pragma once

#include <functional>
#include <string>

// Ends the program after a failure: the message goes to standard error and into a message
// box, then the process ends with a non-zero status.
[[noreturn]] void endWithError(const std::string& message);

// Tests replace the ending with their own handler, which must not return (it throws).
void setFatalErrorHandler(std::function<void(const std::string&)> handler);
