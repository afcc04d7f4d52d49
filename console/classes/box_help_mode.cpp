#include "classes/roll_call.h"

#include "boxcmd/connect_sub.h"
#include "core/console.h"
#include "seatmap/help_queue.h"
#include "classes/class_state.h"
#include "modes/modes_state.h"

void SetBoxHelpMode(Console &console, bool on)
{
    console.classes.BoxHelpMode = on;
    if (!on)
        ClearHelpQueue(console);
    const bool rollCallItem = console.modes.CurrentFunction == 1 && console.modes.CurrentFunctionItem == 1;
    if (!rollCallItem)
        ConnectSub::SetBoxCallEnable(console, on);
}
