#include "modes/function_modes.h"

#include "core/placeholder_log.h"

namespace {
constexpr int FunctionModes = 9;
}

void ApplyExerciseTeamPlan(Console &c, bool reapply)
{
    RecordPlaceholder(c, FunctionModes, "ApplyExerciseTeamPlan", reapply);
}
void JoinCallGroup(Console &c, int a, int b) { RecordPlaceholder(c, FunctionModes, "JoinCallGroup", a, b); }
void LeaveCallGroup(Console &c, int seat) { RecordPlaceholder(c, FunctionModes, "LeaveCallGroup", seat); }
void InitCallGroupColours(Console &c) { RecordPlaceholder(c, FunctionModes, "InitCallGroupColours"); }
void ClearCallGroups(Console &c) { RecordPlaceholder(c, FunctionModes, "ClearCallGroups"); }
void ResetSeatCallTable(Console &c) { RecordPlaceholder(c, FunctionModes, "ResetSeatCallTable"); }
void HandleExerciseButton(Console &c, int item, bool on, int markOnly)
{
    RecordPlaceholder(c, FunctionModes, "HandleExerciseButton", item, on, markOnly);
}
void HandleBroadcastButton(Console &c, int item, bool on, int markOnly)
{
    RecordPlaceholder(c, FunctionModes, "HandleBroadcastButton", item, on, markOnly);
}
void HandleFreeMusicButton(Console &c, int item, bool on)
{
    RecordPlaceholder(c, FunctionModes, "HandleFreeMusicButton", item, on);
}
void HandleExamButton(Console &c, int item, bool on) { RecordPlaceholder(c, FunctionModes, "HandleExamButton", item, on); }
void HandleNetPhoneButton(Console &c, int item, bool on)
{
    RecordPlaceholder(c, FunctionModes, "HandleNetPhoneButton", item, on);
}
void HandleStuffMakeButton(Console &c, int item, bool on)
{
    RecordPlaceholder(c, FunctionModes, "HandleStuffMakeButton", item, on);
}
void HandleTranSysButton(Console &c, int item, bool on)
{
    RecordPlaceholder(c, FunctionModes, "HandleTranSysButton", item, on);
}
