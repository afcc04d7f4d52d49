/*
 * Carries out the per-seat steps of the rectangle selections on the seat tables. forEachSeat turns
 * a block of grid cells into seat numbers, row by row. The predicates decide whether a seat may
 * take part. The marking helpers paint the seat's background shape with the selection colour, tag
 * it "*" and enable Enter and Undo. helpRelease answers a pending help request by undoing each of
 * its traces in turn.
 */
#include "seatmap/selection_steps.h"

#include "boxcmd/connect_sub.h"
#include "core/advance_options.h"
#include "core/class_roster.h"
#include "core/color_scheme.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/main_windows_state.h"
#include "core/seat_tables_state.h"
#include "core/settings_tables.h"
#include "seatmap/help_queue.h"

namespace rect_steps {

// Walks rows y1 to y2 and, in each, columns x1 to x2. A cell outside 1 to SeatCount or beyond
// MaxSeats is skipped and never visited.
void forEachSeat(const Console &console, const SeatBlock &block, const std::function<void(int)> &visit)
{
    const int cols = console.core.GridCols;
    for (int y = block.y1; y <= block.y2; ++y) {
        for (int x = block.x1; x <= block.x2; ++x) {
            // Grid cell to seat number, row-major: with 8 columns, cell (x 3, y 2) is seat 3 + 1 ×
            // 8 = 11.
            const int seat = x + (y - 1) * cols;
            if (seat >= 1 && seat <= console.core.SeatCount && seat <= MaxSeats)
                visit(seat);
        }
    }
}

bool passesAttendance(const Console &console, int seat)
{
    // Before a roll call every seat passes; after it, only presence states 1 and 2 do.
    if (!console.roster.RollCallTaken)
        return true;
    const quint8 state = console.roster.Presence[seat].State;
    return state == 1 || state == 2;
}

bool isExcludedBooth(const Console &console, int seat)
{
    // A seat counts as a booth seat only while the exclude option is on and its booth entry is
    // positive.
    return console.options.OptExcludeTranSite && console.settings.SeatBoothTable[seat] > 0;
}

bool isActive(const Console &console, int seat)
{
    return isSeatNumber(seat) && seat <= console.core.SeatCount && console.seats.SeatInfo[seat].Active;
}

qint32 fillColor(const Console &console, int seat)
{
    const SeatControlModel &controls = console.seats.controls;
    // A seat without a background shape reads as the normal seat colour, so callers comparing with
    // SelectColor treat it as unselected.
    return controls.exists(SeatElement::BackColorShap, seat) ? controls.at(SeatElement::BackColorShap, seat).BackColor
                                                             : console.colors.SeatNormalColor;
}

void setFillColor(Console &console, int seat, qint32 color)
{
    SeatControlModel &controls = console.seats.controls;
    // Seats above SeatCount, or without a background shape, are left unchanged.
    if (seat <= console.core.SeatCount && controls.exists(SeatElement::BackColorShap, seat))
        controls.edit(SeatElement::BackColorShap, seat).BackColor = color;
}

void mark(Console &console, int seat)
{
    SeatControlModel &controls = console.seats.controls;
    // The same guard as setFillColor: nothing is marked for a seat past SeatCount or without a
    // shape.
    if (seat > console.core.SeatCount || !controls.exists(SeatElement::BackColorShap, seat))
        return;
    SeatControl &shape = controls.edit(SeatElement::BackColorShap, seat);
    shape.BackColor = console.colors.SelectColor;
    // The "*" tag goes with the selection colour.
    shape.Tag = QStringLiteral("*");
}

void arm(Console &console)
{
    MainWindowsState &window = console.mainwin;
    // Once Undo is enabled, arm does nothing more, so Enter is switched on only together with
    // Undo.
    if (window.UndoButtonEnabled)
        return;
    window.UndoButtonEnabled = true;
    window.EnterButtonEnabled = true;
}

void markAndArm(Console &console, int seat)
{
    // A seat already shown in the selection colour is neither marked again nor allowed to arm the
    // buttons.
    if (fillColor(console, seat) == console.colors.SelectColor)
        return;
    mark(console, seat);
    arm(console);
}

bool helpRelease(Console &console, int seat)
{
    SeatInfoRow &row = console.seats.SeatInfo[seat];
    // Only an active seat with a pending request, and only in box help mode, is released;
    // otherwise nothing changes and false is returned.
    if (!console.roster.BoxHelpMode || !row.Active || !row.HelpRequested)
        return false;
    // The flag is cleared first. Then the help mark is erased, the box's call is cleared and the
    // seat leaves the help queue.
    row.HelpRequested = false;
    DrawHelpMark(console, seat, false);
    ConnectSub::ClearBoxCall(console, seat);
    DequeueHelpRequest(console, seat);
    return true;
}

void toggle(PendingValue<bool> &value)
{
    // Only the pending New value flips; the value it is compared with stays as it is.
    value.New = !value.New;
}

} // namespace rect_steps
