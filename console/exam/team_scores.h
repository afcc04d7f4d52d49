#pragma once

#include "exam/report_grid.h"

class Console;

// The fixed teams (seats whose boxes share an audio channel, numbered in
// the seat table's group column) ranked by their members' average score,
// every student scored by equal points per question.

inline constexpr int MaxTeams = 40;

// Rows 1 to the highest team number: rank, team number, members counted
// and average, the best first. Headings and ranks only until the whole
// paper is collected; nothing at all with one box per channel.
ReportGrid FillTeamScoreGrid(Console &console);
