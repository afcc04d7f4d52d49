/*
 * Switches box help mode on or off. It marks the help button on both console windows and drops
 * queued help requests when help is turned off. It also sets box calls to match, except while item
 * 1 of function 1 is current.
 */
#include "classes/roll_call.h"

#include "boxcmd/connect_sub.h"
#include "classes/class_state.h"
#include "core/color_scheme.h"
#include "core/console.h"
#include "core/core_state.h"
#include "panel/panel_state.h"
#include "seatmap/help_queue.h"

void SetBoxHelpMode(Console &console, bool on)
{
    console.classes.BoxHelpMode = on;
    // The help button of both consoles shows whether help is accepted.
    for (PanelWindow window : BothWindows) {
        MarkedButton &help = console.panel.window(window).BoxHelpButton;
        help.Tag = on ? QStringLiteral("1") : QString();
        help.BackColor = on ? console.colors.ActiveButtonColor : SysButtonFaceColor;
    }
    if (!on)
        ClearHelpQueue(console);
    const bool rollCallItem = console.core.CurrentFunction == 1 && console.core.CurrentFunctionItem == 1;
    if (!rollCallItem)
        ConnectSub::SetBoxCallEnable(console, on);
}
