#pragma once

#include "core/seat_tables.h"
#include "modes/rect_selection.h"
#include "seatmap/selection_steps.h"

#include <QString>

#include <functional>

class Console;

// The per-seat steps that the rectangle handlers share, beside those over
// the seat tables alone (seatmap/selection_steps.h).
namespace rect_steps {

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

bool changed(const PendingValue<bool> &value);

// Button states of the console panel.
bool itemButtonOn(const Console &console, int function, int item);

} // namespace rect_steps
