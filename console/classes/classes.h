#pragma once

// Teachers, classes, groups and roll call as the rest of the console calls
// them. Class lists, seat codes, attendance and the roster window are
// built; the operations below "Not built yet" record their call in the
// placeholder log and do nothing.
#include "classes/check_seat_code.h"
#include "classes/class_lists.h"
#include "classes/roll_call.h"
#include "classes/roster_text.h"

class Console;

// The class roster window, shown modeless (raised when it is open already),
// and its unload at shutdown; an edit in progress is dropped.
void ShowClassForm(Console &console);
void UnloadClassForm(Console &console);

// Not built yet.
void ShowCallingExitForm(Console &console);
void SelectRectTeams(Console &console, int x1, int y1, int x2, int y2, int width, int height);
// The group and team assignment windows of Enter: false when not confirmed.
bool ShowBgAssignForm(Console &console);
bool ShowEtAssignForm(Console &console);
void AssignBroadcastGroup(Console &console);
void AssignExerciseTeam(Console &console);
void AssignExerciseTeamB(Console &console);
void UnloadTeacherForm(Console &console);
// The listening exam's seat patterns: papers A and B (groups 1 and 2 with
// the first two group colours) by seat-locate column, or in a checker
// pattern.
void GroupExamByColumn(Console &console);
void GroupBroadcastQuincunx(Console &console);
