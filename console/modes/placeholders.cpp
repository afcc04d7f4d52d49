/*
 * Each of these function-mode handlers only passes its own name and its arguments to
 * RecordPlaceholder, under the group number 9. None of them changes the console's state in this
 * file.
 */
#include "modes/function_modes.h"

#include "core/placeholder_log.h"

namespace {
// The group number that every call in this file is recorded under.
constexpr int FunctionModes = 9;
}

void ApplyExerciseTeamPlan(Console &c, bool reapply)
{
    RecordPlaceholder(c, FunctionModes, "ApplyExerciseTeamPlan", reapply);
}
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
void HandleTranSysButton(Console &c, int item, bool on)
{
    RecordPlaceholder(c, FunctionModes, "HandleTranSysButton", item, on);
}
