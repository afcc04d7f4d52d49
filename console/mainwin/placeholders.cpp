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
void ShowStatusHint(Console &c, int hint) { RecordPlaceholder(c, MainWindow, "ShowStatusHint", hint); }
void LayoutTeacherClassFrame(Console &c) { RecordPlaceholder(c, MainWindow, "LayoutTeacherClassFrame"); }
void FillTeacherCombos(Console &c) { RecordPlaceholder(c, MainWindow, "FillTeacherCombos"); }
void LayoutConsoleWindow(Console &c, bool next, bool home)
{
    RecordPlaceholder(c, MainWindow, "LayoutConsoleWindow", next, home);
}
void ReleaseRushAnswerButton(Console &c) { RecordPlaceholder(c, MainWindow, "ReleaseRushAnswerButton"); }
void BroadcastButton_Click(Console &c, int item) { RecordPlaceholder(c, MainWindow, "BroadcastButton_Click", item); }
void ExerciseButton_Click(Console &c, int item) { RecordPlaceholder(c, MainWindow, "ExerciseButton_Click", item); }
void ShowAnswerSummary(Console &c) { RecordPlaceholder(c, MainWindow, "ShowAnswerSummary"); }
