// Operations of the main console window, not built yet: each records its
// call and does nothing.
#include "core/placeholder_log.h"
#include "mainwin/main_window.h"

void ShowAnswerSummary(Console &c) { RecordPlaceholder(c, 7, "ShowAnswerSummary"); }
void SetForceGetTimer(Console &c, bool enabled, int interval)
{
    RecordPlaceholder(c, 7, "SetForceGetTimer", enabled, interval);
}
void ShowStatusHint(Console &c, int hint) { RecordPlaceholder(c, 7, "ShowStatusHint", hint); }
void MainForm_KeyDown(Console &c, int keyCode, int shift) { RecordPlaceholder(c, 7, "MainForm_KeyDown", keyCode, shift); }
void MainForm_KeyUp(Console &c, int keyCode, int shift) { RecordPlaceholder(c, 7, "MainForm_KeyUp", keyCode, shift); }
void MainForm_KeyPress(Console &c, int keyAscii) { RecordPlaceholder(c, 7, "MainForm_KeyPress", keyAscii); }
