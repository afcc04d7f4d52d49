/*
 * Switches the seat labels between their two modes after checking the seat-locate codes, stores
 * the new flag for the current teacher when one is set, and redraws the seat map for the current
 * function and item.
 */
#include "seatmap/label_mode.h"

#include "core/console.h"
#include "core/message_box.h"
#include "seatmap/seat_checks.h"
#include "seatmap/seat_views.h"

void ToggleSeatLabelMode(Console &console)
{
    const int check = CheckSiteLocateCodes(console);
    // Results 2 and 3 of the check each refuse with their own message and leave the flag
    // unchanged; any other result lets the switch go on.
    if (check == 2 || check == 3) {
        const char *key = check == 2 ? "MStr_SiteLocateSetNoFinish" : "MStr_NoSetSiteLocate";
        ShowMessage(console, console.texts.value(key), 64, console.texts.value("MStr_Message"), false, false);
        return;
    }
    SeatMapState &s = console.seats;
    s.ShowLocateCodeFlag = s.ShowLocateCodeFlag == 0 ? 1 : 0;
    if (console.classes.CurrentTeacherRow > 0)
        s.services.StoreTeacherLabelMode(console, console.classes.CurrentTeacherRow, s.ShowLocateCodeFlag);
    RefreshSeatMap(console, console.modes.CurrentFunction, console.modes.CurrentFunctionItem);
}
