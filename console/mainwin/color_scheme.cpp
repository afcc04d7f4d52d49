/*
 * Applies the dark and light line colours to seat cells and frame borders. ApplyColorScheme
 * recolours the seats' border elements, copies both colours into MainWinState, sets
 * FrameBordersApplied and refreshes the windows. PaintFrameBorder draws nothing and returns false
 * until that flag is set. After that, it draws each visible line that FrameBorderLines computes
 * for the window and frame, converting twips to pixels.
 */
#include "mainwin/color_scheme.h"

#include "core/console.h"
#include "core/seat_tables_state.h"
#include "mainwin/main_window.h"
#include "mainwin/main_windows_state.h"
#include "mainwin/mainwin_state.h"
#include "platform/stored_color.h"
#include "platform/twips.h"

#include <QPainter>

namespace {

using E = SeatElement;

// Index 2 is dark and index 3 is light.
constexpr bool isDark(BorderLine line)
{
    // UB, DB, LB, RB: the even entries.
    return int(line) % 2 == 0;
}

// On the top and left of a seat cell the outer line is dark, on the bottom
// and right the inner one.
constexpr E DarkSeatLines[] = {E::U_Line_Out, E::L_Line_Out, E::D_Line_In, E::R_Line_In};
constexpr E LightSeatLines[] = {E::U_Line_In, E::L_Line_In, E::D_Line_Out, E::R_Line_Out};

void colourSeatLines(Console &console)
{
    const qint32 dark = console.colors.DarkLineColor;
    const qint32 light = console.colors.LightLineColor;
    SeatControlModel &controls = console.seats.controls;
    const int cells = console.core.GridRows * console.core.GridCols;
    // Seats are bounded by both the grid's cell count and MaxSeats; a 6 by 8 grid covers seats 1
    // to 48.
    for (int seat = 1; seat <= cells && seat <= MaxSeats; ++seat) {
        for (E element : DarkSeatLines) {
            // Only elements that exist and differ in colour are edited, so an unchanged scheme
            // changes nothing.
            if (controls.exists(element, seat) && controls.at(element, seat).BorderColor != dark)
                controls.edit(element, seat).BorderColor = dark;
        }
        for (E element : LightSeatLines) {
            if (controls.exists(element, seat) && controls.at(element, seat).BorderColor != light)
                controls.edit(element, seat).BorderColor = light;
        }
    }
}

} // namespace

std::array<BorderLineDraw, BorderLineCount> FrameBorderLines(const Console &console, ConsoleWindow window,
                                                             BorderFrame frame)
{
    const MainWinState &w = console.mainwinState;
    std::array<BorderLineDraw, BorderLineCount> lines;
    for (int i = 0; i < BorderLineCount; ++i) {
        const auto line = BorderLine(i);
        // Each line starts from the fixed table ends for this frame.
        LineEnds ends = BorderLineTable[size_t(frame)][size_t(i)];
        bool visible = true;
        // The function frame's UB and UW lines are drawn only in the HandBox window.
        if (frame == BorderFrame::Function && (line == BorderLine::UB || line == BorderLine::UW))
            visible = window == ConsoleWindow::HandBox;
        // In HandBox, the public frame's bottom light line uses its own ends instead of the
        // table's.
        if (window == ConsoleWindow::HandBox && frame == BorderFrame::Public && line == BorderLine::DW)
            ends = HandBoxPublicBottomLight;
        lines[size_t(i)] = {QLine(ends.X1, ends.Y1, ends.X2, ends.Y2),
                            isDark(line) ? w.FrameDarkLineColor : w.FrameLightLineColor, visible};
    }
    return lines;
}

std::array<BorderLineDraw, BorderLineCount> HandBoxFrameBorderLines(const Console &console, BorderFrame frame)
{
    return FrameBorderLines(console, ConsoleWindow::HandBox, frame);
}

bool PaintFrameBorder(QPainter &painter, const Console &console, ConsoleWindow window, BorderFrame frame)
{
    if (!console.mainwinState.FrameBordersApplied)
        return false;
    // Saving and restoring the painter leaves its pen as the caller had it.
    painter.save();
    for (const BorderLineDraw &line : FrameBorderLines(console, window, frame)) {
        if (!line.Visible)
            continue;
        painter.setPen(QPen(storedToQColor(line.Color), 1));
        painter.drawLine(twipsToPixels(line.Twips.x1()), twipsToPixels(line.Twips.y1()),
                         twipsToPixels(line.Twips.x2()), twipsToPixels(line.Twips.y2()));
    }
    painter.restore();
    return true;
}

void ApplyColorScheme(Console &console)
{
    colourSeatLines(console);
    MainWinState &w = console.mainwinState;
    // The colours are stored before the flag is set, so the first border paint already uses them.
    w.FrameDarkLineColor = console.colors.DarkLineColor;
    w.FrameLightLineColor = console.colors.LightLineColor;
    w.FrameBordersApplied = true;
    // The refresh repaints the borders with the new colours.
    RefreshConsoleWindows(console);
}
