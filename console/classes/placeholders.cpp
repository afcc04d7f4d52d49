#include "classes/classes.h"

#include "core/placeholder_log.h"

namespace {
constexpr int Classes = 10;
}

void ClearAttendance(Console &c) { RecordPlaceholder(c, Classes, "ClearAttendance"); }
void ClearSeatOperFlags(Console &c) { RecordPlaceholder(c, Classes, "ClearSeatOperFlags"); }
void SetBoxHelpMode(Console &c, bool on) { RecordPlaceholder(c, Classes, "SetBoxHelpMode", on); }
bool RollCallUnsaved(Console &c)
{
    RecordPlaceholder(c, Classes, "RollCallUnsaved");
    return false;
}
void RestoreSeatAttendance(Console &c) { RecordPlaceholder(c, Classes, "RestoreSeatAttendance"); }
void EvaluateRollCall(Console &c) { RecordPlaceholder(c, Classes, "EvaluateRollCall"); }
void ShowCallingExitForm(Console &c) { RecordPlaceholder(c, Classes, "ShowCallingExitForm"); }
bool MarkSeatPresent(Console &c, int seat)
{
    RecordPlaceholder(c, Classes, "MarkSeatPresent", seat);
    return false;
}
bool IsStudentSeatedElsewhere(Console &c, int student, int seat)
{
    RecordPlaceholder(c, Classes, "IsStudentSeatedElsewhere", student, seat);
    return false;
}
void UnloadTeacherForm(Console &c) { RecordPlaceholder(c, Classes, "UnloadTeacherForm"); }
void UnloadClassForm(Console &c) { RecordPlaceholder(c, Classes, "UnloadClassForm"); }
void FillClassCombos(Console &c, const QString &teacher, int target)
{
    RecordPlaceholder(c, Classes, "FillClassCombos", teacher, target);
}
int LastSeatedStudentNo(Console &c)
{
    RecordPlaceholder(c, Classes, "LastSeatedStudentNo");
    return 0;
}
