/*
 * Drives a BoardsView built over a shared CellStore and BoardScroll inside a 1018 x 698 host
 * widget, and checks where its widgets stand and how they scroll, paint, take typing, refuse drops
 * and are named. Changes travel both ways: tests write to the store or the scroll model and read
 * the boxes, or act on the Qt widgets and read the model back. Pixel figures are the twip figures
 * divided by 15, so a value of -5808 moves a board by -387 pixels. Tests that render or type show
 * the host first, and typing tests also make it the active window so focus can land.
 */
#include "board_fixture.h"
#include "boards/board_cell_edit.h"
#include "boards/boards_view.h"
#include "boards/hour_labels.h"
#include "boards/mark_cells.h"
#include "boards/minute_cells.h"
#include "boards/pair_in_view.h"
#include "boards/picture_box.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

constexpr QRgb kOrange = 0xFFFF8000; // the highlight colour 0x0080FF as the screen shows it

class BoardsViewTest : public testing::Test {
protected:
    BoardsViewTest() {
        host.resize(1018, 698);
        view = new BoardsView(&host, cells, scroll);
    }

    // Where a widget's top-left corner stands on the window's client area.
    QPoint onHost(const QWidget* w) const { return w->mapTo(&host, QPoint(0, 0)); }

    // Declared before host, so they are destroyed after it; the view is given both when it is
    // built.
    CellStore cells;
    BoardScroll scroll;
    QWidget host;
    BoardsView* view = nullptr;
};

// Counts the paint events each cell box receives.
class PaintCounter : public QObject {
public:
    // Returning false lets each paint event go on to the box, so counting does not change what is
    // drawn.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++painted[watched];
        return false;
    }
    std::map<QObject*, int> painted;
};

TEST_F(BoardsViewTest, WidgetsStandAtTheirPixelPlaces) {
    // Viewport at 1200, 1560 twips with a 2-pixel border; surface border 2 pixels.
    EXPECT_EQ(onHost(view->boardViewport(1)), QPoint(80, 104));
    EXPECT_EQ(onHost(view->boardViewport(2)), QPoint(576, 104));
    EXPECT_EQ(view->boardViewport(1)->size(), QSize(405, 350));
    EXPECT_EQ(onHost(view->cellBox(cellPair(1, 1, 1).mark)), QPoint(97, 108));
    EXPECT_EQ(onHost(view->cellBox(cellPair(1, 1, 1).minute)), QPoint(124, 108));
    // 580 is the right viewport's 576 plus the 2-pixel viewport border and the 2-pixel surface
    // border; 525 is how far row 22 lies below row 1.
    EXPECT_EQ(onHost(view->cellBox(cellPair(2, 22, 30).minute)), QPoint(580 + 1877, 108 + 525));
    // Minute boxes are not all one width: row 8 of the left board is one pixel wider than row 7
    // and than row 8 of the right board.
    EXPECT_EQ(view->cellBox(cellPair(1, 7, 3).minute)->width(), 24);
    EXPECT_EQ(view->cellBox(cellPair(1, 8, 3).minute)->width(), 25);
    EXPECT_EQ(view->cellBox(cellPair(2, 8, 3).minute)->width(), 24);
    // The label's y, 632, is one pixel above row 22's cells at 633, the offset the level check in
    // the next test expects.
    EXPECT_EQ(onHost(view->hourLabelBox(42)), QPoint(48 + 1 + 2, 104 + 1 + 2 + 525));
    EXPECT_EQ(view->scrollBar(ScrollBarId::HScroll2)->geometry(), QRect(900, 458, 81, 17));
    EXPECT_EQ(view->scrollBar(ScrollBarId::VScroll1)->geometry(), QRect(24, 373, 17, 81));
}

