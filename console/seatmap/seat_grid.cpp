/*
 * Lays out the seat grid. SeatRectangle gives each seat's rectangle from its row and column;
 * BuildSeatGrid creates each seat's 3-D frame lines, its hidden red help frame and two hidden
 * divider bars, and records the seat's SeatPos, against which every control set is placed later.
 * ApplyDividerColors shows or hides the bars from the stored divider table, and ChangeSeatCount
 * tears down the grid and every control set, switches between 64 and 80 seats and rebuilds what
 * was loaded before. NextSeatOfWalk steps through the seat numbers in a fixed walk.
 */
#include "seatmap/seat_grid.h"

#include "core/advance_options.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/seat_tables_state.h"
#include "seatmap/seat_controls.h"
#include "seatmap/seatmap_state.h"

#include <array>

namespace {

// A line of the seat frame as offsets from the seat's left and top edges.
struct LineSpec {
    SeatElement element;
    int x1, y1, x2, y2;
    // Zero in every frame line, where it is never read.
    qint32 color; // help frame only; the frame lines keep their template colours
};

// The 3-D frame: dark lines top-left outside and bottom-right inside, light
// ones the other way round.
constexpr std::array<LineSpec, 8> FrameLines{{
    {SeatElement::U_Line_Out, 0, 0, 85, 0, 0},
    {SeatElement::U_Line_In, 0, 1, 85, 1, 0},
    {SeatElement::D_Line_In, 0, 77, 86, 77, 0},
    {SeatElement::D_Line_Out, 0, 78, 86, 78, 0},
    {SeatElement::L_Line_Out, -1, 0, -1, 78, 0},
    {SeatElement::L_Line_In, 0, 0, 0, 78, 0},
    {SeatElement::R_Line_In, 85, 0, 85, 78, 0},
    {SeatElement::R_Line_Out, 86, 0, 86, 79, 0},
}};

constexpr qint32 HelpLight = 8421631; // red 255, green 128, blue 128
constexpr qint32 HelpDark = 123;      // red 123
constexpr int HelpLineWidth = 3;

// The red frame that marks a help request, drawn over the frame lines.
constexpr std::array<LineSpec, 8> HelpLines{{
    {SeatElement::Help_U_Line_Out, 0, 0, 85, 0, HelpLight},
    {SeatElement::Help_U_Line_In, 2, 1, 83, 1, HelpDark},
    {SeatElement::Help_D_Line_In, 0, 77, 85, 77, HelpLight},
    {SeatElement::Help_D_Line_Out, 0, 78, 86, 78, HelpDark},
    {SeatElement::Help_L_Line_Out, -1, 0, -1, 78, HelpLight},
    {SeatElement::Help_L_Line_In, 0, 0, 0, 76, HelpDark},
    {SeatElement::Help_R_Line_In, 85, 0, 85, 78, HelpLight},
    {SeatElement::Help_R_Line_Out, 86, 0, 86, 78, HelpDark},
}};

QLineF placedLine(const LineSpec &spec, int left, int top)
{
    // Example: U_Line_Out for a seat at left 100, top 50 runs from (100, 50) to (185, 50).
    return QLineF(left + spec.x1, top + spec.y1, left + spec.x2, top + spec.y2);
}

constexpr std::array<SeatElement, 18> GridElements{
    SeatElement::U_Line_Out,      SeatElement::U_Line_In,       SeatElement::D_Line_In,
    SeatElement::D_Line_Out,      SeatElement::L_Line_Out,      SeatElement::L_Line_In,
    SeatElement::R_Line_In,       SeatElement::R_Line_Out,      SeatElement::Help_U_Line_Out,
    SeatElement::Help_U_Line_In,  SeatElement::Help_D_Line_In,  SeatElement::Help_D_Line_Out,
    SeatElement::Help_L_Line_Out, SeatElement::Help_L_Line_In,  SeatElement::Help_R_Line_In,
    SeatElement::Help_R_Line_Out, SeatElement::V_DivideShape,   SeatElement::H_DivideShape,
};

void placeDivider(SeatControlModel &model, SeatElement element, int seat, const QRectF &bounds,
                  qint32 color)
{
    model.create(element, seat);
    SeatControl &bar = model.edit(element, seat);
    bar.Bounds = bounds;
    bar.BackColor = color;
    bar.BorderVisible = false;
    bar.Visible = false;
}

} // namespace

