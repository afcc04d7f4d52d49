#pragma once

// Teachers, classes, groups and roll call as the rest of the console calls
// them.
//
// Broadcast groups and exercise teams (called by the grouping actions and
// function entries of the function modes, by Enter of the main window and
// by the exam layout window):
//   grid_coords.h        seat <-> grid column and row
//   locate_lines.h       desk rows and the seat matrix from seat-locate codes
//   broadcast_patterns.h vertical, horizontal, quincunx groups; exam papers
//   team_patterns.h      vertical, horizontal, block, random teams;
//                        NormalizeTeams; SelectRectTeams (plan 0)
//   hand_made_groups.h   AssignBroadcastGroup, AssignExerciseTeam(B), the
//                        completions, NormalizeGroups, FillTeamList
//   channel_groups.h     GroupSeatsByChannel, HasFixedTeamColors
//   group_dialogs.h      the five dialogs: Show...Form and their logic

#include "classes/broadcast_patterns.h"
#include "classes/channel_groups.h"
#include "classes/check_seat_code.h"
#include "classes/grid_coords.h"
#include "classes/group_dialogs.h"
#include "classes/hand_made_groups.h"
#include "classes/locate_lines.h"
#include "classes/team_patterns.h"

#include <QString>

class Console;

// Not built yet: these record their call in the placeholder log and do
// nothing.
void ClearAttendance(Console &console);
void ClearSeatOperFlags(Console &console);
void SetBoxHelpMode(Console &console, bool on);
bool RollCallUnsaved(Console &console);
void RestoreSeatAttendance(Console &console);
void EvaluateRollCall(Console &console);
void ShowCallingExitForm(Console &console);
// A box login or an instant roll call: false when the seat was not marked.
bool MarkSeatPresent(Console &console, int seat);
bool IsStudentSeatedElsewhere(Console &console, int student, int seat);
void UnloadTeacherForm(Console &console);
void UnloadClassForm(Console &console);
// Lists the class files of a teacher's folder in the class combos (target
// -1: both consoles').
void FillClassCombos(Console &console, const QString &teacher, int target);
// The highest student number of the loaded class that has a seat; 0 none.
int LastSeatedStudentNo(Console &console);
