#include "classes/classes.h"

#include "core/placeholder_log.h"

namespace {
constexpr int Classes = 10;
}

void ShowCallingExitForm(Console &c) { RecordPlaceholder(c, Classes, "ShowCallingExitForm"); }
void SelectRectTeams(Console &c, int x1, int y1, int x2, int y2, int width, int height)
{
    RecordPlaceholder(c, Classes, "SelectRectTeams", x1, y1, x2, y2, width, height);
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
void GroupExamByColumn(Console &c) { RecordPlaceholder(c, Classes, "GroupExamByColumn"); }
void GroupBroadcastQuincunx(Console &c) { RecordPlaceholder(c, Classes, "GroupBroadcastQuincunx"); }
