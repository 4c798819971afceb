/*
 * Builds the demo stations' StationModels from hand-written designs. A StationDesign holds a
 * station's settings, its scene, board captions, twenty TypeDesigns for each timetable and a
 * service pattern. buildModel turns each TypeDesign into a TrainType through calibratedType, which
 * takes the entry distance from stoppingPosition and the run-in from calibrateRunIn, then
 * fillTimetable fills the board's slots by cycling through the pattern. Any design that cannot be
 * calibrated throws a Failure naming the station file. demoStations builds both stations, each
 * with its scene, so the pictures stay with the model that names them.
 */
#include "tools/demo_stations.h"

#include "tools/demo_calibration.h"
#include "tools/demo_fleet.h"
#include "tools/demo_sound_names.h"

#include "platform/failure.h"
#include "trains/stopping_position.h"

#include <algorithm>

namespace {

namespace snd = demo_sound;

// One train type as designed; run-in and entry distance follow from the calibration.
struct TypeDesign {
    // A short label. Several types may share one, such as the many "普" types.
    const char* mark; // what the board shows for its slots
    // A fleet train's name. It is used both to look up the train's width and as the type's image
    // name.
    const char* train;
    // 1 from the left, -1 from the right. Braking sheds 0.002 pixel a pass for seven seconds,
    // at least 630 passes: only from one pixel a pass does a train come down to its creep.
    int topSpeed;
    // These strings are copied unchanged into the TrainType. An empty timed sound is given with
    // offset 0.
    const char* doorMode;
    const char* departureMode;
    const char* timedSound;
    int timedSoundOffset;
    const char* stopSound;
    const char* departWarnSound;
};

// Timetables are numbered 1 and 2, so index 0 of captions, types and servicePattern is never used.
struct StationDesign {
    std::string fileName;
    std::string name;
    std::string platformFlag;
    int arrivalLead;
    int timetableSeed;  // shifts first minutes and gaps, so that stations differ
    int rightEndAtStop; // where the front of a train arriving from the left stops
    DemoScene scene;
    std::string footer;
    std::string captions[3]; // board captions of timetables 1 and 2
    std::vector<TypeDesign> types[3];
    // Entries are 1-based type ids and may repeat. The pattern's length need not divide the number
    // of slots, since fillTimetable wraps around it.
    std::vector<int> servicePattern[3]; // type ids in the order trains run
};

TrainType calibratedType(const StationDesign& station, const TypeDesign& design, int id,
                         int spriteY) {
    const FleetTrain& train = fleetTrain(design.train);
    TrainType type;
    type.typeId = std::int16_t(id);
    type.imageName = design.train;
    type.spriteWidth = std::int16_t(train.width);
    type.topSpeed = std::int16_t(design.topSpeed);
    // With the entry distance still 0, the stopping position is the distance the train runs.
    const auto travel = stoppingPosition(station.platformFlag, type);
    if (!travel)
        throw Failure(station.fileName + ": " + design.train + " has no stopping position");
    if (design.topSpeed > 0) {
        // Starts wholly left of the picture, stops with its front at the platform's mark.
        const double stopX = station.rightEndAtStop - train.width;
        // The start lies far enough back to stop at stopX, and at least one train width back. For
        // example, a run of 1500 px for a train 200 px wide, with rightEndAtStop 900, gives stopX
        // 700 and an entry distance of 800.
        type.entryDistance = std::max<double>(*travel - stopX, train.width);
    } else {
        // Starts just out of sight on the right.
        type.entryDistance = -(station.scene.hiddenFromX + 10);
    }
    // The doors open before they close: run-in + 10 < lead - 4.
    const auto runIn = calibrateRunIn(station.platformFlag, station.arrivalLead, type, 0,
                                      station.arrivalLead - 15);
    if (!runIn)
        throw Failure(station.fileName + ": no run-in brakes " + design.train +
                      " to its creep near its stopping position");
    type.runInSeconds = std::int16_t(*runIn);
    type.spriteY = spriteY;
    type.spriteHeight = std::int16_t(kTrainHeight);
    type.doorMode = design.doorMode;
    type.departureMode = design.departureMode;
    type.timedSound = design.timedSound;
    type.timedSoundOffset = std::int16_t(design.timedSoundOffset);
    type.stopSound = design.stopSound;
    type.departWarnSound = design.departWarnSound;
    return type;
}

// Minutes between trains by hour of the day: busy mornings and evenings, quiet nights.
int gapMinutes(int hour, int index) {
    // Five gaps per kind of hour, cycled by index, so the spacing varies within an hour.
    static const int rush[] = {3, 4, 3, 5, 4};
    static const int day[] = {5, 7, 6, 8, 6};
    static const int quiet[] = {8, 10, 7, 9, 10};
    // Hours 7–9 and 17–19 are busy, the rest of 6–21 are daytime, and the other hours are quiet.
    // For example, hour 8 with index 7 picks rush[2], which is 3 minutes.
    const int* gaps = (hour >= 7 && hour <= 9) || (hour >= 17 && hour <= 19) ? rush
                      : (hour >= 6 && hour <= 21)                            ? day
                                                                             : quiet;
    return gaps[index % 5];
}

void fillTimetable(Timetable& tt, const StationDesign& station, int t) {
    tt.hourStripCaption = "時";
    tt.boardCaption = station.captions[t];
    const auto& pattern = station.servicePattern[t];
    const auto& types = station.types[t];
    std::size_t next = 0;
    for (int row = 1; row <= kRows; ++row) {
        // Row 1 is 4 o'clock and row 20 is 23. Rows 21 and 22 wrap to 0 and 1.
        const int hour = row <= 20 ? row + 3 : row - 21; // 4..23, then 0 and 1
        tt.hours[row] = hour;
        // The first minute falls in 0..4 and shifts with row, timetable and seed. For the city's
        // timetable 1, row 1 starts at (3 + 2 + 0) % 5 = 0.
        int minute = (row * 3 + t * 2 + station.timetableSeed) % 5;
        // An hour fills columns until the minute passes 56 or the row runs out. Columns left over
        // are not written.
        for (int column = 1, index = 0; column <= kColumns && minute <= 56; ++column, ++index) {
            const int g = flatIndex(row, column);
            // `next` is shared across all rows, so the pattern runs on from hour to hour instead
            // of restarting.
            const int id = pattern[next++ % pattern.size()];
            tt.marks[g] = types[std::size_t(id - 1)].mark;
            tt.minutes[g] = minute;
            tt.slotTypeId[g] = std::int16_t(id);
            // Mixing row, timetable and seed into the index staggers the gaps between hours and
            // between stations. For the city's row 1 (hour 4, quiet), column 1 adds quiet[2] = 7,
            // so the next train is at minute 7.
            minute += gapMinutes(hour, index + row + t + station.timetableSeed);
        }
    }
}

StationModel buildModel(const StationDesign& station) {
    StationModel model;
    model.stationName = station.name;
    model.footerText = station.footer;
    model.arrivalLeadSeconds = std::int16_t(station.arrivalLead);
    model.scene = station.scene.scene;
    model.platformFlag = station.platformFlag;
    // Indexed by timetable number: timetable 1's trains run on the far track and timetable 2's on
    // the near one.
    const int spriteY[3] = {0, kFarTrackY, kNearTrackY};
    for (int t = 1; t <= 2; ++t) {
        Timetable& tt = model.timetable(t);
        const auto& types = station.types[t];
        // The check runs before any type is calibrated, so a design with the wrong count fails
        // with this message, not a calibration error.
        if (types.size() != kTrainTypes)
            throw Failure(station.fileName + ": a timetable needs twenty train types");
        for (int k = 0; k < kTrainTypes; ++k)
            tt.trainTypes[k] = calibratedType(station, types[std::size_t(k)], k + 1, spriteY[t]);
        fillTimetable(tt, station, t);
    }
    return model;
}

StationDesign cityDesign() {
    StationDesign s;
    s.fileName = "くおらる中央.CSV";
    s.name = "くおらる中央";
    s.platformFlag = "左空";
    s.arrivalLead = 60;
    s.timetableSeed = 0;
    // Left-arriving trains stop with their front at x 900, inside the 937 px the scene shows.
    s.rightEndAtStop = 900;
    s.scene = cityScene();
    s.footer = "くおらる中央駅, 1番線・2番線 ご案内 ― 黄色い線の内側でお待ちください";
    s.captions[1] = "1番線 上り みなと方面";
    s.captions[2] = "2番線 下り やまのて方面";
    // A topSpeed of 1 enters from the left and -1 from the right.
    s.types[1] = {
        {"普", "電車4両", 1, "開", "直", snd::approaching, -45, snd::brake, snd::bell},
        {"普", "電車4両", 1, "開", "折", snd::boarding, -20, snd::airRelease, snd::melody},
        {"普", "電車2両", 1, "開", "直", "", 0, snd::brake, snd::bell},
        {"快", "快速6両", 1, "開", "直", snd::departing, 0, snd::brake, snd::melody},
        {"快", "快速6両", 1, "閉", "直", snd::approaching, -30, snd::airRelease, snd::bell},
        {"急", "急行7両", -1, "開", "直", snd::boarding, -6, snd::brake, snd::bell},
        {"急", "急行7両", -1, "開", "", snd::departing, 5, snd::airRelease, snd::melody},
        {"特", "特急8両", -1, "開", "直", snd::approaching, -50, snd::brake, snd::melody},
        {"特", "特急8両", 1, "開", "直", snd::boarding, 10, snd::brake, snd::bell},
        {"回", "電車4両", 1, "閉", "直", "", 0, snd::airRelease, snd::bell},
        {"普", "電車2両", 1, "無", "直", snd::boarding, -15, snd::brake, snd::bell},
        {"普", "電車4両", 1, "開", "直", snd::departing, 3, snd::airRelease, snd::bell},
        {"快", "快速6両", 1, "開", "折", snd::approaching, -40, snd::brake, snd::melody},
        {"急", "急行7両", -1, "閉", "直", snd::boarding, -10, snd::brake, snd::bell},
        {"特", "特急8両", -1, "無", "折", snd::departing, 0, snd::airRelease, snd::melody},
        {"普", "電車4両", 1, "開", "直", snd::approaching, -25, snd::brake, snd::bell},
        {"普", "電車2両", 1, "開", "直", snd::departing, 8, snd::airRelease, snd::melody},
        {"快", "快速6両", 1, "開", "直", "", 0, snd::brake, snd::bell},
        {"急", "急行7両", -1, "開", "直", snd::approaching, -35, snd::brake, snd::melody},
        {"特", "特急8両", 1, "開", "直", snd::departing, 0, snd::brake, snd::melody},
    };
    s.types[2] = {
        {"普", "電車4両", 1, "開", "直", snd::boarding, -20, snd::airRelease, snd::melody},
        {"普", "電車2両", 1, "開", "直", snd::approaching, -45, snd::brake, snd::bell},
        {"急", "急行7両", -1, "開", "直", snd::departing, 0, snd::brake, snd::melody},
        {"快", "快速6両", 1, "開", "直", "", 0, snd::brake, snd::bell},
        {"特", "特急8両", -1, "開", "直", snd::approaching, -50, snd::airRelease, snd::melody},
        {"特", "特急8両", 1, "閉", "折", snd::boarding, -6, snd::brake, snd::bell},
        {"普", "電車4両", 1, "無", "", snd::departing, 5, snd::brake, snd::bell},
        {"快", "快速6両", 1, "開", "折", snd::approaching, -30, snd::airRelease, snd::melody},
        {"急", "急行7両", -1, "閉", "直", snd::boarding, -15, snd::brake, snd::bell},
        {"回", "電車2両", 1, "閉", "直", "", 0, snd::airRelease, snd::bell},
        {"普", "電車4両", 1, "開", "直", snd::approaching, -40, snd::brake, snd::melody},
        {"普", "電車2両", 1, "開", "折", snd::departing, 10, snd::airRelease, snd::bell},
        {"快", "快速6両", 1, "閉", "直", snd::boarding, -25, snd::brake, snd::melody},
        {"急", "急行7両", -1, "開", "", snd::approaching, -35, snd::airRelease, snd::bell},
        {"特", "特急8両", 1, "開", "直", snd::departing, 0, snd::brake, snd::melody},
        {"普", "電車4両", 1, "開", "直", "", 0, snd::brake, snd::bell},
        {"快", "快速6両", 1, "無", "直", snd::approaching, -10, snd::brake, snd::bell},
        {"急", "急行7両", -1, "開", "折", snd::departing, 3, snd::brake, snd::melody},
        {"特", "特急8両", -1, "開", "直", snd::boarding, -6, snd::airRelease, snd::bell},
        {"普", "電車2両", 1, "開", "直", snd::departing, 8, snd::brake, snd::melody},
    };
    // 25 entries for timetable 1 and 24 for timetable 2. Each is a 1-based index into the matching
    // types list.
    s.servicePattern[1] = {1,  4,  2,  6, 3,  8,  12, 5, 16, 7, 11, 9, 1,
                           13, 17, 14, 2, 18, 10, 19, 4, 15, 3, 20, 6};
    s.servicePattern[2] = {1, 2,  3,  4, 11, 5,  7,  8,  16, 9,  12, 6,
                           1, 13, 14, 2, 15, 17, 10, 18, 20, 19, 4,  11};
    return s;
}

StationDesign birchDesign() {
    StationDesign s;
    s.fileName = "しらかば台.csv";
    s.name = "しらかば台";
    s.platformFlag = "右空";
    s.arrivalLead = 75;
    s.timetableSeed = 3;
    // The front stops at 590, well left of the building at 850, so the whole train can be seen.
    s.rightEndAtStop = 590;
    s.scene = birchScene();
    s.footer = "しらかば台駅, 白樺の森と湖への玄関口 ― 足元にご注意ください";
    s.captions[1] = "1番線 上り みずうみ方面";
    s.captions[2] = "2番線 下り 高原方面";
    s.types[1] = {
        {"普", "快速6両", -1, "開", "直", snd::approaching, -45, snd::brake, snd::bell},
        {"普", "快速6両", -1, "開", "折", snd::boarding, -20, snd::airRelease, snd::melody},
        {"快", "急行7両", -1, "開", "直", snd::departing, 0, snd::brake, snd::melody},
        {"快", "急行7両", -1, "閉", "直", "", 0, snd::airRelease, snd::bell},
        {"特", "特急8両", 1, "開", "直", snd::approaching, -50, snd::brake, snd::melody},
        {"特", "特急8両", 1, "無", "折", snd::boarding, -6, snd::brake, snd::bell},
        {"回", "電車2両", 1, "閉", "直", "", 0, snd::airRelease, snd::bell},
        {"普", "電車4両", 1, "開", "直", snd::departing, 5, snd::brake, snd::bell},
        {"普", "快速6両", -1, "開", "直", snd::approaching, -30, snd::brake, snd::melody},
        {"急", "急行7両", -1, "開", "", snd::boarding, -15, snd::airRelease, snd::melody},
        {"普", "快速6両", -1, "無", "直", snd::departing, 10, snd::brake, snd::bell},
        {"急", "急行7両", -1, "開", "折", snd::approaching, -35, snd::brake, snd::bell},
        {"特", "特急8両", 1, "閉", "直", snd::departing, 0, snd::airRelease, snd::melody},
        {"普", "電車4両", 1, "開", "折", "", 0, snd::brake, snd::bell},
        {"普", "快速6両", -1, "開", "直", snd::boarding, -25, snd::brake, snd::melody},
        {"急", "急行7両", -1, "開", "直", snd::approaching, -40, snd::airRelease, snd::bell},
        {"快", "快速6両", -1, "閉", "直", snd::departing, 3, snd::brake, snd::melody},
        {"回", "電車4両", 1, "閉", "直", "", 0, snd::brake, snd::bell},
        {"急", "急行7両", -1, "開", "直", snd::boarding, -10, snd::brake, snd::melody},
        {"特", "特急8両", 1, "開", "", snd::departing, 8, snd::airRelease, snd::bell},
    };
    s.types[2] = {
        {"普", "急行7両", -1, "開", "直", snd::boarding, -20, snd::airRelease, snd::melody},
        {"普", "快速6両", -1, "開", "直", snd::approaching, -45, snd::brake, snd::bell},
        {"特", "特急8両", 1, "開", "直", snd::departing, 0, snd::brake, snd::melody},
        {"快", "快速6両", -1, "閉", "折", "", 0, snd::brake, snd::bell},
        {"普", "電車4両", 1, "開", "直", snd::approaching, -50, snd::airRelease, snd::melody},
        {"急", "急行7両", -1, "無", "直", snd::boarding, -6, snd::brake, snd::bell},
        {"回", "電車2両", 1, "閉", "折", "", 0, snd::airRelease, snd::bell},
        {"普", "快速6両", -1, "開", "", snd::departing, 5, snd::brake, snd::bell},
        {"特", "特急8両", 1, "閉", "直", snd::approaching, -30, snd::brake, snd::melody},
        {"急", "急行7両", -1, "開", "直", snd::boarding, -15, snd::airRelease, snd::bell},
        {"普", "快速6両", -1, "開", "折", snd::departing, 10, snd::brake, snd::melody},
        {"快", "急行7両", -1, "無", "直", snd::approaching, -35, snd::brake, snd::bell},
        {"普", "電車4両", 1, "開", "直", "", 0, snd::brake, snd::melody},
        {"特", "特急8両", 1, "開", "折", snd::departing, 0, snd::airRelease, snd::bell},
        {"普", "急行7両", -1, "開", "直", snd::boarding, -25, snd::brake, snd::melody},
        {"快", "快速6両", -1, "開", "直", snd::approaching, -40, snd::brake, snd::bell},
        {"急", "急行7両", -1, "閉", "", snd::departing, 3, snd::airRelease, snd::melody},
        {"回", "電車4両", 1, "閉", "直", "", 0, snd::brake, snd::bell},
        {"普", "快速6両", -1, "開", "直", snd::boarding, -10, snd::brake, snd::bell},
        {"特", "特急8両", 1, "開", "直", snd::departing, 8, snd::airRelease, snd::melody},
    };
    // 22 entries each. Ids outside 1..20 would index past the types list.
    s.servicePattern[1] = {1,  3, 8,  2, 5,  9,  10, 14, 11, 6,  15,
                           12, 1, 16, 4, 19, 17, 13, 7,  20, 18, 2};
    s.servicePattern[2] = {1,  2, 5,  3,  8,  4,  10, 11, 13, 6,  15,
                           12, 9, 16, 19, 14, 17, 1,  7,  20, 18, 2};
    return s;
}

} // namespace

std::vector<DemoStation> demoStations() {
    std::vector<DemoStation> stations;
    // Each design is copied for the loop. Its scene travels with the model, so the pictures stay
    // beside the station file that names them.
    for (StationDesign design : {cityDesign(), birchDesign()})
        stations.push_back(DemoStation{design.fileName, buildModel(design), design.scene});
    return stations;
}
