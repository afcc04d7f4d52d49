/*
 * Checks the grid that BuildSeatGrid lays out from the console's counts: each seat's rectangle,
 * the frame and help-frame lines, the divider bars and their colours, the order Enter walks the
 * seats, and the rebuild when the seat count changes. Each case takes a fresh TestConsole.
 * useSeatCount sets the counts the builder reads, and tests that skip it get the default layout,
 * whose seat 1 sits at the 64-seat position. Seats are numbered row by row from 1.
 */
#include "core/advance_options.h"
#include "core/core_state.h"
#include "core/seat_tables_state.h"
#include "seatmap/seat_controls.h"
#include "seatmap/seat_grid.h"
#include "seatmap/seatmap_state.h"
#include "support/test_console.h"

#include <gtest/gtest.h>

namespace {

// Keeps the option and the grid counts in agreement: 64 gives 8 columns and any other number 10,
// always on 8 rows, so SeatCount comes out as 64 or 80.
void useSeatCount(Console &console, int siteNumber)
{
    console.options.OptSiteNumber = qint16(siteNumber);
    console.core.GridCols = siteNumber == 64 ? 8 : 10;
    console.core.GridRows = 8;
    console.core.SeatCount = console.core.GridCols * 8;
    console.core.SeatCount2 = console.core.SeatCount;
}

struct RectCase {
    int siteNumber;
    int seat;
    int left, top, right, bottom;
};

} // namespace

TEST(SeatGrid, SeatRectanglesFor64And80Seats)
{
    // Seats are 86 by 79 pixels on a pitch of 98 across and 89 down. Seat 8 of 64 starts at 9 + 7
    // × 98 = 695 and seat 64's top is 7 + 7 × 89 = 630. The 80-seat grid uses the same pitch but
    // starts at 29.
    const RectCase cases[] = {
        {64, 1, 9, 7, 94, 85},      {64, 8, 695, 7, 780, 85},   {64, 9, 9, 96, 94, 174},
        {64, 64, 695, 630, 780, 708}, {80, 1, 29, 7, 114, 85},  {80, 10, 911, 7, 996, 85},
        {80, 11, 29, 96, 114, 174}, {80, 80, 911, 630, 996, 708},
    };
    for (const RectCase &c : cases) {
        TestConsole t;
        useSeatCount(t.console(), c.siteNumber);
        BuildSeatGrid(t.console());
        const QRect r = t->seats.SeatPos[c.seat];
        EXPECT_EQ(r.left(), c.left) << c.siteNumber << " seat " << c.seat;
        EXPECT_EQ(r.top(), c.top) << c.siteNumber << " seat " << c.seat;
        EXPECT_EQ(r.right(), c.right) << c.siteNumber << " seat " << c.seat;
        EXPECT_EQ(r.bottom(), c.bottom) << c.siteNumber << " seat " << c.seat;
    }
}

TEST(SeatGrid, FrameLinesSpanTheGridAndOnlyTheFrameIsShown)
{
    for (int siteNumber : {64, 80}) {
        TestConsole t;
        useSeatCount(t.console(), siteNumber);
        BuildSeatGrid(t.console());
        const SeatControlModel &m = t->seats.controls;
        // The outer frame lines reach one pixel past the seat rectangles on the left, the right
        // and below (8, 781 and 709 against 9, 780 and 708), but they start at the seats' top, 7.
        qreal minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
        for (int seat = 1; seat <= t->core.SeatCount; ++seat) {
            for (SeatElement e : {SeatElement::U_Line_Out, SeatElement::D_Line_Out, SeatElement::L_Line_Out,
                                  SeatElement::R_Line_Out}) {
                const QLineF l = m.at(e, seat).Line;
                minX = std::min({minX, l.x1(), l.x2()});
                maxX = std::max({maxX, l.x1(), l.x2()});
                minY = std::min({minY, l.y1(), l.y2()});
                maxY = std::max({maxY, l.y1(), l.y2()});
            }
            // The help frame's elements are created but hidden, and the divider bars stay hidden
            // until ApplyDividerColors.
            EXPECT_TRUE(m.isShown(SeatElement::R_Line_In, seat));
            EXPECT_FALSE(m.at(SeatElement::Help_D_Line_Out, seat).Visible);
            EXPECT_TRUE(m.exists(SeatElement::Help_D_Line_Out, seat));
            EXPECT_FALSE(m.at(SeatElement::V_DivideShape, seat).Visible);
        }
        EXPECT_EQ(minX, siteNumber == 64 ? 8 : 28);
        EXPECT_EQ(maxX, siteNumber == 64 ? 781 : 997);
        EXPECT_EQ(minY, 7);
        EXPECT_EQ(maxY, 709);
        EXPECT_FALSE(m.exists(SeatElement::U_Line_Out, t->core.SeatCount + 1));
    }
}

