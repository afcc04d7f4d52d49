#pragma once

#include <QByteArray>

class Console;

// Reads one reply frame cut out of the receive buffer (its bytes from the
// first to the last; for box types 2 to 6 from 0xAA to CR) by the expected
// reply mode, the active function, the box type and the link mode, and hands
// it to its handler (console.hostlink.replies). Every field is checked
// before it is used, so a malformed frame changes nothing.
void HandleHostFrame(Console &console, const QByteArray &frame);
