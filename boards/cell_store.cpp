/*
 * Holds the text and colour of every board cell and each hour-label text, and maps cells to the
 * control arrays that name their boxes. Setters change a value and then tell the one installed
 * listener, but only when the new value differs.
 */
#include "boards/cell_store.h"

CellPair cellPair(int timetable, int row, int column) {
    return {{timetable, row, column - 1, CellKind::Mark},
            {timetable, row, column - 1, CellKind::Minute}};
}

int controlArrayOf(const CellId& cell) {
    int markArray;
    // Board 1 row 1 uses arrays 2 and 3, row 22 uses 89 and 90, and row r between them 2r + 3, so
    // row 5 gives 13 and 14; board 2 uses 2r + 45, so its row 1 is 47.
    if (cell.timetable == 1)
        markArray = cell.row == 1 ? 2 : cell.row == kRows ? 89 : 2 * cell.row + 3;
    else
        markArray = cell.row == kRows ? 91 : 2 * cell.row + 45;
    return markArray + (cell.kind == CellKind::Minute ? 1 : 0);
}

std::optional<CellId> controlCell(int arrayNumber, int index) {
    if (index < 0 || index >= kColumns)
        return std::nullopt;
    // Tries all 88 mark and minute cells at this index and returns the first whose array matches;
    // no two cells share an array, so the search order does not change the result.
    for (int t = 1; t <= 2; ++t)
        for (int row = 1; row <= kRows; ++row)
            for (CellKind kind : {CellKind::Mark, CellKind::Minute}) {
                CellId id{t, row, index, kind};
                if (controlArrayOf(id) == arrayNumber)
                    return id;
            }
    return std::nullopt;
}

CellStore::CellStore() {
    // Each strip starts with the hours 4 .. 23, 0, 1.
    for (int i = 0; i < kHourLabels / 2 - 1; ++i)
        labels_[i] = labels_[i + 21] = std::to_string((i + 4) % 24);
    labels_[42] = labels_[43] = "1";
    // The left board's first row has white minute cells in its odd columns.
    for (int index = 0; index < kColumns; index += 2)
        slot({1, 1, index, CellKind::Minute}).backColour = kWhite;
}

void CellStore::setText(const CellId& id, const std::string& text) {
    Cell& c = slot(id);
    if (c.text == text)
        return;
    c.text = text;
    if (cellListener_)
        cellListener_(id);
}

void CellStore::setBackColour(const CellId& id, std::uint32_t colour) {
    Cell& c = slot(id);
    if (c.backColour == colour)
        return;
    c.backColour = colour;
    if (cellListener_)
        cellListener_(id);
}

void CellStore::paintPair(int timetable, int row, int index, std::uint32_t colour) {
    setBackColour({timetable, row, index, CellKind::Mark}, colour);
    setBackColour({timetable, row, index, CellKind::Minute}, colour);
}

bool CellStore::pairEmpty(int timetable, int row, int index) const {
    return slot({timetable, row, index, CellKind::Mark}).text.empty();
}

void CellStore::setHourLabel(int index, const std::string& text) {
    if (labels_[index] == text)
        return;
    labels_[index] = text;
    if (labelListener_)
        labelListener_(index);
}