TEST_F(BoardsViewTest, ScrollValuesMoveTheSurfaces) {
    const struct {
        ScrollBarId bar;
        int value;
        QPoint surface; // pixels in the viewport, board of the bar
        int stripTop;
    } cases[] = {
        {ScrollBarId::HScroll1, -5808, {-387, 0}, 0},
        {ScrollBarId::HScroll2, -23000, {-1533, 0}, 0},
        {ScrollBarId::HScroll1, -11506, {-767, 0}, 0},
        {ScrollBarId::VScroll2, -3000, {0, -200}, -200},
        {ScrollBarId::VScroll1, -3000, {0, -200}, -200},
    };
    // Each surface offset is the value divided by 15: -3000 gives -200 and -11506 gives -767.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "bar " << int(c.bar) << " value " << c.value);
        const int t = timetableOfBar(c.bar);
        scroll.setValue(c.bar, c.value);
        EXPECT_EQ(view->boardSurface(t)->pos(), c.surface);
        EXPECT_EQ(view->stripSurface(t)->pos(), QPoint(0, c.stripTop));
        // The Qt bar counts upward while the model's value runs negative, so the two differ in
        // sign.
        EXPECT_EQ(view->scrollBar(c.bar)->value(), -c.value);
        EXPECT_EQ(view->boardSurface(3 - t)->pos(), QPoint(0, 0));
        // Every hour label stays level with its row; the strip's flat border is one pixel
        // thinner than the board's sunken one.
        for (int row = 1; row <= kRows; ++row)
            ASSERT_EQ(onHost(view->hourLabelBox(hourLabelIndex(t, row))).y() + 1,
                      onHost(view->cellBox(cellPair(t, row, 1).mark)).y())
                << "row " << row;
        // Setting the bar back to 0 returns the shared fixture to its start, so the next case
        // finds the other board at 0, 0.
        scroll.setValue(c.bar, 0);
        EXPECT_EQ(view->boardSurface(t)->pos(), QPoint(0, 0));
    }
}

// The rule that tells whether a board shows a pair agrees with the boxes that lie within the
// viewport's frame at every page and both row positions.
TEST_F(BoardsViewTest, PairInViewIsWhatTheViewportShows) {
    for (int t = 1; t <= 2; ++t)
        for (int page = 1; page <= kPages; ++page)
            for (int vertical : {0, kLowerRowsScroll}) {
                // Each page's horizontal value from kPageScroll is paired with the upper and the
                // lower vertical position.
                const BoardBars bars{kPageScroll[page], vertical};
                scroll.setBars(t, bars);
                const QWidget* viewport = view->boardViewport(t);
                forEachSlot([&](int row, int column) {
                    // A pair counts as shown only when both its boxes lie wholly inside the
                    // viewport's rectangle; a box cut by the edge counts as hidden.
                    bool shown = true;
                    for (const CellId& id :
                         {cellPair(t, row, column).mark, cellPair(t, row, column).minute}) {
                        const QWidget* box = view->cellBox(id);
                        shown = shown && viewport->rect().contains(QRect(
                                             box->mapTo(viewport, QPoint(0, 0)), box->size()));
                    }
                    ASSERT_EQ(pairInView(t, {row, column}, bars), shown)
                        << "board " << t << " (" << row << ", " << column << ") page " << page
                        << " vertical " << vertical;
                });
            }
}

TEST_F(BoardsViewTest, UserStepsAreOneUntilTheFirstChangeThenOneHundred) {
    QScrollBar* bar = view->scrollBar(ScrollBarId::HScroll1);
    scroll.setValue(ScrollBarId::HScroll1, 0); // the start's reset finds the bar at 0
    EXPECT_EQ(bar->singleStep(), 1);
    EXPECT_EQ(bar->pageStep(), 1);

    // One arrow press moves the store by -1 because the step is still 1; that first change then
    // raises both steps to 100.
    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd); // the right arrow
    EXPECT_EQ(scroll.value(ScrollBarId::HScroll1), -1);
    EXPECT_EQ(bar->singleStep(), 100);
    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(scroll.value(ScrollBarId::HScroll1), -101);
    // The page step is now 100 too, so -101 becomes -201, and -201 / 15 = -13.4 puts the surface
    // at -13.
    bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(scroll.value(ScrollBarId::HScroll1), -201);
    EXPECT_EQ(view->boardSurface(1)->x(), -13);

    // VScroll2 has not changed yet, so its page step is still 1; a move of one twip is under a
    // pixel and leaves the strip at 0.
    QScrollBar* other = view->scrollBar(ScrollBarId::VScroll2);
    other->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(scroll.value(ScrollBarId::VScroll2), -1);
    EXPECT_EQ(view->stripSurface(2)->y(), 0);
}

