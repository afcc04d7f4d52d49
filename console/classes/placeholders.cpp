#include "classes/classes.h"

#include "core/placeholder_log.h"

namespace {
constexpr int Classes = 10;
}

void ShowCallingExitForm(Console &c) { RecordPlaceholder(c, Classes, "ShowCallingExitForm"); }
void UnloadTeacherForm(Console &c) { RecordPlaceholder(c, Classes, "UnloadTeacherForm"); }
