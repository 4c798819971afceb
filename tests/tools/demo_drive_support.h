#pragma once

#include "core/station_model.h"
#include "platform/drive.h"

#include <filesystem>
#include <string>
#include <vector>

// The demo drive that the build writes beside the test programs' folder, as the program
// finds it.
Drive demoDrive();

// The files of `folder` whose names end in ".csv", in any case, sorted by name.
std::vector<std::filesystem::path> csvFiles(const std::filesystem::path& folder);

struct DemoStationFile {
    std::filesystem::path path;
    StationModel model; // read and fixed up
};

// Every demo station, read with the program's own reader and fixed up.
std::vector<DemoStationFile> readDemoStations();

// The visible part of the scene ends here: the scene view shows the left 937 pixels of the
// frame, and an overlay panel that reaches the top hides everything right of its x.
int visibleSceneEnd(const Scene& scene);
