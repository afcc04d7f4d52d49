#pragma once

#include <QByteArray>

class Console;

// Called by the receive timer: moves what the host port holds into the
// receive buffer, cuts out the complete frames by link mode and box type,
// hands each to HandleHostFrame and keeps an incomplete one. Never nested:
// a call from inside a handler's wait returns at once, as does a call
// while a fill-and-send sequence owns the command buffer.
void PollHostPort(Console &console);

// Appends received bytes to the receive buffer. When they would not fit,
// the oldest bytes are dropped back to a frame boundary of the current
// link mode, so the buffer never holds more than its 2048 bytes.
void AppendHostReceiveBytes(Console &console, const QByteArray &bytes);

// Splits what the receive buffer holds (one poll's worth of work without
// the port read); used by PollHostPort and by the fuzz target.
void SplitHostReceiveBuffer(Console &console);
