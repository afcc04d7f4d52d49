#pragma once

#include <QtGlobal>

class Console;

// How long one answer poll of VOQ-KA boxes may take: the highest seat with a
// box code times the per-seat delay, in milliseconds (32 bits: 80 seats at
// a long delay do not wrap).
qint32 GetPollRoundTime(const Console &console);
