/*
 * Converts seat numbers to grid column and bottom-counted row and back, by flipping the seat_grid
 * row against GridRows (with 8 rows, row 1 becomes row 8).
 */
#include "seatmap/grid_coords.h"

#include "core/console.h"
#include "core/core_state.h"
#include "seatmap/seat_grid.h"

void SeatToColRow(const Console &console, int seat, int &col, int &row)
{
    const int cols = console.core.GridCols;
    col = seatGridCol(seat, cols);
    row = console.core.GridRows + 1 - seatGridRow(seat, cols);
}

int ColRowToSeat(const Console &console, int col, int row)
{
    return seatAt(console.core.GridRows + 1 - row, col, console.core.GridCols);
}
