/*
 * Writes every demo file onto a drive rooted at the given folder: each demo station's file and
 * scene pictures, the train pictures, the sounds, and the kiosk files and pictures. Names are
 * UTF-8 and are turned into paths by u8path. Pictures are encoded by encodeBmp24, and all bytes go
 * through writeBytes, which creates the folders and throws a Failure when a write fails.
 */
#include "tools/demo_drive.h"

#include "tools/demo_files.h"
#include "tools/demo_fleet.h"
#include "tools/demo_kiosk.h"
#include "tools/demo_sounds.h"
#include "tools/demo_stations.h"
#include "tools/station_file_writer.h"

#include "platform/drive.h"

void writeDemoDrive(const std::filesystem::path& driveRoot) {
    const Drive drive(driveRoot);
    std::filesystem::remove_all(drive.folder("\\Program Files\\Quorral2"));

    const auto pictureFolder = drive.folder(folders::pictures);
    for (const auto& station : demoStations()) {
        // The station file holds the model's lines as encoded by encodeItemFile, stored under the
        // station's fileName.
        writeBytes(drive.folder(folders::stations) / u8path(station.fileName),
                   encodeItemFile(stationFileLines(station.model)));
        for (const auto& [name, picture] : station.scene.pictures)
            writeBytes(pictureFolder / u8path(name + ".bmp"), encodeBmp24(picture));
    }
    for (const auto& [name, picture] : trainPictures())
        writeBytes(pictureFolder / u8path(name + ".bmp"), encodeBmp24(picture));

    const auto soundFolder = drive.folder(folders::sounds);
    for (const auto& [name, bytes] : demoSounds())
        writeBytes(soundFolder / u8path(name + ".wav"), bytes);

    // Each kiosk kind has its own folders for files and for pictures. Files are written as given,
    // while pictures get .bmp added to their name.
    for (const auto& kind : demoKiosk()) {
        for (const auto& [name, bytes] : kind.files)
            writeBytes(drive.folder(kind.fileFolder) / u8path(name), bytes);
        for (const auto& [name, picture] : kind.pictures)
            writeBytes(drive.folder(kind.pictureFolder) / u8path(name + ".bmp"),
                       encodeBmp24(picture));
    }
}
