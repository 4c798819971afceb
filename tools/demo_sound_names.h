#pragma once

// Names of the demo drive's sounds, as the station files name them.
namespace demo_sound {
inline constexpr const char* brake = "ブレーキ";
inline constexpr const char* airRelease = "停車";
inline constexpr const char* bell = "発車ベル";
inline constexpr const char* melody = "発車メロディ";
inline constexpr const char* approaching = "案内1";
inline constexpr const char* boarding = "案内2";
inline constexpr const char* departing = "案内3";
inline constexpr const char* none = "null"; // what an empty timed-sound name plays
} // namespace demo_sound
