#pragma once

// The last ten seconds before a train's scheduled second, both ends excluded: the nine whole
// seconds T - 9 .. T - 1, or ten when a fractional minute makes T fractional.
inline bool inImminentWindow(double now, double scheduled) {
    return scheduled - 10 < now && now < scheduled;
}
