#pragma once

class Console;

// Several boxes on one audio channel hear the same audio and cannot be
// split: on entering group exercise, group broadcast or (with team scores)
// the exam, the seats are grouped by channel, the first part of their box
// code.

// The fixed team colours are on and some seat has one (a colour other than
// the button face).
bool HasFixedTeamColors(const Console &console);

// One number per channel of the active seats, 1 for the lowest channel, in
// the cells of the current function: teams in group exercise (3), groups
// in group broadcast (4), groups in the exam (6; their colours only with
// OptExamFix). Colours are the fixed colour of the channel's lowest seat
// when fixed colours are in use, else the palette's from its first colour.
// Other functions are left alone. Inactive seats get no number.
void GroupSeatsByChannel(Console &console);
