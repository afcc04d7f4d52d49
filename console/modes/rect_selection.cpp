/*
 * Turns a finished drag on the seat map into a block of seats and passes it to the handler of the
 * function in use, then presses Enter to commit what the handler marked. The rect_steps helpers
 * defined here are shared by those handlers. They reset or release a seat's fill colour and
 * pending entry, show a refusal and return focus to the key box, block multi-seat picks while the
 * video spy follows students, and toggle the talk or flag-10 column for the intercom. Seat state
 * lives in the seat tables as New/Committed pairs, and a seat counts as changed while the two
 * differ.
 */
#include "modes/rect_selection.h"

#include "boxcmd/boxcmd_state.h"
#include "boxcmd/source_table.h"
#include "core/advance_options.h"
#include "core/color_scheme.h"
#include "core/console.h"
#include "core/console_requests.h"
#include "core/console_window_state.h"
#include "core/core_state.h"
#include "core/main_windows_state.h"
#include "core/message_box.h"
#include "core/seat_tables_state.h"
#include "core/text_variables.h"
#include "modes/modes_state.h"
#include "modes/rect_selection_steps.h"
#include "panel/button_panel.h"
#include "panel/panel_state.h"
#include "seatmap/seat_colors.h"

#include <algorithm>

namespace {

// The CurrentFunction values that have a rect handler. Any other value marks nothing, but still
// runs the Enter check below.
enum Function : int {
    NoFunction = 0,
    Teaching = 2,
    GroupExercise = 3,
    GroupBroadcast = 4,
    Exam = 6,
    InClassPhone = 8,
    Interpreter = 10,
};

// The system-settings items hide the idle rectangle on the console in use.
bool settingsItemsShown(const Console &console)
{
    // Reads whether the system family's item frame is visible on the active panel window.
    return console.panel.window(ActivePanelWindow(console)).ItemFrame[SystemFamilyIndex].Visible;
}

} // namespace

void ApplySeatRect(Console &console, int startSeat, int endSeat)
{
    // A corner of 0 was on no seat, so the whole drag is ignored.
    if (startSeat == 0 || endSeat == 0)
        return;
    // With no class, no function and box calling switched on, a drag does nothing.
    if (console.core.CurrentClass.isEmpty() && console.core.CurrentFunction == NoFunction &&
        console.options.OptBoxCall)
        return;
    // The corners may come in either order; the lower seat number is passed first.
    const SeatBlock block = SeatRangeToRect(console, std::min(startSeat, endSeat), std::max(startSeat, endSeat));
    switch (console.core.CurrentFunction) {
    case NoFunction:
        if (!settingsItemsShown(console))
            SelectRectIdle(console, block);
        break;
    case Teaching: SelectRectTeaching(console, block); break;
    case GroupExercise: SelectRectExercise(console, block); break;
    case GroupBroadcast: SelectRectBroadcast(console, block, startSeat); break;
    case Exam: SelectRectExam(console, block); break;
    case InClassPhone: SelectRectNetPhone(console, block, false); break;
    case Interpreter: SelectRectTranSys(console, block); break;
    default: break;
    }
    CheckEnterUndoState(console);
    // Enter is not pressed while broadcast or exercise assignment is running. Otherwise, an
    // enabled Undo button, which is left on while marks wait, triggers Enter.
    if (console.modeFlags.BroadcastAssigning || console.modeFlags.ExerciseAssigning)
        return;
    if (console.mainwin.UndoButtonEnabled)
        console.requests.enterClick(console);
}

