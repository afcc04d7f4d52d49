#include "classes/classes.h"

#include "core/placeholder_log.h"

namespace {
constexpr int Classes = 10;
}

void ShowCallingEnterForm(Console &c) { RecordPlaceholder(c, Classes, "ShowCallingEnterForm"); }
void ShowCallingExitForm(Console &c) { RecordPlaceholder(c, Classes, "ShowCallingExitForm"); }
void ShowGroupModifyForm(Console &c, int seat) { RecordPlaceholder(c, Classes, "ShowGroupModifyForm", seat); }
void UnloadTeacherForm(Console &c) { RecordPlaceholder(c, Classes, "UnloadTeacherForm"); }
void ShowBoxHelpForm(Console &c) { RecordPlaceholder(c, Classes, "ShowBoxHelpForm"); }
void ShowHelpCallForm(Console &c) { RecordPlaceholder(c, Classes, "ShowHelpCallForm"); }
