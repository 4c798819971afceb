/*
 * Maps hour rows to the 44 hour-label slots and writes each label from a timetable's stored hour.
 */
#include "boards/hour_labels.h"

int hourLabelIndex(int timetable, int row) {
    if (row == kRows)
        return timetable == 1 ? 42 : 43;
    // Rows 1..21 of board 1 take 0..20 and those of board 2 take 21..41, so row 3 of board 2 is
    // 23.
    return timetable == 1 ? row - 1 : row + 20;
}

std::string hourLabelText(int row, std::int32_t hour) {
    if (row >= kFirstAfterMidnightRow && hour >= 24 && hour <= 26)
        return std::to_string(hour - 24);
    return std::to_string(hour);
}

void fillHourLabels(const StationModel& model, CellStore& cells) {
    for (int t = 1; t <= 2; ++t)
        for (int row = 1; row <= kRows; ++row)
            cells.setHourLabel(hourLabelIndex(t, row),
                               hourLabelText(row, model.timetable(t).hours[row]));
}
