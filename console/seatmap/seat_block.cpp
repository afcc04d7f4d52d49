/*
 * Builds SeatBlocks from seat numbers. SeatRangeToRect finds the columns and rows two seats span
 * through seatGridCol and seatGridRow with the console's GridCols. WholeGrid spans every column
 * and row.
 */
#include "seatmap/seat_block.h"

#include "core/console.h"
#include "core/core_state.h"
#include "seatmap/seat_grid.h"

#include <cstdlib>
#include <utility>

SeatBlock SeatRangeToRect(const Console &console, int seatA, int seatB)
{
    const int cols = console.core.GridCols;
    SeatBlock block;
    block.x1 = seatGridCol(seatA, cols);
    block.x2 = seatGridCol(seatB, cols);
    // Sizes are taken before the swaps below, so they hold for a drag in either direction.
    block.width = std::abs(block.x1 - block.x2) + 1;
    block.y1 = seatGridRow(seatA, cols);
    block.y2 = seatGridRow(seatB, cols);
    block.height = std::abs(block.y1 - block.y2) + 1;
    if (block.x2 < block.x1)
        std::swap(block.x1, block.x2);
    if (block.y2 < block.y1)
        std::swap(block.y1, block.y2);
    return block;
}

SeatBlock WholeGrid(const Console &console)
{
    const int cols = console.core.GridCols;
    const int rows = console.core.GridRows;
    return {1, 1, cols, rows, cols, rows};
}
