#pragma once

#include "classes/grouping_seats.h"

#include <QtGlobal>

#include <vector>

class Console;

// Broadcast groups and exercise teams made by hand. While an assignment
// runs (BroadcastAssigning, ExerciseAssigning) the seat map marks the seats
// the teacher picks (pending team state 1); Enter asks for the number in
// BgAssignForm or EtAssignForm and then places them here. When the teacher
// ends the assignment, the rest is completed: short groups are topped up
// from their neighbours, the seats left over are grouped along the desk
// rows, and a single left-over member joins number 1.

// Enter with BgAssignForm confirmed: every marked active seat loses its
// mark; each picked one joins the number of BgAssignChoice (a new number
// takes the next palette colour, an existing one its recorded colour), is
// painted in it and, while group broadcast is the function, redrawn.
void AssignBroadcastGroup(Console &console);
// The same for teams with EtAssignChoice; the seats are always redrawn in
// the exercise view.
void AssignExerciseTeam(Console &console);
// Enter while a block-team setup is active: as AssignExerciseTeam.
void AssignExerciseTeamB(Console &console);

// End of a custom broadcast grouping: groups of BroadcastGroupSize.
void GroupBroadcastCustom(Console &console);
// End of custom teams: teams of ExerciseTeamSize; a seat that does not
// take part joins no team opened here.
void GroupTeamsCustom(Console &console);
// A broadcast group left with a single active member joins group 1.
void NormalizeGroups(Console &console);

// End of a block-team setup. With every active seat in a team the teams
// become the block plan of ExerciseTeamSize, SelfDefBlockTeam.Par is
// written, and the answer is true. Otherwise exercise item 1 lights while
// the teacher is asked whether to give up: OK gives up (item 1 off, no
// plan stored, true), any other answer goes on assigning (false).
bool FillTeamList(Console &console);

// A hand-made group as the top-up sees it: its number, colour and the seats
// in it that count.
struct HandMadeGroup {
    int number = 0;
    qint32 colour = -1;
    std::vector<int> members;
};

enum class GrowDirection : int { Up = 1, Down = 2, Left = 3, Right = 4 };

// Tops up the hand-made groups of a kind to size members: first from the
// free seats next to their members, then from the free seats in number
// order. Size 0 leaves them as they are. Pending window events run before
// each member's tries.
void FillShortGroups(Console &console, GroupKind kind, int size);
// One step of growth from a member: walks in the direction over the seats
// of the same group to the first other place; a free (number 0), present
// seat there joins and is appended to the members. Steps up stop at row 8
// and steps right at column 8, on the 10-column grid too. True when a seat
// joined.
bool GrowGroup(Console &console, GroupKind kind, GrowDirection direction, HandMadeGroup &group, int member);
