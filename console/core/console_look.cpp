/*
 * Pushes the colour scheme's dark and light line colours onto each seat cell's border controls and
 * onto both console windows' frame state, then asks the windows to redraw. It also shows or hides
 * the seat-map menu item to match the ZYL option.
 */
#include "core/console_look.h"

#include "core/advance_options.h"
#include "core/color_scheme.h"
#include "core/console.h"
#include "core/console_requests.h"
#include "core/console_window_state.h"
#include "core/core_state.h"
#include "core/seat_tables_state.h"

namespace {

using E = SeatElement;

// On the top and left of a seat cell the outer line is dark, on the bottom
// and right the inner one.
constexpr E DarkSeatLines[] = {E::U_Line_Out, E::L_Line_Out, E::D_Line_In, E::R_Line_In};
// The other four of each cell's eight lines take the light colour.
constexpr E LightSeatLines[] = {E::U_Line_In, E::L_Line_In, E::D_Line_Out, E::R_Line_Out};

void colourSeatLines(Console &console)
{
    const qint32 dark = console.colors.DarkLineColor;
    const qint32 light = console.colors.LightLineColor;
    SeatControlModel &controls = console.seats.controls;
    const int cells = console.core.GridRows * console.core.GridCols;
    // Seats count from 1. An 8 by 8 grid walks seats 1 to 64, and a grid larger than MaxSeats
    // stops at MaxSeats.
    for (int seat = 1; seat <= cells && seat <= MaxSeats; ++seat) {
        for (E element : DarkSeatLines) {
            // A line that a seat lacks is skipped, and a colour already in place is not written
            // again, so edit is reached only on a real change.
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

void ApplyColorScheme(Console &console)
{
    colourSeatLines(console);
    ConsoleWindowState &w = console.windowState;
    w.FrameDarkLineColor = console.colors.DarkLineColor;
    w.FrameLightLineColor = console.colors.LightLineColor;
    w.FrameBordersApplied = true;
    // The redraw comes last, so both windows draw with the seat and frame colours already set.
    console.requests.refresh(console);
}

void ShowSiteMapMenu(Console &console)
{
    // Copies the option as it stands now; a later change of OptZylBox shows only after another
    // call.
    console.windowState.MenuLocateMapVisible = console.options.OptZylBox;
}
