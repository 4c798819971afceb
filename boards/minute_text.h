#pragma once

#include <string>

// A minute as the boards show it: rounded to a whole number (halves away from zero) and
// written with at least two digits, a negative value with a leading minus ("07", "100",
// "-05"). A value that is not a finite number shows nothing.
std::string minuteText(double minute);
