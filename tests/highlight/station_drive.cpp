/*
 * Builds a temporary program drive for starting a real Station. The constructor makes the picture,
 * sound and station folders and writes dark grey BMP pictures. addStation turns a
 * HighlightStation's model into a station file that names those pictures. setTime sets the fake
 * clock, which reads 03:00:00 after construction.
 */
#include "station_drive.h"

#include "tests/support/station_fixture.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

void writePicture(const std::filesystem::path& file, int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkGray);
    // A picture that fails to save fails the test, naming the file.
    EXPECT_TRUE(image.save(QString::fromStdString(file.string()), "BMP")) << file;
}

} // namespace

StationDrive::StationDrive() : drive(dir.path()) {
    const auto pictures = drive.folder(folders::pictures);
    std::filesystem::create_directories(pictures);
    std::filesystem::create_directories(drive.folder(folders::sounds));
    std::filesystem::create_directories(drive.folder(folders::stations));
    // The background is 1600 wide and exactly as tall as the scene.
    writePicture(pictures / "背景.bmp", 1600, kSceneHeight);
    for (const char* name : {"覆い.bmp", "層.bmp", "電車.bmp", "電車開.bmp"})
        writePicture(pictures / name, 80, 10);
    setTime(3, 0, 0);
}

void StationDrive::addStation(const std::string& fileName, const HighlightStation& layout) {
    StationModel m = layout.model;
    m.stationName = fileName;
    m.scene.backgroundImage = "背景";
    m.scene.overlayImage = "覆い";
    for (int n = 1; n <= kSceneLayers; ++n)
        m.scene.layers[n].imageName = "層";
    // Trains of one type that stand still; only the boards matter here.
    for (int t = 1; t <= 2; ++t) {
        // Every slot and every train type gets type 1 with the picture 電車, so each slot's train
        // has a picture on the drive.
        m.timetable(t).slotTypeId.fill(1);
        for (TrainType& type : m.timetable(t).trainTypes) {
            type.typeId = 1;
            type.imageName = "電車";
        }
    }
    writeStationFile(drive.folder(folders::stations), fileName, m);
}

void StationDrive::setTime(int hour, int minute, int second) {
    ClockReading r;
    r.year = 2024;
    r.month = 3;
    r.day = 4;
    r.weekday = 2;
    r.hour = hour;
    r.minute = minute;
    r.second = second;
    clock.set(r);
}
