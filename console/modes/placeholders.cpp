#include "modes/function_modes.h"

#include "core/placeholder_log.h"

namespace {
constexpr int FunctionModes = 9;
}

bool EnterItemMode(Console &c, int function)
{
    RecordPlaceholder(c, FunctionModes, "EnterItemMode", function);
    return true;
}
void ResetTeacherDigRec(Console &c) { RecordPlaceholder(c, FunctionModes, "ResetTeacherDigRec"); }
void ShowVideoSpyButton(Console &c, int function) { RecordPlaceholder(c, FunctionModes, "ShowVideoSpyButton", function); }
void ApplyExerciseTeamPlan(Console &c, bool reapply)
{
    RecordPlaceholder(c, FunctionModes, "ApplyExerciseTeamPlan", reapply);
}
void JoinCallGroup(Console &c, int a, int b) { RecordPlaceholder(c, FunctionModes, "JoinCallGroup", a, b); }
void LeaveCallGroup(Console &c, int seat) { RecordPlaceholder(c, FunctionModes, "LeaveCallGroup", seat); }
