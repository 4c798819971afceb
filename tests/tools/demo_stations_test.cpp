/*
 * Checks the demo station files that readDemoStations yields against what the program needs of
 * them. The raw bytes are checked for line endings, quoted commas and hour rows, and the item
 * count and written hours as the program's reader takes them. The named pictures and sounds must
 * load, and the timetables must cover the service day with trains spaced apart. Each timetable's
 * train types must cover every case the rules tell apart, and trains must enter unseen, brake in
 * view and stand in view. Each test reads the stations afresh and shares no state with the others.
 */
#include "tests/tools/demo_drive_support.h"

#include "core/schedule.h"
#include "core/station_file.h"
#include "platform/item_reader.h"
#include "platform/picture_file.h"
#include "platform/sdl_sound.h"
#include "tools/demo_calibration.h"
#include "trains/stopping_position.h"
#include "trains/train_runner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>

namespace {

// Reads the file in binary mode so CR LF pairs reach the checks unchanged; a file that cannot be
// opened yields an empty string.
std::string fileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Copies the UTF-8 bytes of a path into a std::string, so a Japanese file name can be compared
// with model text and printed in traces.
std::string u8(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

// Scheduled seconds of the trains of a timetable, by the pick's rule: column 1 always,
// other columns when their minute is not 0.
std::vector<double> trainSeconds(const Timetable& tt) {
    std::vector<double> seconds;
    // Rows and columns count from 1, as flatIndex takes them; a slot adds a second only if the
    // pick's rule makes it a train and it carries a mark.
    for (int row = 1; row <= kRows; ++row)
        for (int column = 1; column <= kColumns; ++column)
            if (column == 1 || tt.minutes[flatIndex(row, column)] != 0)
                if (!tt.marks[flatIndex(row, column)].empty())
                    seconds.push_back(scheduledSecondOfColumn(tt, row, column));
    // Sorted so callers can compare each train with the one before it.
    std::sort(seconds.begin(), seconds.end());
    return seconds;
}

TEST(DemoStations, ReadWithTheProgramsReaderInCodePage932) {
    const auto stations = readDemoStations();
    // At least two stations, so both platform flags checked at the end can appear.
    ASSERT_GE(stations.size(), 2u);
    std::set<std::string> flags;
    for (const auto& station : stations) {
        SCOPED_TRACE(u8(station.path));
        flags.insert(station.model.platformFlag);
        // Japanese text survives the code page: the station is named as its file.
        EXPECT_EQ(station.model.stationName, u8(station.path.stem()));

        const std::string bytes = fileBytes(station.path);
        // Holds only if the first LF comes right after a CR: for "ab\r\n" find('\n') is 3 and
        // find("\r\n") + 1 is 3; with no CR LF at all, npos + 1 wraps to 0 and the check fails.
        EXPECT_EQ(bytes.find('\n'), bytes.find("\r\n") + 1) << "lines end in CR LF";
        // A bare LF or a lone CR would throw these counts out of balance.
        EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'),
                  std::count(bytes.begin(), bytes.end(), '\r'));
        // The file must hold a quoted item with a comma inside, so the reader's handling of quoted
        // commas is exercised on real data.
        EXPECT_TRUE(std::regex_search(bytes, std::regex("\"[^\"\r\n]*,[^\"\r\n]*\"")))
            << "a quoted item holds a comma";
        // One hour row per line: 44 lines of exactly 91 unquoted items.
        int hourRows = 0;
        // Splits on CR LF; bytes after the last CR LF are not looked at.
        std::size_t start = 0;
        for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos;
             start = end + 2) {
            const std::string line = bytes.substr(start, end - start);
            // Lines with any quote are left out so quoted commas are not counted; 90 commas make
            // 91 items.
            if (line.find('"') == std::string::npos &&
                std::count(line.begin(), line.end(), ',') == 90)
                ++hourRows;
        }
        EXPECT_EQ(hourRows, 44);

        // Drains every item so count() reports the file's full item total.
        ItemReader reader(station.path);
        while (reader.next())
            ;
        EXPECT_EQ(reader.count(), kStationFileItems);
        // The last two rows are written as the hours after midnight; the fix-up makes them 24, 25.
        StationModel asWritten;
        // readStationFile alone, with no fix-up, so rows 21 and 22 keep the hours as the file
        // writes them.
        readStationFile(asWritten, station.path);
        for (int t = 1; t <= 2; ++t) {
            EXPECT_EQ(asWritten.timetable(t).hours[21], 0);
            EXPECT_EQ(asWritten.timetable(t).hours[22], 1);
        }
    }
    // Across all demo stations both platform flags must occur.
    EXPECT_TRUE(flags.count("左空"));
    EXPECT_TRUE(flags.count("右空"));
}

