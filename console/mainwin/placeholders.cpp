#include "mainwin/main_window.h"

#include "core/placeholder_log.h"

namespace {
constexpr int MainWindow = 7;
}

void LoadHandBoxForm(Console &c) { RecordPlaceholder(c, MainWindow, "LoadHandBoxForm"); }
void UnloadHandBoxForm(Console &c) { RecordPlaceholder(c, MainWindow, "UnloadHandBoxForm"); }
void ShowConsoleWindowDocked(Console &c) { RecordPlaceholder(c, MainWindow, "ShowConsoleWindowDocked"); }
void HideConsoleFrames(Console &c) { RecordPlaceholder(c, MainWindow, "HideConsoleFrames"); }
void HideFunctionButtons(Console &c) { RecordPlaceholder(c, MainWindow, "HideFunctionButtons"); }
void LayoutConsoleWindow(Console &c, bool next, bool home)
{
    RecordPlaceholder(c, MainWindow, "LayoutConsoleWindow", next, home);
}
void MoveHandBoxForm(Console &c, int left, int top) { RecordPlaceholder(c, MainWindow, "MoveHandBoxForm", left, top); }
void SelectConsoleTab(Console &c, int strip, int tab) { RecordPlaceholder(c, MainWindow, "SelectConsoleTab", strip, tab); }
bool EnterOnRightClick(Console &c, int button, int seat)
{
    RecordPlaceholder(c, MainWindow, "EnterOnRightClick", button, seat);
    return false;
}
void ToggleConsoleOnRightClick(Console &c, int button)
{
    RecordPlaceholder(c, MainWindow, "ToggleConsoleOnRightClick", button);
}