TEST_F(BoardsViewTest, BoardFollowsTheThumbOnlyWhenTheDragEnds) {
    QScrollBar* bar = view->scrollBar(ScrollBarId::VScroll1);
    // While the thumb is held, its position stays in the Qt bar and the model keeps 0; on release
    // 1500 arrives as -1500, which is -100 pixels for both board and strip.
    bar->setSliderDown(true);
    bar->setSliderPosition(1500);
    EXPECT_EQ(scroll.value(ScrollBarId::VScroll1), 0);
    EXPECT_EQ(view->boardSurface(1)->y(), 0);
    bar->setSliderDown(false);
    EXPECT_EQ(scroll.value(ScrollBarId::VScroll1), -1500);
    EXPECT_EQ(view->boardSurface(1)->y(), -100);
    EXPECT_EQ(view->stripSurface(1)->y(), -100);
}

TEST_F(BoardsViewTest, RenderedBoardShowsAHighlightedPairAtItsPlace) {
    host.show();
    // paintPair counts columns from 0: (1, 2, 0) is column 1 of row 2, and (2, 1, 6) is column 7
    // of the right board.
    cells.paintPair(1, 2, 0, kHighlightColour);
    cells.paintPair(2, 1, 6, kHighlightColour);
    // -5808 turns the right board to its second page, so its column 7 is in view.
    scroll.setValue(ScrollBarId::HScroll2, -5808);
    const QImage shot = host.grab().toImage();
    const QRgb base = QApplication::palette().color(QPalette::Base).rgb();

    const struct {
        QPoint at;
        QRgb colour;
    } cases[] = {
        {{99, 135}, kOrange},  // left board, row 2, column 1: mark cell
        {{126, 135}, kOrange}, // and its minute cell
        {{163, 135}, base},    // column 2 is not painted
        {{99, 110}, base},     // nor row 1
        // Right board on its second page: column 7 stands 92 twips right of the viewport.
        {{584 + 6 + 2, 110}, kOrange},
        {{584 + 6 + 30, 110}, kOrange},
    };
    for (const auto& c : cases)
        EXPECT_EQ(shot.pixel(c.at), c.colour) << "at " << c.at.x() << ", " << c.at.y();

    // Painting the normal colour back brings the box to the palette's base colour again.
    cells.paintPair(1, 2, 0, kNormalCellColour);
    EXPECT_EQ(host.grab().toImage().pixel(99, 135), base);
}

TEST_F(BoardsViewTest, ColourChangeRepaintsOnlyThatPair) {
    host.show();
    // The first paints finish before the filters go in, so only paints caused by the colour change
    // are counted.
    QApplication::processEvents();
    PaintCounter counter;
    for (int t = 1; t <= 2; ++t)
        forEachSlot([&](int row, int column) {
            const CellPair pair = cellPair(t, row, column);
            view->cellBox(pair.mark)->installEventFilter(&counter);
            view->cellBox(pair.minute)->installEventFilter(&counter);
        });
    // Column index 2 is column 3, the pair checked below; no other box of either board may
    // repaint.
    cells.paintPair(1, 3, 2, kHighlightColour);
    QApplication::processEvents();
    EXPECT_EQ(counter.painted.size(), 2u);
    EXPECT_EQ(counter.painted.count(view->cellBox(cellPair(1, 3, 3).mark)), 1u);
    EXPECT_EQ(counter.painted.count(view->cellBox(cellPair(1, 3, 3).minute)), 1u);
}

