#pragma once

class Console;

// Help requests in the order they came. A slot's Arrival is its position
// (1 the oldest waiting request, 0 a free slot); the occupied positions are
// always 1 to HelpQueueCount without gaps.

// Clears every seat's help flag and mark and empties the queue.
void ClearHelpQueue(Console &console);
// Appends the seat in the lowest free slot; a full queue refuses silently.
// A seat that asks again before it is answered takes a second slot.
void QueueHelpRequest(Console &console, int seat);
// Removes the seat's request in the lowest-numbered slot; the requests
// behind it move up one position.
void DequeueHelpRequest(Console &console, int seat);
// The seat whose request is oldest, 0 when none waits.
int FirstHelpSeat(const Console &console);
// Starts the help blink, which stops while nothing asks for help, unless
// the seats are being rebuilt (the rebuild wakes it when it ends).
void WakeHelpBlink(Console &console);

// Shows the seat's help frame in place of its normal frame (or the reverse),
// and the white first-help marker inside the seat that asked first while two
// or more requests wait.
void DrawHelpMark(Console &console, int seat, bool show);