TEST(SeatGrid, HelpFrameLinesAreThreePixelsInTheTwoReds)
{
    TestConsole t;
    BuildSeatGrid(t.console());
    const SeatControlModel &m = t->seats.controls;
    const SeatControl &outer = m.at(SeatElement::Help_U_Line_Out, 1);
    const SeatControl &inner = m.at(SeatElement::Help_U_Line_In, 1);
    EXPECT_EQ(outer.LineWidth, 3);
    EXPECT_EQ(outer.BorderColor, 8421631);
    EXPECT_EQ(inner.BorderColor, 123);
    // Seat 1 spans left 9, right 94, top 7. Its inner help line runs from left + 2 to right − 2,
    // one pixel below the top, and the inner left line runs from the top down to bottom − 2.
    EXPECT_EQ(inner.Line, QLineF(11, 8, 92, 8));
    EXPECT_EQ(m.at(SeatElement::Help_L_Line_In, 1).Line, QLineF(9, 7, 9, 83));
    // Frame lines keep their templates' colours until the colour scheme is applied.
    EXPECT_EQ(m.at(SeatElement::U_Line_Out, 1).BorderColor, SysGrayTextColor);
    EXPECT_EQ(m.at(SeatElement::U_Line_In, 1).BorderColor, SysScrollBarColor);
}

TEST(SeatGrid, DividerBarsJoinInTheGaps)
{
    TestConsole t;
    BuildSeatGrid(t.console());
    const SeatControlModel &m = t->seats.controls;
    // Bounds is a QRectF, so its right and bottom are x + width and y + height, unlike the QRect
    // seat positions.
    auto bar = [&](SeatElement e, int seat) { return m.at(e, seat).Bounds; };
    const QRect s1 = t->seats.SeatPos[1];
    // Row 1 starts at the seat's top edge; row 8 reaches T + 79.
    EXPECT_EQ(bar(SeatElement::V_DivideShape, 1), QRectF(s1.right() + 5, s1.top(), 4, 86));
    const QRect s57 = t->seats.SeatPos[57];
    EXPECT_EQ(bar(SeatElement::V_DivideShape, 57).bottom(), s57.top() + 79);
    // Column 1 starts at L; the last column reaches L + 86.
    EXPECT_EQ(bar(SeatElement::H_DivideShape, 1), QRectF(s1.left(), s1.bottom() + 4, 93, 4));
    const QRect s8 = t->seats.SeatPos[8];
    EXPECT_EQ(bar(SeatElement::H_DivideShape, 8).left(), s8.left() - 7);
    EXPECT_EQ(bar(SeatElement::H_DivideShape, 8).right(), s8.left() + 86);
    // Inner seats: bars of 93 and 100 pixels overlapping the neighbours'.
    const QRect s10 = t->seats.SeatPos[10];
    // With seat 10's top at T, its bar runs from T − 7 to T + 86, while seat 18's bar, one row
    // down at T + 89, starts at T + 82: an overlap of 4. Across, seat 10's bar ends at its left +
    // 93 and seat 11's starts at that left + 91.
    EXPECT_EQ(bar(SeatElement::V_DivideShape, 10), QRectF(s10.right() + 5, s10.top() - 7, 4, 93));
    EXPECT_EQ(bar(SeatElement::H_DivideShape, 10), QRectF(s10.left() - 7, s10.bottom() + 4, 100, 4));
    EXPECT_EQ(bar(SeatElement::V_DivideShape, 10).bottom(), s10.top() + 86);
    EXPECT_EQ(bar(SeatElement::V_DivideShape, 18).top(), s10.top() + 82);
}

