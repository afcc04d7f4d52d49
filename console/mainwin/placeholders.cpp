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
void FunctionButton_Click(Console &c, ConsoleWindow window, int function)
{
    RecordPlaceholder(c, MainWindow, "FunctionButton_Click", int(window), function);
}
void ItemButton_Click(Console &c, ConsoleWindow window, int family, int item)
{
    RecordPlaceholder(c, MainWindow, "ItemButton_Click", int(window), family, item);
}
void MusicButton_MouseDown(Console &c, int index, int button)
{
    RecordPlaceholder(c, MainWindow, "MusicButton_MouseDown", index, button);
}
void MOutButton_Click(Console &c) { RecordPlaceholder(c, MainWindow, "MOutButton_Click"); }
void SpeakerButton_MouseDown(Console &c, int button) { RecordPlaceholder(c, MainWindow, "SpeakerButton_MouseDown", button); }
void RecButton_Click(Console &c) { RecordPlaceholder(c, MainWindow, "RecButton_Click"); }
void CallButton_Click(Console &c) { RecordPlaceholder(c, MainWindow, "CallButton_Click"); }
void EarMSourceButton_Click(Console &c) { RecordPlaceholder(c, MainWindow, "EarMSourceButton_Click"); }
void BoxHelpButton_Click(Console &c) { RecordPlaceholder(c, MainWindow, "BoxHelpButton_Click"); }
void VideoSpyButton_Click(Console &c) { RecordPlaceholder(c, MainWindow, "VideoSpyButton_Click"); }
