/*
 * Keeps the help-request queue in the seat tables and draws each seat's help marks. Queueing and
 * dequeueing keep the arrival positions without gaps, and FirstHelpSeat reads the oldest request
 * through OldestHelpSeat. DrawHelpMark swaps a seat's frame lines and places the first-help marker
 * on the seat that asked first. Every marker change asks for a repaint by editing the
 * BackColorShap control of seat 0.
 */
#include "seatmap/help_queue.h"

#include "core/console.h"
#include "core/console_window_state.h"
#include "core/core_state.h"
#include "core/seat_tables_state.h"
#include "seatmap/seat_checks.h"
#include "seatmap/seatmap_state.h"

#include <QTimer>

#include <array>

namespace {

constexpr qint32 MarkerFillColor = 0xFFFFFF;

// Both frames list the same eight lines in the same order, so showing one set and hiding the other
// switches a seat between its normal frame and its help frame.
constexpr std::array<SeatElement, 8> NormalFrame{
    SeatElement::U_Line_Out, SeatElement::U_Line_In, SeatElement::D_Line_In, SeatElement::D_Line_Out,
    SeatElement::L_Line_Out, SeatElement::L_Line_In, SeatElement::R_Line_In, SeatElement::R_Line_Out,
};
constexpr std::array<SeatElement, 8> HelpFrame{
    SeatElement::Help_U_Line_Out, SeatElement::Help_U_Line_In, SeatElement::Help_D_Line_In,
    SeatElement::Help_D_Line_Out, SeatElement::Help_L_Line_Out, SeatElement::Help_L_Line_In,
    SeatElement::Help_R_Line_In, SeatElement::Help_R_Line_Out,
};

void setShown(SeatControlModel &controls, SeatElement element, int seat, bool visible)
{
    // A control whose visibility already matches is not edited, so edits happen only on a real
    // change.
    if (controls.exists(element, seat) && controls.at(element, seat).Visible != visible)
        controls.edit(element, seat).Visible = visible;
}

void hideMarker(Console &console)
{
    if (console.seatmap.FirstHelpMarker.Visible) {
        console.seatmap.FirstHelpMarker.Visible = false;
        console.seats.controls.edit(SeatElement::BackColorShap, 0); // repaint
    }
}

} // namespace

void ClearHelpQueue(Console &console)
{
    for (int seat = 1; seat <= qBound(0, console.core.SeatCount, MaxSeats); ++seat) {
        // The marks are removed while the old queue is still in place; the count and the slots are
        // reset only after the loop.
        console.seats.SeatInfo[seat].HelpRequested = false;
        DrawHelpMark(console, seat, false);
    }
    console.seats.HelpQueueCount = 0;
    console.seats.HelpQueue.fill(HelpQueueEntry{});
}

void QueueHelpRequest(Console &console, int seat)
{
    // The seat blinks even when the queue has no room for it.
    WakeHelpBlink(console);
    SeatTablesState &s = console.seats;
    if (s.HelpQueueCount >= HelpQueueCapacity)
        return;
    for (int slot = 1; slot <= HelpQueueCapacity; ++slot) {
        // The new request takes the next position, not the slot's number; e.g. with two requests
        // waiting and slot 1 free, slot 1 gets Arrival 3, so slot order is not arrival order.
        if (s.HelpQueue[slot].Arrival == 0) {
            ++s.HelpQueueCount;
            s.HelpQueue[slot].Arrival = s.HelpQueueCount;
            s.HelpQueue[slot].Seat = seat;
            return;
        }
    }
}

void DequeueHelpRequest(Console &console, int seat)
{
    SeatTablesState &s = console.seats;
    if (s.HelpQueueCount <= 0)
        return;
    for (int slot = 1; slot <= HelpQueueCapacity; ++slot) {
        // Only the first matching slot is freed, so a seat that was queued twice keeps its other
        // request.
        if (s.HelpQueue[slot].Arrival > 0 && s.HelpQueue[slot].Seat == seat) {
            const int removed = s.HelpQueue[slot].Arrival;
            s.HelpQueue[slot].Arrival = 0;
            --s.HelpQueueCount;
            // The gap is closed: with positions 1, 2 and 3 waiting and 2 removed, the old 3
            // becomes 2, and the free slots at 0 are untouched.
            for (HelpQueueEntry &entry : s.HelpQueue) {
                if (entry.Arrival > removed)
                    --entry.Arrival;
            }
            return;
        }
    }
}

int FirstHelpSeat(const Console &console)
{
    return OldestHelpSeat(console);
}

void WakeHelpBlink(Console &console)
{
    QTimer *blink = console.windowState.timers.find(QStringLiteral("BoxHelpTimer"));
    // A missing timer, a blink that is already running or the redraw lock each leave the blink as
    // it is.
    if (blink && !blink->isActive() && !console.seatmap.RedrawLock)
        blink->start();
}

void DrawHelpMark(Console &console, int seat, bool show)
{
    if (!isSeatNumber(seat))
        return;
    SeatControlModel &controls = console.seats.controls;
    const int first = FirstHelpSeat(console);
    // With nothing waiting, the marker is hidden before any frame changes.
    if (first == 0)
        hideMarker(console);
    for (SeatElement element : NormalFrame)
        setShown(controls, element, seat, !show);
    for (SeatElement element : HelpFrame)
        setShown(controls, element, seat, show);
    if (show)
        console.seatmap.HelpFramesDrawn = true;
    // Only the seat that asked first decides about the marker; any other seat just has its frames
    // swapped.
    if (first == 0 || first != seat)
        return;
    // The marker needs at least two waiting requests; with one request, or when the first seat's
    // mark is removed, it is hidden.
    if (!show || console.seats.HelpQueueCount < 2) {
        hideMarker(console);
        return;
    }
    const QRectF back = controls.at(SeatElement::BackColorShap, seat).Bounds;
    FirstHelpMarkerState &marker = console.seatmap.FirstHelpMarker;
    marker.FillColor = MarkerFillColor;
    // The marker is inset in the seat's back shape by 3 pixels on the left, 2 at the top and 1 on
    // the right and bottom; e.g. a back of 100 by 40 at (10, 20) gives a marker of 96 by 37 at
    // (13, 22).
    marker.Bounds = QRectF(back.left() + 3, back.top() + 2, back.width() - 4, back.height() - 3);
    marker.Visible = true;
    controls.edit(SeatElement::BackColorShap, 0); // repaint
}
