#pragma once

#include <QString>
#include <QtGlobal>

class Console;

// The main window's close test: refused silently while the console is busy,
// with a message while a function runs on the hardware, and otherwise only
// when the teacher keeps the pending work.
bool QueryUnloadMainForm(Console &console);

// The kinds of unsaved work that the close asks about, in their order.
struct PendingWork {
    bool rollCall = false;      // the roll call (with its option)
    bool bonus = false;         // bonus points (with their option)
    bool examScore = false;     // answers collected, the quiz back at question 1
    bool rollCallFiles = false; // the aggregations (with their option)
    bool bonusFiles = false;
    bool scoreFiles = false;
    bool rating = false;        // an unsaved rating
};
// What is pending now, as the subsystems that keep the work say.
PendingWork FindPendingWork(Console &console);
// The question about unsaved records: empty when nothing is pending,
// otherwise the question followed by the numbered items.
QString PendingWorkText(const Console &console, const PendingWork &work);
QString BuildPendingWorkText(Console &console);
// True when nothing is pending or the teacher gave the pending work up.
bool ConfirmExitPending(Console &console);

// An end asked of the program (SIGTERM, a log-off): every open window
// closes with its Cancel, and once the start is done and the console idle
// the main window closes without the close test's questions, through the
// ordered shutdown. Until then the request waits, asking again every 200 ms.
void RequestConsoleEnd(Console &console);

// The main window's unload, once the close is accepted; never cancels.
void UnloadMainForm(Console &console);
// The ordered shutdown the unload runs.
void ShutDownConsole(Console &console);

// The window of a started process, as far as the console can tell: the
// process id while it runs, 0 otherwise.
qint64 FindProcessWindow(Console &console, qint64 processId);
// Tells the companion program to stop ("Dravel /stop") when it is present.
void StopPellar(Console &console);
