#pragma once

#include <QByteArray>

class Console;

// Gives meaning to one reply frame cut out of the receive buffer (its bytes
// from the first to the last; for box types 2 to 6 from 0xAA to CR) by the
// expected reply mode, the active function, the box type and the link mode.
// Every field is checked before it is used, so a malformed frame changes
// nothing.
void HandleHostFrame(Console &console, const QByteArray &frame);

// The boxes' keys, whichever way they arrive (a host frame, a network box's
// message).
// The call key: a roll-call check-in in the roll call, else a help request
// while help is accepted; during a rush answer the first caller gets the
// floor.
void HandleBoxCallKey(Console &console, int seat);
// A free-source key: the seat takes the source of slot key (1 to 5, the
// control-PC slot counted), or gives it back when it has it already; the
// choice is in force at once. False (nothing changed) when the key is not
// offered.
bool PickFreeSource(Console &console, int seat, int key);
// The seat's source goes, in force at once.
void DropFreeSource(Console &console, int seat);
