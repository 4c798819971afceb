#pragma once

#include <functional>

// Processes window events for `ms` milliseconds.
void processEventsFor(int ms);

// Processes window events until `done` holds, for at most three seconds: a loaded machine may
// deliver a timer late, never early.
bool eventsUntil(const std::function<bool()>& done);
