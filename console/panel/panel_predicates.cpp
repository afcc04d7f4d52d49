// Small questions the console buttons and the code around them ask before
// they act.
#include "panel/button_panel.h"

#include "boxcmd/answer_collection.h"
#include "core/advance_options.h"
#include "core/class_roster.h"
#include "core/color_scheme.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/enter_undo_buttons.h"
#include "core/seat_tables_state.h"
#include "core/utilities.h"
#include "panel/panel_state.h"
#include "seatmap/mode_flags.h"

#include <algorithm>

namespace {

// Seats run from 1 to this count. Clamping to 0..MaxSeats keeps the seat loops inside the tables
// even if the core count is negative or too large.
int seatCount(const Console &console)
{
    return std::clamp(console.core.SeatCount, 0, MaxSeats);
}

// A seat is marked when its shape control exists and has tag "*". With orSelectColor, a shape
// painted in the select colour also counts. A seat without the control is never marked.
bool shapeMarked(const Console &console, int seat, bool orSelectColor)
{
    const SeatControlModel &controls = console.seats.controls;
    if (!controls.exists(SeatElement::BackColorShap, seat))
        return false;
    const SeatControl &shape = controls.at(SeatElement::BackColorShap, seat);
    return shape.Tag == QLatin1String("*") || (orSelectColor && shape.BackColor == console.colors.SelectColor);
}

} // namespace

// In box-help mode a call is allowed under any function but 1, and under function 1 only at item
// 1. Outside that mode, only function 1 item 1 allows it. Assigning broadcasts or exercises,
// function 8, and function 6 with exam type 2 all forbid it.
bool IsBoxCallAllowed(const Console &console)
{
    const ModeFlags &modes = console.modeFlags;
    const bool rollCallItem = console.core.CurrentFunction == 1 && console.core.CurrentFunctionItem == 1;
    bool allowed = console.roster.BoxHelpMode ? (console.core.CurrentFunction != 1 || rollCallItem) : rollCallItem;
    if (modes.BroadcastAssigning || modes.ExerciseAssigning)
        allowed = false;
    if (console.core.CurrentFunction == 8 || (console.core.CurrentFunction == 6 && console.answerCollection.ExamType == 2))
        allowed = false;
    return allowed;
}

bool GetPcNoLimit(const Console &console)
{
    return console.options.OptPcNoLimit;
}

bool SystemItemsShown(const Console &console)
{
    return console.panel.window(PanelWindow::Main).ItemFrame[SystemFamilyIndex].Visible;
}

// Only active seats tagged "*" count; a shape that merely has the select colour does not.
int CountMarkedSeats(const Console &console)
{
    int count = 0;
    for (int seat = 1; seat <= seatCount(console); ++seat)
        count += console.seats.SeatInfo[size_t(seat)].Active && shapeMarked(console, seat, false) ? 1 : 0;
    return count;
}

// One seat marked by tag or by select colour keeps Enter and Undo as they are. With no such seat,
// including SeatCount 0, they are disabled.
void CheckEnterUndoState(Console &console)
{
    for (int seat = 1; seat <= seatCount(console); ++seat) {
        if (shapeMarked(console, seat, true))
            return;
    }
    DisableEnterUndo(console);
}
