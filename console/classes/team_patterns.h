#pragma once

#include <functional>

class Console;

// The exercise-team patterns of group exercise. The caller clears the
// teams and sets ExerciseTeamSize, ExerciseTeamsMade (0) and
// LastPaletteIndex (0) first. The patterns write the team number and colour
// of the seats (seat-table columns 16 and 17) and the pending team state
// (GroupState), and advance ExerciseTeamsMade; they draw nothing.
//
// A team candidate is an active, free seat that takes part and is no
// interpreter booth left out of groups. A candidate whose student is absent
// or gone, or (with a class loaded) a seat without a student's name, is
// turned away: team 0, free, the normal seat colour. Teams take
// ExerciseTeamSize members each in the colours of TakeNextGroupColor; the
// last keeps what remains, and after an exact fill ExerciseTeamsMade names
// the empty team opened after it.

// Teams along the desk rows, continuing into the next row at the same end.
void GroupTeamsVertical(Console &console);
// Teams across the desk rows, position by position.
void GroupTeamsHorizontal(Console &console);
// The stored block plan of ExerciseTeamSize members: seats present get the
// plan's team and colour, the others the normal colour. Team states and
// ExerciseTeamsMade stay as they are.
void GroupTeamsBlock(Console &console);
// Members drawn at random among the seats (RandomInRange).
void GroupTeamsRandom(Console &console);
// The same with the seat draws given: each call answers a seat number 1 to
// SeatCount.
void GroupTeamsRandom(Console &console, const std::function<int()> &drawSeat);
// A team left with a single active member: the first such seat joins team
// 1 (in team 1's colour) and ExerciseTeamsMade drops by one. At most one
// seat moves per call.
void NormalizeTeams(Console &console);

// Teams that were not numbered here (read from the class's team file,
// formed by channel): ExerciseTeamsMade becomes the highest team of a
// seat, and each team's colour is recorded as if it had been handed out,
// so that the seat change lists every team and a seat joining one takes
// its colour.
void RecordStoredTeams(Console &console);

// Plan "exclude assignment": the dragged rectangle (screen columns x1..x2,
// rows y1..y2 from the top) chooses the seats that take part. Each active,
// present seat that is no excluded booth and not yet marked is marked and
// changes its take-part flag; a waiting help request of it is answered; it
// is redrawn, and the choice is confirmed at once. Nothing happens when the
// first corner is an empty place or an excluded booth. width and height
// are passed through and not read.
void SelectRectTeams(Console &console, int x1, int y1, int x2, int y2, int width, int height);
