/*
 * Applies the help-request and paging switches of the call-key windows to the class state. Help
 * mode goes through SetBoxHelpMode and paging through CallButtonOn, and either can reach the
 * boxes' call lamps and the consoles' Call buttons. The SwitchWindow value decides the extra
 * steps, and only the two-tab window ties the two switches together. MarkCallButtons is the shared
 * last step of paging and of showing the buttons, and it ends with a refresh of the console
 * requests.
 */
#include "classes/help_switches.h"

#include "boxcmd/connect_sub.h"
#include "classes/class_state.h"
#include "classes/roll_call.h"
#include "core/color_scheme.h"
#include "core/console.h"
#include "core/console_requests.h"
#include "core/core_state.h"
#include "core/seat_tables_state.h"
#include "panel/panel_state.h"
#include "seatmap/help_queue.h"

void ApplyHelpSwitch(Console &console, SwitchWindow window, bool on)
{
    SetBoxHelpMode(console, on);
    // SetBoxHelpMode runs first, so this test reads the mode it left behind rather than the
    // argument.
    if (window == SwitchWindow::HelpCall && !console.classes.BoxHelpMode)
        console.classes.CallButtonOn = false;
}

void ClearHelpRequests(Console &console)
{
    ClearHelpQueue(console);
    ConnectSub::ClearBoxCall(console, 0);
}

void ApplyPagingSwitch(Console &console, SwitchWindow window, bool on)
{
    ClassState &c = console.classes;
    c.CallButtonOn = on;
    if (on) {
        // The lamps are released before help mode is forced on in the two-tab window.
        ReleaseAbsentCallLamps(console);
        if (window == SwitchWindow::HelpCall && !c.BoxHelpMode)
            SetBoxHelpMode(console, true);
    }
    if (window == SwitchWindow::HelpCall)
        MarkCallButtons(console, c.CallButtonOn);
}

void ReleaseAbsentCallLamps(Console &console)
{
    const ClassState &c = console.classes;
    if (!c.RollCallTaken)
        return;
    // The count is clamped to 0..MaxSeats so that Presence and SeatInfo are indexed only from 1 up
    // to the table size.
    for (int seat = 1; seat <= qBound(0, console.core.SeatCount, MaxSeats); ++seat) {
        const int state = c.Presence[seat].State;
        if (console.seats.SeatInfo[seat].Active && (state == Absent || state == LeftEarly))
            ConnectSub::ClearBoxCall(console, seat);
    }
}

void MarkCallButtons(Console &console, bool on)
{
    for (const PanelWindow window : BothWindows) {
        MarkedButton &button = console.panel.window(window).CallButton;
        button.Tag = on ? QStringLiteral("1") : QString();
        button.BackColor = on ? console.colors.ActiveButtonColor : SysButtonFaceColor;
    }
    console.requests.refresh(console);
}

void ShowCallButtons(Console &console, bool shown)
{
    console.classes.CallButtonOn = shown;
    for (const PanelWindow window : BothWindows) {
        MarkedButton &button = console.panel.window(window).CallButton;
        // A button whose Slot is 0 stays hidden even when shown is true.
        button.Visible = shown && button.Slot != 0;
    }
    // Both buttons are coloured, hidden or not, and the requests refreshed.
    MarkCallButtons(console, shown);
}
