#pragma once

class Console;

// The switches of the boxes' call key, as the help-request and roll-call
// windows apply them: help requests (BoxHelpMode) and roll-call paging
// (CallButtonOn). The window that applies a rule decides its extra steps.
enum class SwitchWindow {
    BoxHelp,    // BoxHelpForm: help requests only
    HelpCall,   // HelpCallForm: help requests and paging on two tabs
    PublicCall, // PublicCallForm: paging only
};

// The help rule (OK of the help-request switch): help requests on or off,
// the boxes' call keys following outside the roll-call item. In the
// two-tab window switching them off also ends the paging.
void ApplyHelpSwitch(Console &console, SwitchWindow window, bool on);
// The help clear: the help queue emptied and the call lamps of every box
// cleared ("q" 00), even when nothing was queued.
void ClearHelpRequests(Console &console);
// The paging rule: on, after a roll call that was taken, each seat in use
// that is absent or left early has its call lamp cleared so that its call
// key checks the student in; the two-tab window also turns help requests
// on and marks the Call buttons of both consoles.
void ApplyPagingSwitch(Console &console, SwitchWindow window, bool on);
// Once a roll call was taken, each seat in use that is absent or left
// early has its call lamp cleared, so that its call key checks the student
// in (the paging switched on).
void ReleaseAbsentCallLamps(Console &console);
// The Call buttons of both consoles marked on or off.
void MarkCallButtons(Console &console, bool on);
// The instant roll call in student data: the Call buttons hidden with the
// paging off, and shown again (where their layout placed them) with the
// paging on.
void ShowCallButtons(Console &console, bool shown);