TEST_F(BoardsViewTest, TypedTextGoesIntoTheStoreAndTheBlankingReadsIt) {
    // Seed 8 fills both boards; row 4 then gets by hand one slot with no mark and a minute of 33
    // and one with mark 快1 and a minute of 44.
    auto model = fullBoardStation(8);
    Timetable& left = model->timetable(1);
    left.marks[flatIndex(4, 2)] = "";
    left.minutes[flatIndex(4, 2)] = 33;
    left.marks[flatIndex(4, 3)] = "快1";
    left.minutes[flatIndex(4, 3)] = 44;
    fillBoardMarks(*model, cells, 1);
    host.show();
    // Focus lands only in the active window, and the hasFocus check below depends on it.
    QApplication::setActiveWindow(&host);

    const struct {
        int column;
        std::vector<std::pair<Qt::Key, const char*>> keys;
        const char* mark;
        const char* minute;
    } cases[] = {
        {2, {{Qt::Key_unknown, "急"}, {Qt::Key_unknown, "行"}}, "急行", "33"},
        {3, {{Qt::Key_End, ""}, {Qt::Key_Backspace, ""}, {Qt::Key_Backspace, ""}}, "", ""},
    };
    // Typing 急行 gives the empty slot a mark, so blanking keeps its minute of 33; End and two
    // backspaces delete both characters of 快1, so blanking clears the minute of 44.
    for (const auto& c : cases) {
        BoardCellEdit* box = view->cellBox(cellPair(1, 4, c.column).mark);
        box->setFocus(Qt::MouseFocusReason);
        ASSERT_TRUE(box->hasFocus());
        for (const auto& [key, text] : c.keys) {
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString::fromUtf8(text));
            QApplication::sendEvent(box, &press);
        }
        // Each key reaches the store as soon as it is typed, before focus leaves the box.
        EXPECT_EQ(cells.cell(cellPair(1, 4, c.column).mark).text, c.mark);
        EXPECT_EQ(box->shownText().toStdString(), c.mark);
    }
    // Moves focus off row 4, leaving cell (1, 1, 1) as the box being edited for the last check.
    view->cellBox(cellPair(1, 1, 1).mark)->setFocus(Qt::MouseFocusReason);

    // The minutes come again from the model, and blanking then reads the marks now in the store,
    // typed ones included.
    fillBoardMinutes(*model, cells, 1);
    blankEmptySlots(cells, 1);
    for (const auto& c : cases)
        EXPECT_EQ(view->cellBox(cellPair(1, 4, c.column).minute)->shownText().toStdString(),
                  c.minute);

    // The next start writes the marks back, over what was typed.
    fillBoardMarks(*model, cells, 1);
    EXPECT_EQ(view->cellBox(cellPair(1, 4, 2).mark)->shownText(), "");
    EXPECT_EQ(view->cellBox(cellPair(1, 4, 3).mark)->shownText(), "快1");
    // The box being edited takes a new text into its line edit at once.
    EXPECT_EQ(view->cellBox(cellPair(1, 1, 1).mark)->text().toStdString(), left.marks[1]);
}

TEST_F(BoardsViewTest, TypedHourLabelLastsUntilTheNextFill) {
    auto model = fullBoardStation(10);
    fillHourLabels(*model, cells);
    host.show();
    QApplication::setActiveWindow(&host);
    // Label 21 holds 4, the fixture's hour for row 1; the typed 9 lands after it, giving 49.
    BoardCellEdit* label = view->hourLabelBox(21);
    label->setFocus(Qt::MouseFocusReason);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_9, Qt::NoModifier, QStringLiteral("9"));
    QApplication::sendEvent(label, &press);
    EXPECT_EQ(cells.hourLabel(21), "49");
    view->cellBox(cellPair(1, 1, 1).mark)->setFocus(Qt::MouseFocusReason);

    // Refilling writes over the typed text once focus has moved away.
    fillHourLabels(*model, cells);
    EXPECT_EQ(label->shownText(), "4");
}

