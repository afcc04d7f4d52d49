#pragma once

#include <QString>
#include <QtGlobal>

class Console;

// An end asked of the program (SIGTERM, a log-off): every open window
// closes with its Cancel, and once the start is done and the console idle
// the main window closes without the close test's questions, through the
// ordered shutdown. Until then the request waits, asking again every 200 ms.
void RequestConsoleEnd(Console &console);

// The main window's unload, once the close is accepted; never cancels.
void UnloadMainForm(Console &console);
// The ordered shutdown the unload runs.
void ShutDownConsole(Console &console);
