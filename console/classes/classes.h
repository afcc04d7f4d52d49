#pragma once

// Teachers, classes, groups and roll call: what the rest of the console
// calls of this subsystem.
#include "classes/check_seat_code.h"
#include "classes/class_lists.h"
#include "classes/roll_call.h"
#include "classes/roster_text.h"

class Console;

// The listening exam's seat patterns: papers A and B (groups 1 and 2 with
// the first two group colours) by seat-locate column, or in a checker
// pattern.
void GroupExamByColumn(Console &console);
void GroupBroadcastQuincunx(Console &console);

// The class roster window, shown modeless (raised when it is open already),
// and its unload at shutdown; an edit in progress is dropped.
void ShowClassForm(Console &console);
void UnloadClassForm(Console &console);

// Windows of the roll call that are not built yet.
void ShowCallingExitForm(Console &console);
