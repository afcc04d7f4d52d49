/*
 * Binds three SeatMapServices entries to the seat map's own functions on the captured console; the
 * idle-seat entry runs ColorIdleSeatsByArea.
 */
#include "seatmap/seat_map_install.h"

#include "core/console.h"
#include "seatmap/seat_colors.h"
#include "seatmap/seat_table_ops.h"

void InstallSeatMapOperations(Console &console)
{
    SeatMapServices &services = console.seats.services;
    services.SeatTableToPending = [&console] { SeatTableToPending(console); };
    services.ColorSeatsByBooth = [&console] { ColorSeatsByBooth(console); };
    services.ColorIdleSeatsByBooth = [&console] { ColorIdleSeatsByArea(console); };
}
