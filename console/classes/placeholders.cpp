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
void SelectRectTeams(Console &c, int x1, int y1, int x2, int y2, int width, int height)
{
    RecordPlaceholder(c, Classes, "SelectRectTeams", x1, y1, x2, y2, width, height);
}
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
bool ShowBgAssignForm(Console &c)
{
    RecordPlaceholder(c, Classes, "ShowBgAssignForm");
    return false;
}
bool ShowEtAssignForm(Console &c)
{
    RecordPlaceholder(c, Classes, "ShowEtAssignForm");
    return false;
}
void AssignBroadcastGroup(Console &c) { RecordPlaceholder(c, Classes, "AssignBroadcastGroup"); }
void AssignExerciseTeam(Console &c) { RecordPlaceholder(c, Classes, "AssignExerciseTeam"); }
void AssignExerciseTeamB(Console &c) { RecordPlaceholder(c, Classes, "AssignExerciseTeamB"); }
void UnloadTeacherForm(Console &c) { RecordPlaceholder(c, Classes, "UnloadTeacherForm"); }
void UnloadClassForm(Console &c) { RecordPlaceholder(c, Classes, "UnloadClassForm"); }
void GroupExamByColumn(Console &c) { RecordPlaceholder(c, Classes, "GroupExamByColumn"); }
void GroupBroadcastQuincunx(Console &c) { RecordPlaceholder(c, Classes, "GroupBroadcastQuincunx"); }
int LastStudentNoInClass(Console &c)
{
    RecordPlaceholder(c, Classes, "LastStudentNoInClass");
    return 0;
}
