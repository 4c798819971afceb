#pragma once

// The places in the sound bank of the three sounds of type k (0..19) of timetable t (1 or 2).
// Timetable 2's timed sounds lie below its stop sounds; place 120 is never filled.
struct SoundPlaces {
    int stop;
    int departWarn;
    int timed;
};

inline constexpr SoundPlaces soundPlaces(int t, int k) {
    return t == 1 ? SoundPlaces{k, 20 + k, 40 + k} : SoundPlaces{80 + k, 100 + k, 60 + k};
}
