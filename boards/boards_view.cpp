/*
 * Builds the widgets of both timetable boards and keeps them in step with the cell store and the
 * board scroll. The constructor creates every picture box, text box, hour label and scroll bar,
 * showing current values in each as it is made, and only then installs the listeners. Store and
 * scroll changes come back through showCell, showHourLabel and showScroll; typing goes into the
 * store and bar moves into the scroll.
 */
#include "boards/boards_view.h"

#include "boards/board_cell_edit.h"
#include "boards/board_fonts.h"
#include "boards/board_layout.h"
#include "boards/hour_labels.h"
#include "boards/picture_box.h"
#include "platform/twips.h"

#include <QPointer>
#include <QScrollBar>

namespace {

// An item of a control array carries the window's name for it: Text47(3) is "Text47_3".
QString itemName(const QString& array, int index) {
    // For example itemName("Picture3", 0) gives "Picture3_0", with no padding of the index.
    return QStringLiteral("%1_%2").arg(array).arg(index);
}

const char* const kBarNames[] = {"HScroll1", "HScroll2", "VScroll1", "VScroll2"};

} // namespace

BoardsView::BoardsView(QWidget* parent, CellStore& cells, BoardScroll& scroll)
    : QObject(parent), cells_(cells), scroll_(scroll) {
    for (int t = 1; t <= 2; ++t)
        buildBoard(parent, t);
    for (ScrollBarId id : {ScrollBarId::HScroll1, ScrollBarId::HScroll2, ScrollBarId::VScroll1,
                           ScrollBarId::VScroll2})
        buildScrollBar(parent, id);
    // The store and the scroll may outlive the widgets; a change after they are gone shows
    // nowhere.
    QPointer<BoardsView> self(this);
    // Each setter replaces whatever listener the store or scroll held before, so only the latest
    // view is told of changes.
    cells_.setCellListener([self](const CellId& id) {
        if (self)
            self->showCell(id);
    });
    cells_.setLabelListener([self](int index) {
        if (self)
            self->showHourLabel(index);
    });
    scroll_.setListener([self](ScrollBarId id) {
        if (self)
            self->showScroll(id);
    });
}

BoardCellEdit* BoardsView::cellBox(const CellId& id) const {
    // The last index is 0 for a mark box and 1 for a minute box, the order buildBoard fills;
    // id.index is already column - 1.
    return boxes_[id.timetable - 1][id.row - 1][id.index][id.kind == CellKind::Minute];
}

