#include "seatmap/grid_coords.h"

#include "core/console.h"
#include "core/core_state.h"

void SeatToColRow(const Console &console, int seat, int &col, int &row)
{
    const int cols = console.core.GridCols;
    col = (seat - 1) % cols + 1;
    row = console.core.GridRows - (seat - 1) / cols;
}

int ColRowToSeat(const Console &console, int col, int row)
{
    return (console.core.GridRows - row) * console.core.GridCols + col;
}