TEST_F(BoardsViewTest, TextDroppedOnACellOrLabelChangesNothing) {
    auto model = fullBoardStation(4);
    // All start steps run first, so every cell and label holds text that a drop could change.
    runBoardSteps(*model, cells);
    host.show();
    const CellPair pair = cellPair(2, 3, 5);
    QMimeData dragged;
    dragged.setText(QStringLiteral("99"));

    const struct {
        BoardCellEdit* box;
        // stored refers into the store, so it would show any change a drop made, while before
        // keeps a copy.
        const std::string& stored;
    } cases[] = {
        {view->cellBox(pair.mark), cells.cell(pair.mark).text},
        {view->cellBox(pair.minute), cells.cell(pair.minute).text},
        {view->hourLabelBox(23), cells.hourLabel(23)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box->objectName().toStdString());
        const std::string before = c.stored;
        // The window system hands a drag to the window, which passes it to the box beneath.
        const QPoint at = c.box->mapTo(&host, c.box->rect().center());
        QDragEnterEvent enter(at, Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(host.windowHandle(), &enter);
        QDragMoveEvent move(at, Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(host.windowHandle(), &move);
        QDropEvent drop(at, Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(host.windowHandle(), &drop);
        // The drop stays unaccepted, and neither the store nor the shown text changes.
        EXPECT_FALSE(drop.isAccepted());
        EXPECT_EQ(c.stored, before);
        EXPECT_EQ(c.box->shownText().toStdString(), before);
    }
}

TEST_F(BoardsViewTest, ControlsCarryTheWindowsNames) {
    const struct {
        const char* name;
        const QWidget* widget;
    } cases[] = {
        {"Picture3_0", view->boardViewport(1)},
        {"Picture2_1", view->boardSurface(2)},
        {"Picture5_0", view->stripViewport(1)},
        {"Picture4_1", view->stripSurface(2)},
        {"HScroll1", view->scrollBar(ScrollBarId::HScroll1)},
        {"HScroll2", view->scrollBar(ScrollBarId::HScroll2)},
        {"VScroll1", view->scrollBar(ScrollBarId::VScroll1)},
        {"VScroll2", view->scrollBar(ScrollBarId::VScroll2)},
        {"Text2_0", view->cellBox(cellPair(1, 1, 1).mark)},
        {"Text3_29", view->cellBox(cellPair(1, 1, 30).minute)},
        {"Text45_29", view->cellBox(cellPair(1, 21, 30).mark)},
        {"Text90_0", view->cellBox(cellPair(1, 22, 1).minute)},
        {"Text47_3", view->cellBox(cellPair(2, 1, 4).mark)},
        {"Text92_29", view->cellBox(cellPair(2, 22, 30).minute)},
        {"Text1_0", view->hourLabelBox(0)},
        {"Text1_41", view->hourLabelBox(41)},
        {"Text1_42", view->hourLabelBox(42)},
    };
    // Text1 holds the hour labels by index; a cell box is named by its control array and its
    // column counted from 0, the numbering that cellPair gives.
    for (const auto& c : cases) {
        // findChildren searches every descendant of host by object name, so exactly one match also
        // proves the name is not reused.
        const QList<QWidget*> found = host.findChildren<QWidget*>(c.name);
        ASSERT_EQ(found.size(), 1) << c.name;
        EXPECT_EQ(found.front(), c.widget) << c.name;
    }
}

TEST_F(BoardsViewTest, StoreChangesShowInTheBoxes) {
    auto model = fullBoardStation(9);
    model->timetable(2).hours[22] = 25;
    fillHourLabels(*model, cells);
    fillBoardMarks(*model, cells, 2);
    fillBoardMinutes(*model, cells, 2);
    EXPECT_EQ(view->hourLabelBox(43)->shownText(), "1");
    EXPECT_EQ(view->hourLabelBox(0)->shownText(), "4");
    const CellPair pair = cellPair(2, 22, 30);
    // Slot 660 is row 22, column 30, the last slot of the flat arrays.
    EXPECT_EQ(view->cellBox(pair.mark)->shownText().toStdString(), model->timetable(2).marks[660]);
    // The minute is compared with the store's text, not the model's number, so the check does not
    // depend on how a minute is written.
    EXPECT_EQ(view->cellBox(pair.minute)->shownText().toStdString(), cells.cell(pair.minute).text);
    // The window starts with white minute cells in the left board's first row.
    EXPECT_EQ(view->cellBox(cellPair(1, 1, 1).minute)->backColour(), QColor(Qt::white));
}

} // namespace
