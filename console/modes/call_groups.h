#pragma once

class Console;

// The call groups of the in-class phone: every call between boxes is a
// group (1 to 40) with a colour of the group palette, shown as the fill
// colour of its members' seats (seat columns 13 and 14; column 26 the
// call-centre role), and a row of channel marks that the teacher's
// monitoring routes by. The box command set's phone keys, the network
// boxes' talk messages and the keyboard simulation call in here. The
// groups' look-ups are the box command set's (boxcmd/mode_box_tables.h).

// Entering the in-class phone: the groups take the enabled palette colours
// in palette order, over and over, and are all free. With no enabled
// colour at all every group takes the first palette colour.
void InitCallGroupColours(Console &console);
// No seat in a group, no channel marks of groups 1 to 40.
void ClearCallGroups(Console &console);
// Every seat's phone state idle, no call members, no dial.
void ResetSeatCallTable(Console &console);

// Seat b answered a's call: two seats without a group take a free group;
// a seat joins the other's group while it has room (else the limit is
// reported); two groups are never merged. The teacher's listening or
// joining follows the group's new make-up.
void JoinCallGroup(Console &console, int a, int b);
// The seat hung up: a group of two is freed for both seats, a larger one
// keeps its number and colour without the seat.
void LeaveCallGroup(Console &console, int seat);