TEST(DemoStations, NameOnlyPicturesAndSoundsThatLoad) {
    const Drive drive = demoDrive();
    const auto pictureFolder = drive.folder(folders::pictures);
    const auto soundFolder = drive.folder(folders::sounds);
    // createBufferFromFile on this device loads each named wave; a throw marks a sound that does
    // not load.
    SdlSoundSystem soundSystem;
    const auto device = soundSystem.createDevice();
    // Resolves a picture name plus ".bmp" inside the pictures folder.
    const auto picture = [&](const std::string& name) {
        return loadPicture(Drive::resolve(pictureFolder, name + ".bmp"));
    };

    for (const auto& station : readDemoStations()) {
        SCOPED_TRACE(u8(station.path));
        const Scene& scene = station.model.scene;
        // The background must be at least as wide as the part of the scene the view shows.
        EXPECT_GE(picture(scene.backgroundImage).width, visibleSceneEnd(scene));
        EXPECT_FALSE(picture(scene.overlayImage).empty());
        for (int n = 1; n <= kSceneLayers; ++n) {
            const SceneLayer& layer = scene.layers[n];
            SCOPED_TRACE(layer.imageName);
            const Surface masked = picture(layer.imageName);
            // A layer's picture is twice the layer's width and exactly its height.
            EXPECT_EQ(masked.width, 2 * layer.width);
            EXPECT_EQ(masked.height, layer.height);
        }
        bool emptyTimedSound = false;
        for (int t = 1; t <= 2; ++t)
            for (const TrainType& type : station.model.timetable(t).trainTypes) {
                SCOPED_TRACE(type.imageName);
                // Each type needs its picture and the picture named with "開" appended, both of the
                // sprite's size.
                for (const std::string& name : {type.imageName, type.imageName + "開"}) {
                    const Surface masked = picture(name);
                    EXPECT_EQ(masked.width, 2 * type.spriteWidth);
                    EXPECT_EQ(masked.height, type.spriteHeight);
                }
                // Set if any type has no timed sound; checked per station after the loop.
                emptyTimedSound |= type.timedSound.empty();
                for (const std::string& name :
                     {type.stopSound, type.departWarnSound,
                      type.timedSound.empty() ? std::string("null") : type.timedSound}) {
                    SCOPED_TRACE(name);
                    EXPECT_FALSE(name.empty());
                    EXPECT_NO_THROW(
                        device->createBufferFromFile(Drive::resolve(soundFolder, name + ".wav")));
                }
            }
        EXPECT_TRUE(emptyTimedSound);
    }
}

TEST(DemoStations, TimetablesServeTheWholeServiceDay) {
    for (const auto& station : readDemoStations()) {
        SCOPED_TRACE(u8(station.path));
        const StationModel& model = station.model;
        std::vector<double> both;
        for (int t = 1; t <= 2; ++t) {
            const Timetable& tt = model.timetable(t);
            for (int row = 1; row <= kRows; ++row) {
                // After the read each row's hour is row + 3: row 1 is hour 4, and the hours after
                // midnight go on as 24 and 25.
                EXPECT_EQ(tt.hours[row], row + 3) << "row " << row;
                // Column 1 always has a mark, so no hour row in the demo is without trains.
                EXPECT_FALSE(tt.marks[flatIndex(row, 1)].empty()) << "row " << row;
                for (int column = 1; column <= kColumns; ++column) {
                    const int g = flatIndex(row, column);
                    const bool train = column == 1 || tt.minutes[g] != 0;
                    // A mark appears exactly where the pick's rule counts a train, and nowhere
                    // else.
                    EXPECT_EQ(train, !tt.marks[g].empty()) << "row " << row << " column " << column;
                    if (train) {
                        // Each train's type id must resolve to a record; kTrainTypes is the result
                        // when no record holds the id.
                        EXPECT_LT(lookUpTrainType(tt, tt.slotTypeId[g]), kTrainTypes);
                    }
                }
            }
            const auto seconds = trainSeconds(tt);
            // Each train is picked only after the one before has left and gone (T + 30).
            for (std::size_t i = 1; i < seconds.size(); ++i)
                EXPECT_GT(seconds[i] - model.arrivalLeadSeconds - 2, seconds[i - 1] + 30)
                    << "timetable " << t << " at " << seconds[i];
            // Both timetables together must serve the day, so their seconds are merged.
            both.insert(both.end(), seconds.begin(), seconds.end());
        }
        std::sort(both.begin(), both.end());
        ASSERT_FALSE(both.empty());
        // First train by 04:10 (15000), last no earlier than 25:50 (93000), and no gap over ten
        // minutes.
        EXPECT_LE(both.front(), 4 * 3600 + 10 * 60);
        EXPECT_GE(both.back(), 25 * 3600 + 50 * 60);
        for (std::size_t i = 1; i < both.size(); ++i)
            EXPECT_LE(both[i] - both[i - 1], 10 * 60) << "a long wait before " << both[i];
    }
}

