#pragma once

#include "seatmap/face_hiding.h"
#include "seatmap/seat_view_tables.h"

#include <QtGlobal>

class Console;

// The seat views: each turns a seat's row of the seat table (or the edited
// column of its pending copies) into one display state and has the seat
// faces draw it. Seat 0 means seats 1 to SeatCount; pending true reads the
// operation flags from the pending copies (an enabled Undo button forces
// the same).

enum class SeatView : quint8 { Idle, Tuition, Exercise, Broadcast, FreeMusic, Exam, NetPhone, TranSys, RollCall };

// The facts of one seat that the decision tables test. monitoredSeat is the
// seat the monitoring cycle listens to (0 none).
quint32 SeatFacts(const Console &console, int seat, bool fromPending, int monitoredSeat);
// The first row of the view's table that holds for the facts.
SeatViewResult SeatViewState(SeatView view, quint32 facts, bool hasStudent);

// Redraws every seat with the view of a function and item.
void RefreshSeatMap(Console &console, int group, int item);

void DrawSeatsIdle(Console &console, int seat, bool pending);
void DrawSeatsTuition(Console &console, int seat, bool pending);
void DrawSeatsExercise(Console &console, int seat, bool pending);
void DrawSeatsBroadcast(Console &console, int seat, bool pending);
void DrawSeatsFreeMusic(Console &console, int seat, bool pending);
void DrawSeatsExam(Console &console, int seat, bool pending);
void DrawSeatsNetPhone(Console &console, int seat, bool pending);
void DrawSeatsTranSys(Console &console, int seat, bool pending);
void DrawSeatsRollCall(Console &console, int seat);
