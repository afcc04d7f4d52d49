#pragma once

#include "core/seat_tables.h"
#include "seatmap/rect_selection.h"

#include <QString>

#include <functional>

class Console;

// The per-seat steps that every rectangle handler shares.
namespace rect_steps {

// Visits the seats of a block in handler order (seats above SeatCount are
// left out).
void forEachSeat(const Console &console, const SeatBlock &block, const std::function<void(int)> &visit);

// The seat's attendance lets it take part (no roll call taken, or present
// or late).
bool passesAttendance(const Console &console, int seat);
bool isExcludedBooth(const Console &console, int seat);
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
// Normal colour (or the seat's region colour); the mark stays.
void colourReset(Console &console, int seat);
// A stored colour for the seat, the normal colour where there is none (-1).
qint32 colourOrNormal(const Console &console, qint32 color);
// Withdraws a seat's edited flag, unmarks and redraws it.
void release(Console &console, int seat, PendingColumn<bool> &column, const std::function<void(int)> &redraw);
// A refused selection: the message, then the focus back to the key box.
void refusal(Console &console, const QString &text);
void refusalKey(Console &console, const char *key);
void quietStop(Console &console);

// Only one seat at a time may be watched by the moving camera.
bool videoSpyRefuses(Console &console, const SeatBlock &block);
// The talk moves to the seat just chosen under video monitoring.
void videoSpyRelease(Console &console, const std::function<void(int)> &redraw);
// Teaching and exam item 0: the teacher's network talk ends.
void networkTalkStep(Console &console);
// Toggles listen-in (intercom option, intercom button off) or talk.
void intercomRule(Console &console, int seat, bool intercomButtonOn);

void toggle(PendingValue<bool> &value);
bool changed(const PendingValue<bool> &value);

// Button states of the console panel.
bool itemButtonOn(const Console &console, int function, int item);

} // namespace rect_steps
