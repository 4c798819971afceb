#include "boards/board_layout.h"

#include <QRegion>
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>
#include <vector>

namespace {

// A board surface with its cells, or an hour strip with its labels.
struct SurfaceCase {
    const char* name;
    int timetable;
    bool strip;
    std::set<int> noGreyBelow; // hour rows with no grey line beneath them
};

const SurfaceCase kSurfaces[] = {
    {"left board", 1, false, {}},
    {"right board", 2, false, {}},
    {"left strip", 1, true, {2, 8, 10, 14}},
    {"right strip", 2, true, {2, 8, 10, 14, 19}},
};

std::vector<QRect> boxesOfRow(const SurfaceCase& s, int row) {
    if (s.strip)
        return {hourLabelRect(row)};
    std::vector<QRect> boxes;
    for (int column = 1; column <= kColumns; ++column) {
        const CellPair pair = cellPair(s.timetable, row, column);
        boxes.push_back(cellRect(pair.mark));
        boxes.push_back(cellRect(pair.minute));
    }
    return boxes;
}

// The pixel rows between the boxes of hour row `row` and those of the next.
struct Gap {
    int top, bottom;
    bool holds(const QRect& r) const { return r.top() >= top && r.bottom() <= bottom; }
};

Gap gapBelow(const SurfaceCase& s, int row) {
    int above = 0;
    for (const QRect& box : boxesOfRow(s, row))
        above = std::max(above, box.bottom());
    int below = INT_MAX;
    for (const QRect& box : boxesOfRow(s, row + 1))
        below = std::min(below, box.top());
    return {above + 1, below - 1};
}

TEST(BoardLines, LinesShowOnlyInTheGapsBetweenHourRows) {
    for (const SurfaceCase& s : kSurfaces) {
        SCOPED_TRACE(s.name);
        const std::vector<LineFigure> lines =
            s.strip ? stripLines(s.timetable) : boardLines(s.timetable);
        QRegion boxes;
        for (int row = 1; row <= kRows; ++row)
            for (const QRect& box : boxesOfRow(s, row))
                boxes += box;

        for (int row = 1; row < kRows; ++row) {
            SCOPED_TRACE(testing::Message() << "below row " << row);
            const Gap gap = gapBelow(s, row);
            int grey = 0, black = 0, upright = 0;
            for (const LineFigure& line : lines) {
                if (line.rect.width() < line.rect.height()) {
                    // The strip line runs behind the labels: what they leave of it shows.
                    const QRegion shown = QRegion(line.rect) - boxes;
                    upright += shown.intersects(QRect(line.rect.left(), gap.top, line.rect.width(),
                                                      gap.bottom - gap.top + 1));
                    continue;
                }
                if (!gap.holds(line.rect))
                    continue;
                grey += line.colour == kActiveBorder;
                black += line.colour == kWindowText;
            }
            EXPECT_EQ(black, 1);
            EXPECT_EQ(grey, s.noGreyBelow.count(row) ? 0 : 1);
            // The strip line ends at 7820 twips, behind the label of row 21.
            EXPECT_EQ(upright, s.strip && row <= 20 ? 1 : 0);
        }

        // No line, nor any part of the strip line that the labels leave, lies outside a gap.
        const auto inAGap = [&](const QRect& piece) {
            for (int row = 1; row < kRows; ++row)
                if (gapBelow(s, row).holds(piece))
                    return true;
            return false;
        };
        for (const LineFigure& line : lines) {
            const QRegion shown = QRegion(line.rect) - boxes;
            const auto stray = std::find_if_not(shown.begin(), shown.end(), inAGap);
            if (stray != shown.end())
                ADD_FAILURE() << "line pixels at " << stray->x() << ", " << stray->y() << ", "
                              << stray->width() << " x " << stray->height();
        }
    }
}

} // namespace
