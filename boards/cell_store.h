#pragma once

#include "core/station_model.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

// Colours as the system stores them (0x00BBGGRR); the normal cell colour is the system's
// window-background colour, resolved by the widgets.
inline constexpr std::uint32_t kHighlightColour = 33023; // 0x0080FF, orange
inline constexpr std::uint32_t kNormalCellColour = 0x80000005;
inline constexpr std::uint32_t kWhite = 0x00FFFFFF;

enum class CellKind { Mark, Minute };

// One text box of a board: timetable 1..2, row 1..22, index 0..29 (column - 1).
struct CellId {
    int timetable = 1;
    int row = 1;
    int index = 0;
    CellKind kind = CellKind::Mark;
    bool operator==(const CellId&) const = default;
};

struct CellPair {
    CellId mark;
    CellId minute;
};

struct Cell {
    std::string text;
    std::uint32_t backColour = kNormalCellColour;
};

inline constexpr int kHourLabels = 44; // Text1(0)..Text1(43)

// The cell pair of a slot: the mark cell and minute cell with index column - 1.
CellPair cellPair(int timetable, int row, int column);

// Calls f(row, column) for every slot of a board, row by row, columns ascending.
template <class F> void forEachSlot(F f) {
    for (int row = 1; row <= kRows; ++row)
        for (int column = 1; column <= kColumns; ++column)
            f(row, column);
}

// The cell named by its control array and index, e.g. Text47(3). Nothing for an array
// that is not a mark or minute array, or an index outside 0..29.
std::optional<CellId> controlCell(int arrayNumber, int index);
// The control array that holds a cell's row, e.g. 47 for the mark cells of row 1 of board 2.
int controlArrayOf(const CellId& cell);

// Text and back colour of every cell of both boards and of the 44 hour labels. The rules
// of the boards and of the highlight read and write this store only; the widgets show it
// and are told of each change.
class CellStore {
public:
    using CellListener = std::function<void(const CellId&)>;
    using LabelListener = std::function<void(int index)>;

    // The texts and colours the window is created with, before any station is loaded.
    CellStore();

    const Cell& cell(const CellId& id) const { return slot(id); }
    void setText(const CellId& id, const std::string& text);
    void setBackColour(const CellId& id, std::uint32_t colour);
    // Paints both cells of a slot's pair (row 1..22, index 0..29).
    void paintPair(int timetable, int row, int index, std::uint32_t colour);
    // A pair is empty when its mark cell's text is empty.
    bool pairEmpty(int timetable, int row, int index) const;

    const std::string& hourLabel(int index) const { return labels_[index]; }
    void setHourLabel(int index, const std::string& text);

    // Widgets listen to repaint just what changed; a change to the same value tells nobody.
    void setCellListener(CellListener listener) { cellListener_ = std::move(listener); }
    void setLabelListener(LabelListener listener) { labelListener_ = std::move(listener); }

private:
    Cell& slot(const CellId& id) {
        return cells_[id.timetable - 1][id.row - 1][id.index][id.kind == CellKind::Minute];
    }
    const Cell& slot(const CellId& id) const {
        return cells_[id.timetable - 1][id.row - 1][id.index][id.kind == CellKind::Minute];
    }

    std::array<std::array<std::array<std::array<Cell, 2>, kColumns>, kRows>, 2> cells_{};
    std::array<std::string, kHourLabels> labels_{};
    CellListener cellListener_;
    LabelListener labelListener_;
};
