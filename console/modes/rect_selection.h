#pragma once

#include "seatmap/seat_block.h"

class Console;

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
