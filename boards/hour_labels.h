#pragma once

#include "boards/cell_store.h"
#include "core/station_model.h"

#include <string>

// The hour label Text1(i) of a board's hour row: Text1(0..20) and Text1(42) on the left strip,
// Text1(21..41) and Text1(43) on the right one.
int hourLabelIndex(int timetable, int row);

// What the label of hour row `row` shows for the stored hour: the service hours 24, 25 and 26
// of the last three rows show as the clock hours 0, 1 and 2.
std::string hourLabelText(int row, std::int32_t hour);

// Writes all 44 hour labels from the hours of both timetables.
void fillHourLabels(const StationModel& model, CellStore& cells);
