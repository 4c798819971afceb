/*
 * Fills WindowFixture. The constructor makes the drive's folders inside its own temporary folder,
 * then writes five station files from station() and a grey picture for each name station() uses.
 * station() builds a small model with one train an hour of a single type. clockAt builds a
 * ClockReading field by field.
 */
#include "tests/support/window_fixture.h"

#include "tests/support/bmp_file.h"
#include "tests/support/station_fixture.h"

namespace {
void writePicture(const std::filesystem::path& file, int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    // The picture's colour does not matter here; its size does, for example the 1600 x 190
    // background.
    image.fill(Qt::gray);
    writeBmp(image, file);
}
} // namespace

ClockReading clockAt(int year, int month, int day, int weekday, int hour, int minute, int second) {
    ClockReading r;
    r.year = year;
    r.month = month;
    r.day = day;
    r.weekday = weekday;
    r.hour = hour;
    r.minute = minute;
    r.second = second;
    return r;
}

StationModel WindowFixture::station(const std::string& name) {
    StationModel m;
    m.stationName = name;
    m.footerText = name + "の足元";
    m.arrivalLeadSeconds = 40;
    m.platformFlag = "左空";
    m.scene.backgroundImage = "背景";
    m.scene.overlayImage = "覆い";
    for (int n = 1; n <= kSceneLayers; ++n)
        m.scene.layers[n].imageName = "層";
    for (int t = 1; t <= 2; ++t) {
        Timetable& tt = m.timetable(t);
        tt.hourStripCaption = "時" + std::to_string(t);
        tt.boardCaption = t == 1 ? "上り" : "下り";
        for (int row = 1; row <= kRows; ++row)
            tt.hours[row] = row + 4;
        // One train an hour at minute 20, of type 1.
        for (int row = 1; row <= kRows; ++row) {
            // Slot 3 of each row carries the train; the other slots keep the StationModel
            // defaults.
            const int g = flatIndex(row, 3);
            tt.marks[g] = "普";
            tt.minutes[g] = 20;
            tt.slotTypeId[g] = 1;
        }
        // Every train type in both timetables is the same, with id 1 to match slotTypeId 1.
        for (TrainType& type : tt.trainTypes) {
            type.typeId = 1;
            type.imageName = "電車";
            type.entryDistance = 300;
            type.spriteWidth = 40;
            type.spriteHeight = 10;
            type.topSpeed = 8;
            type.runInSeconds = 20;
            type.doorMode = "開";
        }
    }
    return m;
}

// drive is built from dir.path(), so dir must stay declared before drive. Weekday 7 stands for the
// Saturday of 6 January 2024.
WindowFixture::WindowFixture() : drive(dir.path()), clock(clockAt(2024, 1, 6, 7, 10, 0, 0)) {
    std::filesystem::create_directories(stationFolder() / "old");
    std::filesystem::create_directories(pictureFolder());
    std::filesystem::create_directories(drive.folder(folders::sounds));
    // Only A.CSV and b.csv are station files in the folder itself. The files named "x" sit in a
    // text file, a .bak file and the "old" subfolder.
    writeStationFile(stationFolder(), "A.CSV", station("一番駅"));
    writeStationFile(stationFolder(), "b.csv", station("二番駅"));
    writeStationFile(stationFolder(), "notes.txt", station("x"));
    writeStationFile(stationFolder(), "C.CSV.bak", station("x"));
    writeStationFile(stationFolder() / "old", "D.CSV", station("x"));
    writePicture(pictureFolder() / "背景.bmp", 1600, 190);
    writePicture(pictureFolder() / "覆い.bmp", 20, 10);
    writePicture(pictureFolder() / "層.bmp", 20, 10);
    writePicture(pictureFolder() / "電車.bmp", 80, 10);
    // A second train picture has the door mode 開 added to the type's image name.
    writePicture(pictureFolder() / "電車開.bmp", 80, 10);
}

std::filesystem::path WindowFixture::stationFolder() const {
    return drive.folder(folders::stations);
}

std::filesystem::path WindowFixture::pictureFolder() const {
    return drive.folder(folders::pictures);
}
