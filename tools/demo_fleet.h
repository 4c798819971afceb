#pragma once

#include "tools/demo_train_art.h"

#include <QImage>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The demo trains: one picture pair (doors closed, doors open) per kind, shared by every
// demo station.
struct FleetTrain {
    std::string imageName;
    int width = 0;
    TrainLook look;
};

inline constexpr int kTrainHeight = 48;

const std::vector<FleetTrain>& demoFleet();
// The fleet train of that picture name; throws Failure for a name the fleet lacks.
const FleetTrain& fleetTrain(std::string_view imageName);

// Every train picture as a masked sprite bitmap, by base name: the closed-door picture under
// the train's name and the open-door picture under the name with "開" appended.
std::vector<std::pair<std::string, QImage>> trainPictures();