QRect SeatRectangle(int row, int col, int siteNumber)
{
    // Only the 64-seat grid starts without WideGridShift; every other count gets it.
    const int shift = siteNumber == 64 ? 0 : WideGridShift;
    const int left = SeatPitchX * (col - 1) + GridLeft + shift;
    const int top = SeatPitchY * (row - 1) + GridTop;
    // QRect built from two points includes both, so the rectangle is SeatWidth + 1 wide and
    // SeatHeight + 1 high.
    return QRect(QPoint(left, top), QPoint(left + SeatWidth, top + SeatHeight));
}

QRectF DividerBounds(bool vertical, const QRect &seat, int row, int col, int gridCols, int gridRows)
{
    const int left = seat.left();
    const int top = seat.top();
    const int spanX = seat.right() - left + 1;  // 86
    const int spanY = seat.bottom() - top + 1;  // 79
    if (vertical) {
        // Vertical bars sit 5 right of the seat; rows 1 and gridRows extend 7 only towards their
        // neighbour, middle rows 7 both ways. Example: with spanY 79 a middle bar is 93 high, an
        // edge bar 86.
        const int x = seat.right() + 5;
        if (row == 1)
            return QRectF(x, top, DividerThickness, spanY + 7);
        if (row == gridRows)
            return QRectF(x, top - 7, DividerThickness, spanY + 7);
        return QRectF(x, top - 7, DividerThickness, spanY + 14);
    }
    // Horizontal bars sit 4 below the seat and follow the same rule along the columns.
    const int y = seat.bottom() + 4;
    if (col == 1)
        return QRectF(left, y, spanX + 7, DividerThickness);
    if (col == gridCols)
        return QRectF(left - 7, y, spanX + 7, DividerThickness);
    return QRectF(left - 7, y, spanX + 14, DividerThickness);
}

int NextSeatOfWalk(int seat, int gridCols, int seatCount)
{
    // Example with 10 columns and 80 seats: seat 15 gives 5; seat 5 gives 5 + 80 - 10 + 1 = 76;
    // seat 10 would give 81, past the last seat, so the walk restarts at FirstSeatOfWalk.
    if (seat > gridCols)
        return seat - gridCols;
    const int nextColumnBottom = seat + seatCount - gridCols + 1;
    if (nextColumnBottom <= seatCount)
        return nextColumnBottom;
    return FirstSeatOfWalk(gridCols, seatCount);
}

void BuildSeatGrid(Console &console)
{
    SeatControlModel &model = console.seats.controls;
    const int cols = console.core.GridCols;
    const int rows = console.core.GridRows;
    for (int r = 1; r <= rows; ++r) {
        for (int c = 1; c <= cols; ++c) {
            const int seat = seatAt(r, c, cols);
            const QRect rect = SeatRectangle(r, c, console.options.OptSiteNumber);
            // Frame lines are created visible; the help lines below are drawn over them but start
            // hidden.
            for (const LineSpec &spec : FrameLines) {
                model.create(spec.element, seat);
                SeatControl &line = model.edit(spec.element, seat);
                line.Line = placedLine(spec, rect.left(), rect.top());
                line.Visible = true;
            }
            const SeatControl &top = model.at(SeatElement::U_Line_Out, seat);
            const SeatControl &leftLine = model.at(SeatElement::L_Line_Out, seat);
            // SeatPos comes from the placed frame, not from SeatRectangle: for a seat at left 100,
            // top 50 it is (100, 50) to (185, 128), from U_Line_Out's ends and L_Line_Out's
            // bottom.
            console.seats.SeatPos[seat] = QRect(QPoint(int(top.Line.x1()), int(top.Line.y1())),
                                                QPoint(int(top.Line.x2()), int(leftLine.Line.y2())));
            for (const LineSpec &spec : HelpLines) {
                model.create(spec.element, seat);
                SeatControl &line = model.edit(spec.element, seat);
                line.Line = placedLine(spec, rect.left(), rect.top());
                line.BorderColor = spec.color;
                line.LineWidth = HelpLineWidth;
                // Hidden until a help request shows the red frame.
                line.Visible = false;
            }
            const DividerRow &divider = console.seatmap.Dividers[seat];
            // The bars take the stored colours but stay hidden; ApplyDividerColors decides their
            // visibility.
            placeDivider(model, SeatElement::V_DivideShape, seat,
                         DividerBounds(true, rect, r, c, cols, rows), divider.VColor);
            placeDivider(model, SeatElement::H_DivideShape, seat,
                         DividerBounds(false, rect, r, c, cols, rows), divider.HColor);
        }
    }
    // The recorded count bounds UnloadSeatGrid, as the loaded count does for the control sets.
    model.setGridCount(console.core.SeatCount);
}

