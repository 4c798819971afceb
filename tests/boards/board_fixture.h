#pragma once

#include "boards/hour_labels.h"
#include "boards/mark_cells.h"
#include "boards/minute_cells.h"
#include "core/station_model.h"

#include <memory>
#include <string>

// A station whose boards are full: hours 4 .. 25, and in every slot a mark and a minute that
// depend on `seed`, so that two seeds give two stations that differ in every cell. Every
// seventh slot has no mark.
inline std::unique_ptr<StationModel> fullBoardStation(int seed) {
    auto model = std::make_unique<StationModel>();
    for (int t = 1; t <= 2; ++t) {
        Timetable& timetable = model->timetable(t);
        for (int row = 1; row <= kRows; ++row)
            timetable.hours[row] = row + 3;
        for (int g = 1; g <= kSlots; ++g) {
            const int n = g + seed + 100 * t;
            timetable.marks[g] = n % 7 == 0 ? "" : (n % 2 ? "快" : "普") + std::to_string(seed);
            timetable.minutes[g] = (n * 7) % 60;
        }
    }
    return model;
}

// The board steps of a station start, in their order.
inline void runBoardSteps(const StationModel& model, CellStore& cells) {
    fillHourLabels(model, cells);
    for (int t = 1; t <= 2; ++t)
        fillBoardMarks(model, cells, t);
    for (int t = 1; t <= 2; ++t)
        resetBoardMarkColours(cells, t);
    for (int t = 1; t <= 2; ++t)
        resetBoardMinuteColours(cells, t);
    for (int t = 1; t <= 2; ++t)
        fillBoardMinutes(model, cells, t);
    for (int t = 1; t <= 2; ++t)
        blankEmptySlots(cells, t);
}
