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
void CloseItemMode(Console &c, int function) { RecordPlaceholder(c, FunctionModes, "CloseItemMode", function); }
void ResetVideoSpyButton(Console &c) { RecordPlaceholder(c, FunctionModes, "ResetVideoSpyButton"); }
void ClearSeatFlagSetA(Console &c) { RecordPlaceholder(c, FunctionModes, "ClearSeatFlagSetA"); }
void ClearSeatFlagSetB(Console &c) { RecordPlaceholder(c, FunctionModes, "ClearSeatFlagSetB"); }
bool HandleSystemButton(Console &c, int item, bool on)
{
    RecordPlaceholder(c, FunctionModes, "HandleSystemButton", item, on);
    return false;
}
void HandleNullButton(Console &c, int item, bool on) { RecordPlaceholder(c, FunctionModes, "HandleNullButton", item, on); }
void HandleDataAdButton(Console &c, int item, bool on)
{
    RecordPlaceholder(c, FunctionModes, "HandleDataAdButton", item, on);
}
void HandleTuitionButton(Console &c, int item, bool on)
{
    RecordPlaceholder(c, FunctionModes, "HandleTuitionButton", item, on);
}
void HandleExerciseButton(Console &c, int item, bool on, int &)
{
    RecordPlaceholder(c, FunctionModes, "HandleExerciseButton", item, on);
}
void HandleBroadcastButton(Console &c, int item, bool on, int &)
{
    RecordPlaceholder(c, FunctionModes, "HandleBroadcastButton", item, on);
}
void HandleFreeMusicButton(Console &c, int item, bool on)
{
    RecordPlaceholder(c, FunctionModes, "HandleFreeMusicButton", item, on);
}
void HandleExamButton(Console &c, int item, bool on) { RecordPlaceholder(c, FunctionModes, "HandleExamButton", item, on); }
void HandleNetPhoneButton(Console &c, int item, bool on, int &)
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
void HandleConsoleButton(Console &c, int item, bool on, int &)
{
    RecordPlaceholder(c, FunctionModes, "HandleConsoleButton", item, on);
}
