/*
 * Reaches the demo data on the program's drive. csvFiles picks and orders the station files, and
 * readDemoStations reads each one and fixes it up the way the program does. visibleSceneEnd gives
 * where a scene's visible part ends.
 */
#include "tests/tools/demo_drive_support.h"

#include "core/station_file.h"

#include <QString>

#include <algorithm>

Drive demoDrive() {
    return Drive::programDrive();
}

std::vector<std::filesystem::path> csvFiles(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.is_regular_file() &&
            QString::fromStdString(entry.path().extension().string()).toLower() == ".csv")
            files.push_back(entry.path());
    // directory_iterator gives no set order, so sorting keeps the results the same from run to
    // run.
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<DemoStationFile> readDemoStations() {
    std::vector<DemoStationFile> stations;
    for (const auto& path : csvFiles(demoDrive().folder(folders::stations))) {
        DemoStationFile station{path, {}};
        readStationFile(station.model, path);
        fixUpStationData(station.model);
        stations.push_back(std::move(station));
    }
    return stations;
}

int visibleSceneEnd(const Scene& scene) {
    constexpr int sceneViewWidth = 937;
    // With overlayX 500 and overlayY 0 this gives 500; any overlayY above 0 gives 937; overlayX
    // 1200 gives 937.
    return scene.overlayY <= 0 ? std::min<int>(scene.overlayX, sceneViewWidth) : sceneViewWidth;
}
