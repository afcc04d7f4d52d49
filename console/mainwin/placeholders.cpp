/*
 * Gives the main window's calls named here a body that only logs them. Each function passes
 * RecordPlaceholder the console, the window number 7, its own name and any arguments it got, and
 * does nothing else. No state changes, no window is shown, and the button handlers called by
 * PressPanelButton only leave a record. EnterOnRightClick is the only one with a result.
 */
#include "mainwin/main_window.h"

#include "core/placeholder_log.h"

namespace {
// The window number passed with every record in this file.
constexpr int MainWindow = 7;
}

void LoadHandBoxForm(Console &c) { RecordPlaceholder(c, MainWindow, "LoadHandBoxForm"); }
void UnloadHandBoxForm(Console &c) { RecordPlaceholder(c, MainWindow, "UnloadHandBoxForm"); }
void SetTeacherClassTips(Console &c) { RecordPlaceholder(c, MainWindow, "SetTeacherClassTips"); }
void ApplyColorScheme(Console &c) { RecordPlaceholder(c, MainWindow, "ApplyColorScheme"); }
void EnterSystemSettings(Console &c) { RecordPlaceholder(c, MainWindow, "EnterSystemSettings"); }
void LeaveSystemSettings(Console &c) { RecordPlaceholder(c, MainWindow, "LeaveSystemSettings"); }
void ShowConsoleWindowDocked(Console &c) { RecordPlaceholder(c, MainWindow, "ShowConsoleWindowDocked"); }
void HideConsoleFrames(Console &c) { RecordPlaceholder(c, MainWindow, "HideConsoleFrames"); }
void HideFunctionButtons(Console &c) { RecordPlaceholder(c, MainWindow, "HideFunctionButtons"); }
void LayoutTeacherClassFrame(Console &c) { RecordPlaceholder(c, MainWindow, "LayoutTeacherClassFrame"); }
void FillTeacherCombos(Console &c) { RecordPlaceholder(c, MainWindow, "FillTeacherCombos"); }
// Both flags are passed through to the record unchanged.
void LayoutConsoleWindow(Console &c, bool next, bool home)
{
    RecordPlaceholder(c, MainWindow, "LayoutConsoleWindow", next, home);
}
void SelectConsoleTab(Console &c, int strip, int tab) { RecordPlaceholder(c, MainWindow, "SelectConsoleTab", strip, tab); }
// Always returns false after recording the button and seat, so a caller never sees a right click
// treated as Enter.
bool EnterOnRightClick(Console &c, int button, int seat)
{
    RecordPlaceholder(c, MainWindow, "EnterOnRightClick", button, seat);
    return false;
}
void ToggleConsoleOnRightClick(Console &c, int button)
{
    RecordPlaceholder(c, MainWindow, "ToggleConsoleOnRightClick", button);
}
void MOutButton_Click(Console &c) { RecordPlaceholder(c, MainWindow, "MOutButton_Click"); }
void MusicButton_MouseDown(Console &c, int index, int button)
{
    RecordPlaceholder(c, MainWindow, "MusicButton_MouseDown", index, button);
}
void SpeakerButton_MouseDown(Console &c, int button) { RecordPlaceholder(c, MainWindow, "SpeakerButton_MouseDown", button); }
void RecButton_Click(Console &c) { RecordPlaceholder(c, MainWindow, "RecButton_Click"); }
void CallButton_Click(Console &c) { RecordPlaceholder(c, MainWindow, "CallButton_Click"); }
void EarMSourceButton_Click(Console &c) { RecordPlaceholder(c, MainWindow, "EarMSourceButton_Click"); }
void BoxHelpButton_Click(Console &c) { RecordPlaceholder(c, MainWindow, "BoxHelpButton_Click"); }
void ShowAnswerSummary(Console &c) { RecordPlaceholder(c, MainWindow, "ShowAnswerSummary"); }
void VideoSpyButton_Click(Console &c) { RecordPlaceholder(c, MainWindow, "VideoSpyButton_Click"); }
