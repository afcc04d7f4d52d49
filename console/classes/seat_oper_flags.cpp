/*
 * Turns off every seat's operation flags and clears the tag on each seat's BackColorShap control,
 * then hands the reset table to SeatTableToPending once, after all rows.
 */
#include "classes/class_lists.h"

#include "core/console.h"
#include "core/core_state.h"
#include "core/seat_tables_state.h"
#include "seatmap/seat_table_ops.h"

void ClearSeatOperFlags(Console &console)
{
    SeatControlModel &controls = console.seats.controls;
    // SeatCount is clamped to 0..MaxSeats, so a count of 0 or less resets no row.
    for (int seat = 1; seat <= qBound(0, console.core.SeatCount, MaxSeats); ++seat) {
        if (controls.exists(SeatElement::BackColorShap, seat) && !controls.at(SeatElement::BackColorShap, seat).Tag.isEmpty())
            controls.edit(SeatElement::BackColorShap, seat).Tag.clear();
        SeatInfoRow &row = console.seats.SeatInfo[seat];
        row.Reserved4 = false;
        row.Talk = false;
        row.Screen = false;
        row.RemoteControl = false;
        row.ListenIn = false;
        row.Joined = false;
        row.RecModeFlag = false;
        row.Translate = false;
        row.MusicType = 0;
        row.MusicChannel = 0;
        row.RecState = 3;
    }
    SeatTableToPending(console);
}
