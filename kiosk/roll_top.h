#pragma once

// The staff roll moves its picture up 10 twips a tick, whatever time has passed, and brings
// it back in from below once its top has gone past -21000.
inline constexpr int firstRollTop = 4800;

inline constexpr int nextRollTop(int rollTop) {
    int next = rollTop - 10;
    return next < -21000 ? 7000 : next;
}