void UnloadSeatGrid(Console &console)
{
    SeatControlModel &model = console.seats.controls;
    const int count = model.gridCount();
    for (int seat = 1; seat <= count; ++seat) {
        for (SeatElement element : GridElements)
            model.destroy(element, seat);
    }
    model.setGridCount(0);
}

void ApplyDividerColors(Console &console, int show)
{
    // -1 follows the option: OptShowSiteLine keeps it non-zero and shows set bars, otherwise 0
    // hides every bar.
    if (show == -1)
        show = console.options.OptShowSiteLine ? -1 : 0;
    SeatControlModel &model = console.seats.controls;
    const int cols = console.core.GridCols;
    const int rows = console.core.GridRows;
    for (int r = 1; r <= rows; ++r) {
        for (int c = 1; c <= cols; ++c) {
            const int seat = seatAt(r, c, cols);
            if (!model.exists(SeatElement::V_DivideShape, seat))
                continue;
            const DividerRow &divider = console.seatmap.Dividers[seat];
            SeatControl &vertical = model.edit(SeatElement::V_DivideShape, seat);
            vertical.BackColor = divider.VColor;
            // The last column never shows a vertical bar and the last row never a horizontal one,
            // even when set.
            vertical.Visible = show != 0 && divider.VSet != 0 && c != cols;
            SeatControl &horizontal = model.edit(SeatElement::H_DivideShape, seat);
            horizontal.BackColor = divider.HColor;
            horizontal.Visible = show != 0 && divider.HSet != 0 && r != rows;
        }
    }
}

void ChangeSeatCount(Console &console, int siteNumber)
{
    // Any value other than 64 becomes 80.
    if (siteNumber != 64)
        siteNumber = 80;
    SeatControlModel &model = console.seats.controls;
    // Recorded before any unload, since the unloads below clear every loaded flag.
    std::array<bool, SeatControlSetCount> wasLoaded{};
    for (int set = 0; set < SeatControlSetCount; ++set)
        wasLoaded[set] = model.isLoaded(SeatControlSet(set));

    // Everything is torn down while the old counts are recorded, before GridCols, GridRows and
    // SeatCount change.
    UnloadSeatGrid(console);
    for (int set = 0; set < SeatControlSetCount; ++set)
        UnloadControlSet(console, SeatControlSet(set));

    console.options.OptSiteNumber = qint16(siteNumber);
    console.core.GridCols = siteNumber == 64 ? 8 : 10;
    console.core.GridRows = 8;
    // 64 gives an 8 by 8 grid, 80 a 10 by 8 grid.
    console.core.SeatCount = console.core.GridCols * console.core.GridRows;
    console.core.SeatCount2 = console.core.SeatCount;

    // The grid comes first because it fills SeatPos, which every set is placed against; faces and
    // background shapes are always rebuilt, and the loop's loads skip them as already loaded.
    BuildSeatGrid(console);
    LoadSeatFacePanel(console);
    LoadSeatBackShapes(console);
    for (int set = 0; set < SeatControlSetCount; ++set) {
        if (wasLoaded[set])
            LoadControlSet(console, SeatControlSet(set));
    }
}
