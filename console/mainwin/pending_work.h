#pragma once

#include <QString>

class Console;

// The console is busy: either window shows the busy pointer, or a handler
// has not returned to idle.
bool ConsoleBusy(const Console &console);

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
    bool boothRating = false;   // scores of the booth recordings no report holds
    bool roomRating = false;    // scores of the booths' homework no report holds
};
// What is pending now, as the subsystems that keep the work say.
PendingWork FindPendingWork(Console &console);
// The question about unsaved records: empty when nothing is pending,
// otherwise the question followed by the numbered items.
QString PendingWorkText(const Console &console, const PendingWork &work);
QString BuildPendingWorkText(Console &console);
// True when nothing is pending or the teacher gave the pending work up.
bool ConfirmExitPending(Console &console);
