#pragma once

#include "boards/board_scroll.h"
#include "boards/cell_store.h"

#include <QObject>

#include <array>

class BoardCellEdit;
class PictureBox;
class QScrollBar;
class QWidget;

// The two timetable boards on the main window's client area: for each board its viewport
// and surface with the 660 cell pairs, its hour strip with the 22 hour labels, and its two
// scroll bars. The widgets show the cell store and the board scroll and follow every change
// of them; what the user types into a box goes into the store, and a scroll bar the user
// moves sets the board scroll's value. The widgets are children of `parent`.
class BoardsView : public QObject {
public:
    BoardsView(QWidget* parent, CellStore& cells, BoardScroll& scroll);

    BoardCellEdit* cellBox(const CellId& id) const;
    BoardCellEdit* hourLabelBox(int index) const { return labels_[index]; }
    PictureBox* boardViewport(int timetable) const { return boards_[timetable - 1].viewport; }
    PictureBox* boardSurface(int timetable) const { return boards_[timetable - 1].surface; }
    PictureBox* stripViewport(int timetable) const { return boards_[timetable - 1].stripViewport; }
    PictureBox* stripSurface(int timetable) const { return boards_[timetable - 1].strip; }
    QScrollBar* scrollBar(ScrollBarId id) const { return bars_[int(id)]; }

private:
    struct Board {
        PictureBox* viewport = nullptr;
        PictureBox* surface = nullptr;
        PictureBox* stripViewport = nullptr;
        PictureBox* strip = nullptr;
    };

    void buildBoard(QWidget* parent, int timetable);
    void buildScrollBar(QWidget* parent, ScrollBarId id);
    void showCell(const CellId& id);
    void showHourLabel(int index);
    void showScroll(ScrollBarId id);

    CellStore& cells_;
    BoardScroll& scroll_;
    std::array<Board, 2> boards_;
    // [timetable - 1][row - 1][index][mark, minute]
    std::array<std::array<std::array<std::array<BoardCellEdit*, 2>, kColumns>, kRows>, 2> boxes_{};
    std::array<BoardCellEdit*, kHourLabels> labels_{};
    std::array<QScrollBar*, 4> bars_{};
};
