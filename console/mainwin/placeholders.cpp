// Operations of the main console window, not built yet: each records its
// call and does nothing.
#include "core/placeholder_log.h"
#include "mainwin/main_window.h"

void ShowAnswerSummary(Console &c) { RecordPlaceholder(c, 7, "ShowAnswerSummary"); }
void SetForceGetTimer(Console &c, bool enabled, int interval)
{
    RecordPlaceholder(c, 7, "SetForceGetTimer", enabled, interval);
}
void UndoButton_Click(Console &c) { RecordPlaceholder(c, 7, "UndoButton_Click"); }
