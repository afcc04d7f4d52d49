#pragma once

#include <QtGlobal>

class Console;

// What the recorder windows do to the seats whose box they operate.

// The seat's recorder state, pending and committed, and in its row of
// the seat table. A seat outside the lab is left alone.
void SetSeatRecState(Console &console, int seat, quint8 state);
// The seat (0 every seat) redrawn in the view of the function the window
// serves: teaching, exam or the interpreter system; the others draw no
// recorder faces.
void RedrawRecorderSeat(Console &console, int seat);
// A recording from the console's sources needs one of them on, and a
// source other than the teacher's own the earphone broadcast besides;
// otherwise the teacher is told which and false comes back.
bool RecordSourceReady(Console &console);
// The seats the teacher listened to during a recording let go (their
// listening marks cleared and redrawn in the exam view), and the teacher
// routed to the active source again.
void ReleaseListeningSeats(Console &console);
