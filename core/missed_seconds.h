#pragma once

// Whether whole seconds went by without a pass between the pass of service-day second
// `previous` and the pass of `now`: a modal window held the loop, the machine stalled, or the
// clock was set forward or back. The same second, the next one and the turn of the service day
// from 26:59:59 to 03:00:00 are steps of a loop that kept up.
bool secondsMissed(double previous, double now);
