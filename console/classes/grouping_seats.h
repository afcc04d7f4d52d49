#pragma once

#include "core/seat_tables.h"

#include <QtGlobal>

class Console;

// Broadcast groups (function 4) and exercise teams (function 3) are formed
// by the same rules into different cells of the seat table.
enum class GroupKind : int { ExerciseTeams = 3, BroadcastGroups = 4 };

// What the grouping patterns share: the cells of each kind, who takes part
// and the colours they hand out.
namespace grouping {

int seatCount(const Console &console);

qint16 &numberCell(Console &console, GroupKind kind, int seat);
qint32 &colourCell(Console &console, GroupKind kind, int seat);
int numberOf(const Console &console, GroupKind kind, int seat);
// BroadcastGroupsMade or ExerciseTeamsMade.
int &madeCount(Console &console, GroupKind kind);
// BroadcastGroupSize or ExerciseTeamSize.
int wantedSize(const Console &console, GroupKind kind);

// Seat-table column 15 as it is being edited.
quint8 &groupState(Console &console, int seat);
// A seat of the map (1 to SeatCount) that is active.
bool isActive(const Console &console, int seat);
bool takesPart(const Console &console, int seat);

// No roll call taken, or present or late.
bool countsAsPresent(const Console &console, int seat);
// An interpreter-booth seat while booths are left out of groups.
bool isExcludedBooth(const Console &console, int seat);
// Left out of a broadcast pattern: absent after a roll call, or a booth.
bool isExcludedFromBroadcast(const Console &console, int seat);

// Free to join a team: active, free, taking part and no excluded booth.
bool isTeamCandidate(const Console &console, int seat);
// Absent or gone (whether a roll call was taken or not).
bool hasAbsentAttendance(const Console &console, int seat);
// With a class loaded, a seat whose student has no name.
bool lacksStudentName(Console &console, int seat);
// Team 0, free, the normal colour.
void turnAway(Console &console, int seat);

// The colour recorded for a group or team number (by TakeNextGroupColor);
// the normal seat colour for a number never handed out.
qint32 recordedColour(const Console &console, int number);

// A group left with a single active member: the first such seat joins
// number 1, in the colour of number 1's highest-numbered active seat (the
// colour recorded for number 1 when it has none), and the count of numbers
// made drops by one. At most one seat moves.
void NormalizeNumbers(Console &console, GroupKind kind);

// Fills groups of a kind one seat after another: a number is open from the
// start, and a full one opens the next (a size that no count reaches keeps
// every seat in the first).
class NumberFiller {
public:
    NumberFiller(Console &console, GroupKind kind, int size);
    void accept(int seat);

private:
    void open();

    Console &console_;
    const GroupKind kind_;
    const int size_;
    qint32 colour_ = -1;
    int count_ = 0;
};

// The enabled palette rows after a position of its own, wrapping round;
// LastPaletteIndex and GroupColors are left alone.
class PaletteCursor {
public:
    explicit PaletteCursor(const Console &console);
    qint32 next();
    // The colour of the n-th enabled row (1 the first), counting from the
    // top; the last enabled row when fewer are enabled.
    qint32 enabled(int n) const;

private:
    const Console &console_;
    int row_ = 0;
};

} // namespace grouping