namespace rect_steps {

void colourReset(Console &console, int seat)
{
    // Uses the normal colour, or its region tint when seat-locate colour partition is on.
    const qint32 normal = console.colors.SeatNormalColor;
    setFillColor(console, seat,
                 console.options.OptSiteLocateColorPartition ? RegionColor(console, seat, normal) : normal);
}

qint32 colourOrNormal(const Console &console, qint32 color)
{
    // A colour of -1 means no saved colour and yields the normal colour.
    return color == -1 ? console.colors.SeatNormalColor : color;
}

// Withdraws a seat's pending entry in the given column. It clears New, paints the normal colour,
// clears the background tag for seats within SeatCount, and redraws through the caller's view.
void release(Console &console, int seat, PendingColumn<bool> &column, const std::function<void(int)> &redraw)
{
    column[seat].New = false;
    setFillColor(console, seat, console.colors.SeatNormalColor);
    SeatControlModel &controls = console.seats.controls;
    if (seat <= console.core.SeatCount && controls.exists(SeatElement::BackColorShap, seat))
        controls.edit(SeatElement::BackColorShap, seat).Tag.clear();
    redraw(seat);
}

void refusal(Console &console, const QString &text)
{
    // Passes 64 and two false flags as ShowMessage's options, then returns focus as quietStop
    // does.
    ShowMessage(console, text, 64, console.texts.value("MStr_Message"), false, false);
    quietStop(console);
}

void refusalKey(Console &console, const char *key)
{
    refusal(console, console.texts.value(key));
}

void quietStop(Console &console)
{
    console.seats.controls.setFocusToKeyBox();
}

bool videoSpyRefuses(Console &console, const SeatBlock &block)
{
    // Refuses only when the video spy is on, students are moved with it, and the block covers more
    // than one seat. The message puts the limit 1 between its two texts.
    if (!console.windowState.VideoSpyOn || !console.options.OptStudentMoveCcd || block.isOneSeat())
        return false;
    refusal(console, console.texts.value("MStr_VodeoSpyMax_1") + QStringLiteral("1") +
                         console.texts.value("MStr_VodeoSpyMax_2"));
    return true;
}

void videoSpyRelease(Console &console, const std::function<void(int)> &redraw)
{
    if (!console.windowState.VideoSpyOn || !console.options.OptStudentMoveCcd)
        return;
    // Checks every grid seat, capped at MaxSeats; a 6×8 grid checks seats 1 to 48. Each seat with
    // committed talk has its New cleared and is redrawn.
    const int last = std::min(console.core.GridRows * console.core.GridCols, MaxSeats);
    for (int seat = 1; seat <= last; ++seat) {
        if (console.seats.PendingTalk[seat].Committed) {
            console.seats.PendingTalk[seat].New = false;
            redraw(seat);
        }
    }
}

void networkTalkStep(Console &console)
{
    // On box type 5 with OptPellar set, a source 1 that is on is pressed once more through
    // SelectSourceTeaching.
    if (console.options.OptBoxType == 5 && console.options.OptPellar && MusicButtonOn(console, 1))
        SelectSourceTeaching(console, 1);
}

void intercomRule(Console &console, int seat, bool intercomButtonOn)
{
    // With OptSpyTalk set and the intercom button off, the seat's flag-10 entry is toggled and
    // RecordSwitchFlag is set. Otherwise the seat's talk entry is toggled.
    if (console.options.OptSpyTalk && !intercomButtonOn) {
        toggle(console.seats.PendingFlag10[seat]);
        console.boxcmd.RecordSwitchFlag = true;
    } else {
        toggle(console.seats.PendingTalk[seat]);
    }
}

bool changed(const PendingValue<bool> &value)
{
    return value.New != value.Committed;
}

bool itemButtonOn(const Console &console, int function, int item)
{
    // Function 0 reads the public NullButtonOn buttons from index 1 up, and other functions read
    // ItemButtonOn. Any index outside its table reads as off.
    if (function == 0) {
        const auto &publicButtons = console.modes.NullButtonOn;
        return item >= 1 && item < int(publicButtons.size()) && publicButtons[item];
    }
    const auto &buttons = console.panel.ItemButtonOn;
    if (function < 0 || function >= int(buttons.size()) || item < 0 || item >= int(buttons[function].size()))
        return false;
    return buttons[function][item];
}

} // namespace rect_steps
