#pragma once

#include "core/seat_tables.h"
#include "seatmap/seat_block.h"

#include <functional>

class Console;

// The per-seat steps of a selection that read and mark the seat tables
// only: the rectangle handlers of the functions and the group and team
// forming share them.
namespace rect_steps {

// Visits the seats of a block in handler order (seats above SeatCount are
// left out).
void forEachSeat(const Console &console, const SeatBlock &block, const std::function<void(int)> &visit);

// The seat's attendance lets it take part (no roll call taken, or present
// or late).
bool passesAttendance(const Console &console, int seat);
bool isExcludedBooth(const Console &console, int seat);
// A seat of the map (1 to SeatCount) that is active.
bool isActive(const Console &console, int seat);

qint32 fillColor(const Console &console, int seat);
void setFillColor(Console &console, int seat, qint32 color);
// Selection colour and the mark "*".
void mark(Console &console, int seat);
// Enables Enter and Undo when Undo is off.
void arm(Console &console);
// Mark and arm a seat not yet shown in the selection colour.
void markAndArm(Console &console, int seat);
// Answers a waiting help request of the seat; true when one was released.
bool helpRelease(Console &console, int seat);

void toggle(PendingValue<bool> &value);

} // namespace rect_steps
