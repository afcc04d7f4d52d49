/*
 * Picks the seats of a rectangular grid block for a team. Nothing happens unless the block's
 * top-left seat is active and not an excluded booth. After that, each active, present and
 * non-excluded seat in the block is marked, released from help and redrawn.
 */
#include "classes/team_patterns.h"

#include "classes/grouping_seats.h"
#include "core/color_scheme.h"
#include "core/console.h"
#include "core/console_requests.h"
#include "core/core_state.h"
#include "core/main_windows_state.h"
#include "core/seat_tables_state.h"
#include "seatfaces/seat_views.h"
#include "seatmap/selection_steps.h"

void SelectRectTeams(Console &console, int x1, int y1, int x2, int y2, int /*width*/, int /*height*/)
{
    // Column x1 and row y1 count from 1, so with 10 grid columns, x1 3 and y1 2 give seat 3 + 1 ×
    // 10 = 13.
    const int first = x1 + (y1 - 1) * console.core.GridCols;
    if (!grouping::isActive(console, first) || grouping::isExcludedBooth(console, first))
        return;
    const SeatBlock block{x1, y1, x2, y2, x2 - x1 + 1, y2 - y1 + 1};
    rect_steps::forEachSeat(console, block, [&console](int seat) {
        if (!grouping::isActive(console, seat) || !grouping::countsAsPresent(console, seat) ||
            grouping::isExcludedBooth(console, seat))
            return;
        // A seat already marked keeps its take-part flag.
        if (rect_steps::fillColor(console, seat) != console.colors.SelectColor) {
            rect_steps::toggle(console.seats.PendingSelect[seat]);
            rect_steps::markAndArm(console, seat);
        }
        rect_steps::helpRelease(console, seat);
        DrawSeatsExercise(console, seat, true);
    });
    // With the Undo button enabled, one Enter click is requested for the whole block rather than
    // one per seat.
    if (console.mainwin.UndoButtonEnabled)
        console.requests.enterClick(console);
}