TEST(DemoStations, TrainTypesCoverWhatTheRulesTellApart) {
    for (const auto& station : readDemoStations()) {
        SCOPED_TRACE(u8(station.path));
        const StationModel& model = station.model;
        for (int t = 1; t <= 2; ++t) {
            std::set<std::string> doorModes, departureModes;
            std::set<int> speedSigns, offsets;
            bool shortTrain = false, longTrain = false;
            for (const TrainType& type : model.timetable(t).trainTypes) {
                // Door modes fall into "開", "閉" and any other; each timetable must use all three.
                doorModes.insert(type.doorMode == "開" || type.doorMode == "閉" ? type.doorMode
                                                                                : "other");
                departureModes.insert(type.departureMode == "直" ? "直" : "other");
                // A top speed of 0 falls into the -1 group with the negative speeds.
                speedSigns.insert(type.topSpeed > 0 ? 1 : -1);
                offsets.insert(type.timedSoundOffset);
                (type.spriteWidth >= 1500 ? longTrain : shortTrain) = true;
                // The doors open while the train stands, before they close at T - 4.
                EXPECT_LT(type.runInSeconds + 10, model.arrivalLeadSeconds - 4);
            }
            EXPECT_EQ(doorModes.size(), 3u);
            EXPECT_EQ(departureModes.size(), 2u);
            EXPECT_EQ(speedSigns.size(), 2u);
            // At least four distinct timed-sound offsets per timetable.
            EXPECT_GE(offsets.size(), 4u);
            // Only at "右空" must a timetable hold sprites on both sides of width 1500, the width
            // the "右空" stopping table turns on.
            if (model.platformFlag == "右空") {
                EXPECT_TRUE(shortTrain);
                EXPECT_TRUE(longTrain);
            }
        }
    }
}

// A train begins to brake with this many of its pixels in sight at the least.
constexpr double kSeenWhenBraking = 200;

// How much of a sprite at x, `width` pixels wide, the scene view shows.
double seenWidth(const Scene& scene, double x, int width) {
    // Clamps the sprite's right edge to the visible end and its left edge to 0: x = -300, width
    // 1000, visible end 640 gives 640 - 0 = 640; a sprite wholly outside gives a negative result.
    return std::min<double>(x + width, visibleSceneEnd(scene)) - std::max(x, 0.0);
}

TEST(DemoStations, TrainsEnterUnseenAndStandInSight) {
    for (const auto& station : readDemoStations()) {
        SCOPED_TRACE(u8(station.path));
        const int visibleEnd = visibleSceneEnd(station.model.scene);
        for (int t = 1; t <= 2; ++t)
            for (const TrainType& type : station.model.timetable(t).trainTypes) {
                // A train starts at -entryDistance.
                const double start = -type.entryDistance;
                // A train with a positive top speed starts wholly left of the view; any other
                // starts at or past its right end.
                if (type.topSpeed > 0)
                    EXPECT_LE(start + type.spriteWidth, 0);
                else
                    EXPECT_GE(start, visibleEnd);
                // Dereferences the result, so every demo type must have a stopping position: a top
                // speed of 0 or an unknown flag gives none.
                const double stop = *stoppingPosition(station.model.platformFlag, type);
                // A standing train shows its whole sprite, or at least 400 pixels of a wider one.
                EXPECT_GE(seenWidth(station.model.scene, stop, type.spriteWidth),
                          std::min<double>(type.spriteWidth, 400))
                    << type.imageName << " standing at " << stop;
            }
    }
}

// A train comes into sight at full speed and is seen braking, however the seconds reach the
// main loop.
TEST(DemoStations, ArrivingTrainsBrakeInSight) {
    for (const auto& station : readDemoStations()) {
        SCOPED_TRACE(u8(station.path));
        const StationModel& model = station.model;
        for (int t = 1; t <= 2; ++t)
            for (const TrainType& type : model.timetable(t).trainTypes) {
                SCOPED_TRACE(type.imageName + " run-in " + std::to_string(type.runInSeconds));
                // Each round is one pattern of how the seconds reach the main loop; braking must
                // stay in view under every one.
                for (const SeenSeconds& seconds : seenSecondRounds()) {
                    // runArrival reports the x at which the train began to brake.
                    const Arrival arrival =
                        runArrival(model.platformFlag, model.arrivalLeadSeconds, type, seconds);
                    EXPECT_GE(seenWidth(model.scene, arrival.brakingX, type.spriteWidth),
                              kSeenWhenBraking)
                        << "braking from x " << arrival.brakingX;
                }
            }
    }
}

} // namespace