void BoardsView::buildBoard(QWidget* parent, int t) {
    Board& board = boards_[t - 1];
    board.stripViewport = new PictureBox(parent, stripViewportLayout(t));
    board.strip =
        new PictureBox(board.stripViewport->client(), stripSurfaceLayout(t), stripLines(t));
    board.viewport = new PictureBox(parent, boardViewportLayout(t));
    board.surface = new PictureBox(board.viewport->client(), boardSurfaceLayout(t), boardLines(t));
    board.stripViewport->setObjectName(itemName("Picture5", t - 1));
    board.strip->setObjectName(itemName("Picture4", t - 1));
    board.viewport->setObjectName(itemName("Picture3", t - 1));
    board.surface->setObjectName(itemName("Picture2", t - 1));

    const QFont markFont = markCellFont();
    const QFont minuteFont = minuteCellFont();
    // Each hour row's boxes stand in a see-through strip of their own: a widget's repaint
    // looks at all its siblings, and sixty are far fewer than a board's 1320.
    std::array<QWidget*, kRows> rowStrips{};
    for (int row = 1; row <= kRows; ++row) {
        // A row strip takes its top and height from the row's first mark cell and spans the whole
        // surface width.
        const QRect first = cellRect(cellPair(t, row, 1).mark);
        rowStrips[row - 1] = new QWidget(board.surface->client());
        rowStrips[row - 1]->setGeometry(0, first.top(), board.surface->client()->width(),
                                        first.height());
    }
    forEachSlot([&](int row, int column) {
        const CellPair pair = cellPair(t, row, column);
        QWidget* rowStrip = rowStrips[row - 1];
        for (const CellId& id : {pair.mark, pair.minute}) {
            const bool mark = id.kind == CellKind::Mark;
            // The cell rectangle is in surface coordinates, so it is shifted up by the strip's top
            // into the strip's own coordinates.
            auto* box = new BoardCellEdit(
                rowStrip, cellRect(id).translated(0, -rowStrip->y()), mark ? markFont : minuteFont,
                (mark ? Qt::AlignRight : Qt::AlignHCenter) | Qt::AlignVCenter);
            box->setObjectName(
                itemName(QStringLiteral("Text%1").arg(controlArrayOf(id)), id.index));
            boxes_[t - 1][row - 1][id.index][!mark] = box;
            // textEdited, unlike textChanged, is not emitted for text put in with setText, so only
            // the user's edits reach the store here.
            connect(box, &QLineEdit::textEdited, this,
                    [this, id](const QString& text) { cells_.setText(id, text.toStdString()); });
            // Shows the store's current text and colour now, because the store's listener is
            // installed only after everything is built.
            showCell(id);
        }
    });

    for (int row = 1; row <= kRows; ++row) {
        const int index = hourLabelIndex(t, row);
        auto* label = new BoardCellEdit(board.strip->client(), hourLabelRect(row), minuteFont,
                                        Qt::AlignHCenter | Qt::AlignVCenter);
        label->setObjectName(itemName("Text1", index));
        // Hour labels get one fixed colour here; the store keeps only their texts, so
        // showHourLabel never changes it.
        label->showColour(kInactiveTitleBar);
        labels_[index] = label;
        connect(label, &QLineEdit::textEdited, this, [this, index](const QString& text) {
            cells_.setHourLabel(index, text.toStdString());
        });
        showHourLabel(index);
    }
}

void BoardsView::buildScrollBar(QWidget* parent, ScrollBarId id) {
    auto* bar = new QScrollBar(isHorizontalBar(id) ? Qt::Horizontal : Qt::Vertical, parent);
    bar->setObjectName(kBarNames[int(id)]);
    bar->setGeometry(scrollBarRect(id));
    // A board bar runs from 0 at its left or top end down to its Max; the widget runs upwards,
    // so it holds the negated value.
    const ScrollBarState& state = scroll_.bar(id);
    // With min 0 and a horizontal max of -23000 the widget runs 0..23000, and a board value of
    // -5808 shows as 5808.
    bar->setRange(-state.min, -state.max);
    // The board moves when a drag ends, not while the thumb is dragged.
    bar->setTracking(false);
    bars_[int(id)] = bar;
    // The value is negated back on the way in; BoardScroll::setValue clamps it and does nothing
    // when it equals the held value.
    connect(bar, &QScrollBar::valueChanged, this,
            [this, id](int value) { scroll_.setValue(id, -value); });
    showScroll(id);
}

void BoardsView::showCell(const CellId& id) {
    BoardCellEdit* box = cellBox(id);
    const Cell& cell = cells_.cell(id);
    box->showText(cell.text);
    box->showColour(cell.backColour);
}

void BoardsView::showHourLabel(int index) {
    labels_[index]->showText(cells_.hourLabel(index));
}

void BoardsView::showScroll(ScrollBarId id) {
    const ScrollBarState& state = scroll_.bar(id);
    QScrollBar* bar = bars_[int(id)];
    bar->setSingleStep(state.smallChange);
    bar->setPageStep(state.largeChange);
    // This can emit valueChanged, which hands -(-state.value) back to the scroll; that equals the
    // held value, so the round trip stops.
    bar->setValue(-state.value);
    const int t = timetableOfBar(id);
    Board& board = boards_[t - 1];
    // Offsets are zero or negative twips, so the surface slides left and up in its viewport; the
    // strip follows only the vertical position.
    board.surface->move(twipsToPixels(scroll_.boardLeft(t)), twipsToPixels(scroll_.boardTop(t)));
    board.strip->move(0, twipsToPixels(scroll_.stripTop(t)));
}
