#include "classes/roll_call.h"

#include "boxcmd/connect_sub.h"
#include "classes/class_state.h"
#include "core/console.h"
#include "seatmap/help_queue.h"

void SetBoxHelpMode(Console &console, bool on)
{
    console.classes.BoxHelpMode = on;
    if (!on)
        ClearHelpQueue(console);
    const bool rollCallItem = console.core.CurrentFunction == 1 && console.core.CurrentFunctionItem == 1;
    if (!rollCallItem)
        ConnectSub::SetBoxCallEnable(console, on);
}
