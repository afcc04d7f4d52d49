/*
 * Each roll-call and teacher form entry point here only hands its name, and the seat where one is
 * given, to RecordPlaceholder under the Classes constant, 10.
 */
#include "classes/classes.h"

#include "core/placeholder_log.h"

namespace {
constexpr int Classes = 10;
}

void ShowCallingEnterForm(Console &c) { RecordPlaceholder(c, Classes, "ShowCallingEnterForm"); }
void ShowCallingExitForm(Console &c) { RecordPlaceholder(c, Classes, "ShowCallingExitForm"); }
void ShowGroupModifyForm(Console &c, int seat) { RecordPlaceholder(c, Classes, "ShowGroupModifyForm", seat); }
void ShowTeacherForm(Console &c) { RecordPlaceholder(c, Classes, "ShowTeacherForm"); }
void UnloadTeacherForm(Console &c) { RecordPlaceholder(c, Classes, "UnloadTeacherForm"); }
