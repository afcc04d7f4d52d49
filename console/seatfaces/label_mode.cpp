/*
 * Switches the seat labels between seat-locate codes and seat text or student numbers, and shows
 * each seat's label for the chosen mode. ToggleSeatLabelMode checks the codes first, flips
 * ShowLocateCodeFlag, stores it in the current teacher's row and redraws the map.
 */
#include "seatfaces/label_mode.h"

#include "core/console.h"
#include "core/core_state.h"
#include "core/message_box.h"
#include "core/seat_tables_state.h"
#include "core/text_variables.h"
#include "seatfaces/seat_views.h"
#include "seatmap/seat_checks.h"
#include "seatmap/seatmap_state.h"

namespace {

// The teacher list keeps each teacher's seat-label mode.
constexpr int TeacherLabelModeColumn = 23;

} // namespace

void ToggleSeatLabelMode(Console &console)
{
    const int check = CheckSiteLocateCodes(console);
    // Check results 2 and 3 refuse the toggle, each with its own message; any other result goes on
    // to switch the mode.
    if (check == 2 || check == 3) {
        const char *key = check == 2 ? "MStr_SiteLocateSetNoFinish" : "MStr_NoSetSiteLocate";
        ShowMessage(console, console.texts.value(key), 64, console.texts.value("MStr_Message"), false, false);
        return;
    }
    SeatMapState &s = console.seatmap;
    s.ShowLocateCodeFlag = s.ShowLocateCodeFlag == 0 ? 1 : 0;
    const int teacher = console.core.CurrentTeacherRow;
    // Only a teacher row from 1 to TeacherRows stores the mode; any other row still switches it,
    // but only for this session.
    if (teacher > 0 && teacher <= TeacherRows)
        console.core.Teachers[teacher][TeacherLabelModeColumn] = SettingsCell::number(s.ShowLocateCodeFlag);
    // Every seat is redrawn for the current function and item, so all labels take the new mode at
    // once.
    RefreshSeatMap(console, console.core.CurrentFunction, console.core.CurrentFunctionItem);
}

void ShowSeatLabels(Console &console, int seat)
{
    SeatControlModel &controls = console.seats.controls;
    const bool codeMode = console.seatmap.ShowLocateCodeFlag != 0;
    // A seat may lack either label, so each one is changed only if it exists.
    if (controls.exists(SeatElement::SiteLocateLabel, seat))
        controls.edit(SeatElement::SiteLocateLabel, seat).Visible = codeMode;
    if (controls.exists(SeatElement::StdNoLabel, seat))
        controls.edit(SeatElement::StdNoLabel, seat).Visible = !codeMode;
}
