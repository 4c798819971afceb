/*
 * Builds a richly filled sample station, writes item and station files, and reads this process's
 * I/O counters. sampleStation fills both timetables through fillTimetable, which shifts every
 * value by the timetable number t so that one timetable's data cannot pass for the other's.
 * writeStationFile turns a model into lines with stationFileLines and hands them to writeItemFile.
 * failureOf and the I/O counters feed assertions.
 */
#include "tests/support/station_fixture.h"

#include "platform/failure.h"
#include "tools/station_file_writer.h"

#include <fstream>

namespace {

void fillTimetable(Timetable& tt, int t) {
    // The marks cycle by (g + t) % 7 and cover an empty text, a comma, padding spaces, half-width
    // kana and quotes.
    const char* const marks[] = {"", "普", "快速", "A,1", " 急 ", "ｱﾟ", "\"特\""};
    tt.hourStripCaption = "時" + std::to_string(t);
    tt.boardCaption = t == 1 ? "上り, 東京方面" : "下り\r\n大阪方面";
    // Hours run from 5 on row 1; timetable 2 adds 100, so its row 1 is 105.
    for (int row = 1; row <= kRows; ++row)
        tt.hours[row] = row + 4 + (t - 1) * 100;
    for (int g = 1; g <= kSlots; ++g) {
        tt.marks[g] = marks[(g + t) % 7];
        // Gives fractional minutes and occasionally negative ones; for example g = 4 and t = 2
        // give 4 + 0.1 - 0.5 = 3.6, and g = 60 and t = 2 give -0.5.
        tt.minutes[g] = (g % 60) + (g % 3) * 0.1 - (t - 1) * 0.5;
        tt.slotTypeId[g] = std::int16_t((g + t) % 21);
    }
    for (int k = 0; k < kTrainTypes; ++k) {
        TrainType& type = tt.trainTypes[k];
        const std::string tag = std::to_string(t) + "_" + std::to_string(k);
        // Timetable 2's type ids start at 31, so no id is shared between the two timetables.
        type.typeId = std::int16_t(k + 1 + (t - 1) * 30);
        type.imageName = "列車" + tag;
        type.entryDistance = 100.5 + k + t;
        type.spriteY = -3.25 * k + t;
        type.spriteWidth = std::int16_t(1490 + k + t);
        type.spriteHeight = std::int16_t(80 + k);
        // Odd k gives a negative top speed and even k a positive one: with t = 1, k = 1 gives -2
        // and k = 2 gives 3.
        type.topSpeed = std::int16_t(k % 2 ? -(k + t) : k + t);
        type.runInSeconds = std::int16_t(10 + k + t);
        type.doorMode = k % 2 ? "開" : "閉";
        type.departureMode = k % 3 ? "直" : "戻";
        // Types 0, 3, 6 and so on get an empty timed sound.
        type.timedSound = k % 3 == 0 ? "" : "bell" + tag;
        type.timedSoundOffset = std::int16_t(-k - t);
        type.stopSound = "stop" + tag;
        type.departWarnSound = "warn" + tag;
    }
}

// One count of /proc/self/io, by its key with the colon, or -1.
long long ioCount(const std::string& wanted) {
    std::ifstream io("/proc/self/io");
    std::string key;
    long long value = 0;
    // Reads "key: value" pairs in order. If the file cannot be opened or a value fails to parse,
    // the loop ends and the function gives -1.
    while (io >> key >> value)
        if (key == wanted)
            return value;
    return -1;
}

} // namespace

StationModel sampleStation() {
    StationModel m;
    m.stationName = "見本駅, \"本線\"";
    fillTimetable(m.timetable(1), 1);
    fillTimetable(m.timetable(2), 2);
    m.footerText = "  足元に\r\nご注意";
    m.arrivalLeadSeconds = 45;
    m.scene.backgroundImage = "背景";
    m.scene.overlayImage = "panel";
    m.scene.overlayX = 10;
    m.scene.overlayY = -20;
    for (int n = 1; n <= kSceneLayers; ++n) {
        SceneLayer& layer = m.scene.layers[n];
        layer.imageName = "layer" + std::to_string(n);
        layer.x = std::int16_t(n * 10);
        layer.y = std::int16_t(n * 20);
        layer.width = std::int16_t(100 + n);
        layer.height = std::int16_t(50 + n);
    }
    // Layer 5 holds both ends of the 16-bit range.
    m.scene.layers[5].x = -32768;
    m.scene.layers[5].y = 32767;
    m.platformFlag = "左空";
    return m;
}

std::filesystem::path writeItemFile(const std::filesystem::path& folder, const std::string& name,
                                    const std::vector<std::vector<std::string>>& lines) {
    const std::filesystem::path path = folder / name;
    // Binary mode keeps the encoded bytes, line ends included, exactly as encodeItemFile gave
    // them.
    std::ofstream(path, std::ios::binary) << encodeItemFile(lines);
    return path;
}

std::filesystem::path writeStationFile(const std::filesystem::path& folder, const std::string& name,
                                       const StationModel& model) {
    return writeItemFile(folder, name, stationFileLines(model));
}

std::string failureOf(const std::function<void()>& action) {
    try {
        // Only a Failure is caught; any other exception reaches the calling test.
        action();
    } catch (const Failure& failure) {
        return failure.what();
    }
    return "(no failure)";
}

long long bytesReadByThisProcess() {
    return ioCount("rchar:");
}

long long readCallsByThisProcess() {
    return ioCount("syscr:");
}
