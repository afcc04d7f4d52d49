#pragma once

class Console;

// The seat table's life cycle: the reset with the activation of seats by box
// code and the binding of the class roster, and the two copies between the
// table and its pending copies that Enter and Undo rely on.

// Rebuilds rows 1 to SeatCount: reset values, active by box code, then the
// roster binding, the student-number mode or the automatic numbering. Leaves
// the pending copies alone and redraws nothing.
void ResetSeatTable(Console &console);
// Puts each student of the roster on the seat its seat code names; active
// seats that no student claims are taken out.
void BindRosterBySeatCode(Console &console);
void DeactivateAllSeats(Console &console);

// Both columns of every pending copy := the table (seats 1 to SeatCount).
void SeatTableToPending(Console &console);
// The edited column of every copy into the table. An unselected seat loses
// remote control and translate, in the teaching function also talk and
// screen.
void PendingToSeatTable(Console &console);

// Snapshot of the committed talk flags for the end of the network talk.
void SaveTalkFlags(Console &console);

// Group columns of the table for the item actions of other subsystems.
void ResetSeatTeams(Console &console);
void ClearGroupPickState(Console &console);

