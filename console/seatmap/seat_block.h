#pragma once

class Console;

// A block of grid columns x1..x2 and rows y1..y2 (rows counted from the top,
// seat 1 in row 1); width and height count seats.
struct SeatBlock {
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
    int width = 0;
    int height = 0;

    bool isOneSeat() const { return x1 == x2 && y1 == y2; }
    // The first seat of the block (its top left seat).
    int firstSeat(int gridCols) const { return x1 + (y1 - 1) * gridCols; }
    bool operator==(const SeatBlock &) const = default;
};

// The block that two seats span, whatever the direction of the drag.
SeatBlock SeatRangeToRect(const Console &console, int seatA, int seatB);
// The whole grid, visited like a block.
SeatBlock WholeGrid(const Console &console);
