#pragma once

class Console;

// The fixed broadcast-group patterns, read from the seat-locate codes. They
// write the group number and colour of the seats (seat-table columns 13 and
// 14) and nothing else; the caller clears the groups first. A seat left out
// (absent after a roll call, or an interpreter booth while booths are left
// out) shows the normal seat colour and keeps its number. Each pattern runs
// through the enabled palette colours on its own, leaving the running
// colour of the numbered groups (LastPaletteIndex, GroupColors) alone.

// One group per desk row, numbered in the order the rows are found. A seat
// without a box code joins the group of its desk row when that row was
// found from another seat.
void GroupBroadcastVertical(Console &console);
// One group per position along the desk rows; the group number is the
// position, and every position takes a colour, holding seats or not.
void GroupBroadcastHorizontal(Console &console);
// Groups 1 and 2 in a checkerboard over the desk rows and positions, in the
// first two enabled colours.
void GroupBroadcastQuincunx(Console &console);
// Papers A and B of a listening exam on alternate desk rows: groups 1 and 2.
void GroupExamByColumn(Console &console);
