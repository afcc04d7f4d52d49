#include "seatmap/seat_block.h"

#include "core/console.h"
#include "core/core_state.h"

#include <cstdlib>
#include <utility>

namespace {

int seatColumn(int seat, int cols)
{
    const int rest = seat % cols;
    return rest == 0 ? cols : rest;
}

int seatRow(int seat, int cols)
{
    return seat / cols + (seat % cols != 0 ? 1 : 0);
}

} // namespace

SeatBlock SeatRangeToRect(const Console &console, int seatA, int seatB)
{
    const int cols = console.core.GridCols;
    SeatBlock block;
    block.x1 = seatColumn(seatA, cols);
    block.x2 = seatColumn(seatB, cols);
    block.width = std::abs(block.x1 - block.x2) + 1;
    block.y1 = seatRow(seatA, cols);
    block.y2 = seatRow(seatB, cols);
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
