#pragma once

#include "classes/check_seat_code.h"

class Console;

// Teachers, classes, groups and roll call as the rest of the console calls
// them. The seat-code check is built; the operations below "Not built yet"
// record their call in the placeholder log and do nothing.

// Not built yet.
void ClearAttendance(Console &console);
void ClearSeatOperFlags(Console &console);
void SetBoxHelpMode(Console &console, bool on);
bool RollCallUnsaved(Console &console);
void RestoreSeatAttendance(Console &console);
void EvaluateRollCall(Console &console);
void ShowCallingExitForm(Console &console);
void SelectRectTeams(Console &console, int x1, int y1, int x2, int y2, int width, int height);
// A box login or an instant roll call: false when the seat was not marked.
bool MarkSeatPresent(Console &console, int seat);
bool IsStudentSeatedElsewhere(Console &console, int student, int seat);
// The group and team assignment windows of Enter: false when not confirmed.
bool ShowBgAssignForm(Console &console);
bool ShowEtAssignForm(Console &console);
void AssignBroadcastGroup(Console &console);
void AssignExerciseTeam(Console &console);
void AssignExerciseTeamB(Console &console);
void UnloadTeacherForm(Console &console);
void UnloadClassForm(Console &console);
// The listening exam's seat patterns: papers A and B (groups 1 and 2 with
// the first two group colours) by seat-locate column, or in a checker
// pattern.
void GroupExamByColumn(Console &console);
void GroupBroadcastQuincunx(Console &console);

// The highest student number of the class: seated ones when no class is
// loaded, named ones when one is; 0 when none.
int LastStudentNoInClass(Console &console);
