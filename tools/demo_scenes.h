#pragma once

#include "core/station_model.h"

#include <QImage>

#include <string>
#include <utility>
#include <vector>

// The scenes of the demo stations. Seen from the front: sky and distant land, the far
// platform's roofs (layer 1), the far track (timetable 1), the island platform with its roof
// and pillars (layer 2), the near track (timetable 2), the near rails (layer 3), the overlay
// panel, a fence (layer 5) and the front pillars or masts (layer 4).

inline constexpr int kScenePictureWidth = 960; // wider than the scene view shows
inline constexpr int kScenePictureHeight = 190;
inline constexpr int kFarTrackY = 62;   // sprite y of the trains of timetable 1
inline constexpr int kNearTrackY = 108; // sprite y of the trains of timetable 2

struct DemoScene {
    Scene scene; // names and rectangles as the station file holds them
    std::vector<std::pair<std::string, QImage>> pictures; // the files, by base name
    int hiddenFromX = 0; // a train whose left edge is at or right of this x cannot be seen
};

// A city station whose near platform is the overlay panel along the bottom.
DemoScene cityScene();
// A station among birch trees whose building, the overlay panel, closes the scene on the right.
DemoScene birchScene();
