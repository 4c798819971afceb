/*
 * Times loading a station file: a busy station built in memory is written once to a temporary
 * folder, and each iteration reads it into one reused model, fixes up its data and checks its
 * schedule hours.
 */
#include "core/station_file.h"
#include "tools/station_file_writer.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <fstream>

namespace {

// A full station as the demo stations are: a Japanese mark and a minute in most slots,
// named train types and scene pictures.
StationModel busyStation() {
    StationModel m;
    m.stationName = "見本駅";
    m.footerText = "白線の内側でお待ちください";
    m.platformFlag = "左空";
    m.arrivalLeadSeconds = 40;
    for (int t = 1; t <= 2; ++t) {
        Timetable& tt = m.timetable(t);
        tt.hourStripCaption = "時";
        tt.boardCaption = t == 1 ? "上り 東京方面" : "下り 大阪方面";
        for (int row = 1; row <= kRows; ++row) {
            // Hour row 1 shows 5 and the hours wrap past 23 to 0.
            tt.hours[row] = (row + 4) % 24;
            for (int column = 1; column <= kColumns; ++column) {
                const int g = flatIndex(row, column);
                // Every fourth column has no mark, other odd columns one character and even ones
                // two: column 2 gets 快速, column 3 普, column 4 nothing.
                tt.marks[g] = column % 4 == 0 ? "" : (column % 2 ? "普" : "快速");
                tt.minutes[g] = column * 2 - 1;
                // Type ids cycle through 1..5: column 1 gives 2, column 5 gives 1.
                tt.slotTypeId[g] = std::int16_t(column % 5 + 1);
            }
        }
        for (int k = 0; k < kTrainTypes; ++k) {
            TrainType& type = tt.trainTypes[k];
            type.typeId = std::int16_t(k + 1);
            type.imageName = "電車" + std::to_string(k);
            type.entryDistance = 1700.5;
            type.spriteY = 212;
            type.spriteWidth = 1400;
            type.spriteHeight = 96;
            type.topSpeed = -24;
            type.runInSeconds = 12;
            type.doorMode = "開";
            type.departureMode = "直";
            type.timedSound = "発車ベル";
            type.stopSound = "停車";
            type.departWarnSound = "ドア";
        }
    }
    return m;
}

void BM_ReadAndFixUpStationFile(benchmark::State& state) {
    QTemporaryDir dir;
    const std::filesystem::path path = std::filesystem::path(dir.path().toStdString()) / "駅.CSV";
    // Written once outside the timed loop, so only reading and checking are measured.
    std::ofstream(path, std::ios::binary) << encodeItemFile(stationFileLines(busyStation()));
    StationModel model;
    for (auto _ : state) {
        readStationFile(model, path);
        fixUpStationData(model);
        checkScheduleHours(model, path);
        benchmark::DoNotOptimize(model.timetable(2).hours[22]);
    }
    // Counting the file's size per iteration makes the report a read throughput.
    state.SetBytesProcessed(state.iterations() * std::int64_t(std::filesystem::file_size(path)));
}
BENCHMARK(BM_ReadAndFixUpStationFile)->Unit(benchmark::kMicrosecond);

} // namespace
