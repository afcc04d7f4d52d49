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

// The end of a drag: hands the block of the two corner seats (0: the pointer
// was on no seat) to the current function's handler, then presses Enter
// itself when seats are left marked, except while groups or teams are being
// assigned.
void ApplySeatRect(Console &console, int startSeat, int endSeat);

// The handlers of the functions, visiting the block row by row from y1 and
// each row from x1 to x2.
void SelectRectIdle(Console &console, const SeatBlock &block);
void SelectRectTeaching(Console &console, const SeatBlock &block);
void SelectRectExam(Console &console, const SeatBlock &block);
void SelectRectTranSys(Console &console, const SeatBlock &block);
void SelectRectExercise(Console &console, const SeatBlock &block);
void SelectRectBroadcast(Console &console, const SeatBlock &block, int startSeat);
// skipButtonTest: the caller has chosen the mode itself (call groups).
void SelectRectNetPhone(Console &console, const SeatBlock &block, bool skipButtonTest);
