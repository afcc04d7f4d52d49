#include "mainwin/main_window.h"

#include "core/placeholder_log.h"

namespace {
constexpr int MainWindow = 7;
}

void LoadHandBoxForm(Console &c) { RecordPlaceholder(c, MainWindow, "LoadHandBoxForm"); }
void UnloadHandBoxForm(Console &c) { RecordPlaceholder(c, MainWindow, "UnloadHandBoxForm"); }
void SetTeacherClassTips(Console &c) { RecordPlaceholder(c, MainWindow, "SetTeacherClassTips"); }
void SetStatusBarTips(Console &c) { RecordPlaceholder(c, MainWindow, "SetStatusBarTips"); }
void ApplyColorScheme(Console &c) { RecordPlaceholder(c, MainWindow, "ApplyColorScheme"); }
void EnterSystemSettings(Console &c) { RecordPlaceholder(c, MainWindow, "EnterSystemSettings"); }
void ShowStatusHint(Console &c, int hint, int level)
{
    if (level != 0)
        RecordPlaceholder(c, MainWindow, "ShowStatusHint", hint, level);
    else
        RecordPlaceholder(c, MainWindow, "ShowStatusHint", hint);
}
void ShowConsoleWindowDocked(Console &c) { RecordPlaceholder(c, MainWindow, "ShowConsoleWindowDocked"); }
void HideConsoleFrames(Console &c) { RecordPlaceholder(c, MainWindow, "HideConsoleFrames"); }
void HideFunctionButtons(Console &c) { RecordPlaceholder(c, MainWindow, "HideFunctionButtons"); }
void ShowConsoleWindow(Console &c, int layout, bool relayout, bool show, bool place)
{
    RecordPlaceholder(c, MainWindow, "ShowConsoleWindow", layout, relayout, show, place);
}
void BroadcastButton_Click(Console &c, int item) { RecordPlaceholder(c, MainWindow, "BroadcastButton_Click", item); }
void ExerciseButton_Click(Console &c, int item) { RecordPlaceholder(c, MainWindow, "ExerciseButton_Click", item); }
void ShowAnswerSummary(Console &c) { RecordPlaceholder(c, MainWindow, "ShowAnswerSummary"); }
void ZylSpyTimer_Timer(Console &c) { RecordPlaceholder(c, MainWindow, "ZylSpyTimer_Timer"); }
void VideoSpyButton_Click(Console &c) { RecordPlaceholder(c, MainWindow, "VideoSpyButton_Click"); }
void MOutButton_Click(Console &c) { RecordPlaceholder(c, MainWindow, "MOutButton_Click"); }
void ShowModeHintA(Console &c) { RecordPlaceholder(c, MainWindow, "ShowModeHintA"); }
void ShowModeHintB(Console &c) { RecordPlaceholder(c, MainWindow, "ShowModeHintB"); }
