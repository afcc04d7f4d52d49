#pragma once

// Teachers, classes, groups and roll call as the rest of the console calls
// them.
//
// Class lists, seat codes, attendance and the class roster window:
//   seatmap/check_seat_code.h  CheckSeatCode in both seat-code forms
//   class_lists.h        FillClassCombos, the student-number bounds, the
//                        roster's save checks, ClearSeatOperFlags
//   roll_call.h          attendance: ClearAttendance, EvaluateRollCall,
//                        ShowSeatAttendance, MarkSeatPresent,
//                        IsStudentSeatedElsewhere, SetBoxHelpMode, the seat
//                        allocation record (RestoreSeatAttendance is in
//                        core/student_seats.h)
//   roster_text.h        roster import and export
//
// Broadcast groups and exercise teams (called by the grouping actions and
// function entries of the function modes, by Enter of the main window and
// by the exam layout window):
//   seatmap/grid_coords.h  seat <-> grid column and row (the seat map's)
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
#include "classes/class_lists.h"
#include "classes/group_dialogs.h"
#include "classes/hand_made_groups.h"
#include "classes/locate_lines.h"
#include "classes/roll_call.h"
#include "classes/roster_text.h"
#include "classes/team_patterns.h"
#include "seatmap/check_seat_code.h"
#include "seatmap/grid_coords.h"

#include <QString>

class Console;

// The class roster window, shown modeless (raised when it is open already),
// and its unload at shutdown; an edit in progress is dropped.
void ShowClassForm(Console &console);
void UnloadClassForm(Console &console);

// The roll-call report with the seats' final pictures (the roll-call window
// itself is the class records': records/roll_call_window.h).
void ShowCallingExitForm(Console &console);
// The help-request switch with the help-queue clear; the same with the
// roll-call paging switch and the attendance clear on a second tab (opened
// instead when instant roll call and student PCs are both on). Each modal.
void ShowBoxHelpForm(Console &console);
void ShowHelpCallForm(Console &console);
// The teacher editor, modeless (raised when open already), and its unload
// at shutdown (TeacherInfo.Par saved when changed).
void ShowTeacherForm(Console &console);
void UnloadTeacherForm(Console &console);
// The size of hand-made broadcast groups: DialogResult 1 and DialogText
// ("  0", "  2" ... " 20") on OK, 2 and "" otherwise.
void ShowAskSelfPeopleForm(Console &console);
// A seat's attendance and exercise team during group exercise, modal.
void ShowGroupModifyForm(Console &console, int seat);
