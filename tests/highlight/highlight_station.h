#pragma once

#include "boards/board_scroll.h"
#include "boards/cell_store.h"
#include "core/station_model.h"

#include <set>
#include <string>
#include <utility>

// Service-day second of a time of day on the service-day scale (hours 3..26).
inline constexpr double at(int hour, int minute, int second = 0) {
    return hour * 3600.0 + minute * 60.0 + second;
}

// A cell pair by hour row and column.
using Pair = std::pair<int, int>;
using Pairs = std::set<Pair>;

// The colour of a pair of board t; a pair whose two cells differ fails the test.
std::uint32_t colourOf(const CellStore& cells, int t, int row, int column);
// The pairs of board t in this colour.
Pairs pairsIn(const CellStore& cells, int t, std::uint32_t colour);
// 'H' for the highlight colour, 'N' for the normal cell colour, '.' for any other.
char colourLetter(std::uint32_t colour);

// A station as the start-up sequence leaves it before the highlight steps: both timetables
// with the hour r + 3 in hour row r (row 1 is 04, row 22 is 25), no trains, the run-time
// records at their start values, both boards filled and in the normal cell colour, both
// bars at 0.
struct HighlightStation {
    StationModel model;
    CellStore cells;
    BoardScroll scroll;

    HighlightStation();

    // A train at hour:minute in (row, column), held as the minute within the row's hour.
    void train(int t, int row, int column, int hour, int minute, const std::string& mark = "普");
    // A slot's minute as the station file gives it, with or without a mark.
    void slot(int t, int row, int column, double minute, const std::string& mark = "普");
    // Trains in columns from, from + 1 .. to, the first at hour:minute, then every `step`
    // minutes.
    void trains(int t, int row, int from, int to, int hour, int minute, int step);

    // Puts the marks into the mark cells, as the board set-up steps do.
    void fillBoards();
    // Gives every cell of board t this colour.
    void paintBoard(int t, std::uint32_t colour);
    // The board steps of the start-up sequence at `now`, both bars at 0 first.
    void placeHighlight(double now);

    Pairs pairsIn(int t, std::uint32_t colour) const { return ::pairsIn(cells, t, colour); }
    Pairs highlighted(int t) const { return pairsIn(t, kHighlightColour); }
    std::uint32_t colourOf(int t, int row, int column) const {
        return ::colourOf(cells, t, row, column);
    }
};