TEST(SeatGrid, ApplyDividerColorsShowsExactlyTheSetInnerDividers)
{
    TestConsole t;
    // An entry holds the vertical bar's colour, the horizontal bar's colour, then the two flags,
    // where -1 asks for the bar.
    t->seatmap.Dividers[1] = {0x111111, 0x222222, -1, -1};
    t->seatmap.Dividers[8] = {0x333333, 0x444444, -1, 0};  // last column: no vertical line
    t->seatmap.Dividers[57] = {0x555555, 0x666666, 0, -1}; // last row: no horizontal line
    BuildSeatGrid(t.console());
    const SeatControlModel &m = t->seats.controls;

    // Mode -1 with the option off shows nothing, but the colours are still written to the bars.
    t->options.OptShowSiteLine = false;
    ApplyDividerColors(t.console(), -1);
    for (int seat = 1; seat <= 64; ++seat) {
        EXPECT_FALSE(m.at(SeatElement::V_DivideShape, seat).Visible);
        EXPECT_FALSE(m.at(SeatElement::H_DivideShape, seat).Visible);
    }
    EXPECT_EQ(m.at(SeatElement::V_DivideShape, 1).BackColor, 0x111111);

    // Mode 1 shows flagged bars whatever the option says, but edge flags are ignored, so only seat
    // 1's two bars appear.
    ApplyDividerColors(t.console(), 1);
    int shown = 0;
    for (int seat = 1; seat <= 64; ++seat)
        shown += m.at(SeatElement::V_DivideShape, seat).Visible + m.at(SeatElement::H_DivideShape, seat).Visible;
    EXPECT_EQ(shown, 2);
    EXPECT_TRUE(m.at(SeatElement::V_DivideShape, 1).Visible);
    EXPECT_TRUE(m.at(SeatElement::H_DivideShape, 1).Visible);
    EXPECT_EQ(m.at(SeatElement::H_DivideShape, 1).BackColor, 0x222222);

    // Mode -1 follows OptShowSiteLine, and mode 0 hides even a flagged bar.
    t->options.OptShowSiteLine = true;
    ApplyDividerColors(t.console(), -1);
    EXPECT_TRUE(m.at(SeatElement::V_DivideShape, 1).Visible);
    ApplyDividerColors(t.console(), 0);
    EXPECT_FALSE(m.at(SeatElement::V_DivideShape, 1).Visible);
}

TEST(SeatGrid, EnterWalkClimbsEachColumnFromTheBottom)
{
    struct Case {
        int cols, count, seat, next;
    };
    // Enter moves up one row, to the seat number minus the column count. From the top row it goes
    // to the bottom of the next column, and from the last column back to the first. With 8
    // columns: 57 → 49, 1 → 58, 8 → 57.
    const Case cases[] = {
        {8, 64, 8, 57},  {8, 64, 57, 49}, {8, 64, 9, 1},   {8, 64, 1, 58},
        {8, 64, 64, 56}, {10, 80, 10, 71}, {10, 80, 1, 72}, {10, 80, 75, 65},
    };
    for (const Case &c : cases)
        EXPECT_EQ(NextSeatOfWalk(c.seat, c.cols, c.count), c.next) << c.count << " seats, seat " << c.seat;
    // The walk starts at the bottom of the first column: the count minus the columns plus 1, so 57
    // and 71.
    EXPECT_EQ(FirstSeatOfWalk(8, 64), 57);
    EXPECT_EQ(FirstSeatOfWalk(10, 80), 71);
}

TEST(SeatGrid, SeatCountChangeRebuildsEverySetWithTheNewCount)
{
    TestConsole t;
    useSeatCount(t.console(), 80);
    BuildSeatGrid(t.console());
    LoadSeatFacePanel(t.console());
    LoadSeatBackShapes(t.console());
    LoadBoxCallPanel(t.console());
    const QRect old80 = t->seats.SeatPos[80];

    // The grid and all three loaded panels are rebuilt for 64 seats, and the box call button
    // follows the new seat position, 12 right and 11 down from its corner.
    ChangeSeatCount(t.console(), 64);
    const SeatControlModel &m = t->seats.controls;
    EXPECT_EQ(t->core.SeatCount, 64);
    EXPECT_EQ(t->core.GridCols, 8);
    for (SeatElement e : {SeatElement::U_Line_Out, SeatElement::BackColorShap, SeatElement::StdNoLabel,
                          SeatElement::BoxCallButton}) {
        EXPECT_TRUE(m.exists(e, 64)) << elementInfo(e).name;
        EXPECT_FALSE(m.exists(e, 65)) << elementInfo(e).name;
    }
    EXPECT_EQ(m.at(SeatElement::BoxCallButton, 64).Bounds.topLeft(),
              QPointF(t->seats.SeatPos[64].left() + 12, t->seats.SeatPos[64].top() + 11));
    EXPECT_EQ(t->seats.SeatPos[80], old80); // left as it was, never read

    // Growing again reloads the same panels for all 80 seats and puts seat 1 back at the 80-seat
    // left edge.
    ChangeSeatCount(t.console(), 80);
    EXPECT_TRUE(m.exists(SeatElement::BoxCallButton, 80));
    EXPECT_TRUE(m.exists(SeatElement::H_DivideShape, 80));
    EXPECT_EQ(m.loadedCount(SeatControlSet::BoxCallPanel), 80);
    EXPECT_EQ(t->seats.SeatPos[1].left(), 29);

    UnloadSeatGrid(t.console());
    UnloadAllControlSets(t.console());
    for (int seat = 1; seat <= MaxSeats; ++seat) {
        EXPECT_FALSE(m.exists(SeatElement::U_Line_Out, seat));
        EXPECT_FALSE(m.exists(SeatElement::BackColorShap, seat));
    }
}
