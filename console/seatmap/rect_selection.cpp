/*
 * Turns the two corner seats of a drag into a SeatBlock and hands it to the handler of the
 * console's current function. It then decides whether to press Enter itself. The rect_steps
 * functions are the per-seat steps those handlers share: visiting a block in row order, attendance
 * and booth tests, reading and writing a seat's fill colour, marking with the selection colour and
 * the "*" tag, arming Enter and Undo, releasing help requests, and toggling pending talk or
 * listen-in flags. Marking and arming go together, and ApplySeatRect reads UndoButtonEnabled
 * afterwards to learn whether anything is left marked.
 */
#include "seatmap/rect_selection.h"

#include "boxcmd/boxcmd_state.h"
#include "boxcmd/connect_sub.h"
#include "boxcmd/source_table.h"
#include "core/class_roster.h"
#include "core/console.h"
#include "core/console_window_state.h"
#include "core/main_windows_state.h"
#include "core/message_box.h"
#include "core/seat_tables_state.h"
#include "mainwin/main_window.h"
#include "modes/modes_state.h"
#include "panel/button_panel.h"
#include "panel/panel_state.h"
#include "seatmap/help_queue.h"
#include "seatmap/rect_selection_steps.h"
#include "seatmap/seat_colors.h"

#include <cstdlib>
#include <utility>

namespace {

// Values are compared with console.core.CurrentFunction. Any other value reaches the switch's
// default and gets no handler, though the Enter check after the switch still runs.
enum Function : int {
    NoFunction = 0,
    Teaching = 2,
    GroupExercise = 3,
    GroupBroadcast = 4,
    Exam = 6,
    InClassPhone = 8,
    Interpreter = 10,
};

// Seats are numbered row by row from 1, so a multiple of cols is in the last column. With 8
// columns, seat 16 gives 8 and seat 17 gives 1.
int seatColumn(int seat, int cols)
{
    const int rest = seat % cols;
    return rest == 0 ? cols : rest;
}

// This is the ceiling of seat / cols. With 8 columns, seat 16 is in row 2 + 0 = 2 and seat 17 in
// row 2 + 1 = 3.
int seatRow(int seat, int cols)
{
    return seat / cols + (seat % cols != 0 ? 1 : 0);
}

// The system-settings items hide the idle rectangle on the console in use.
bool settingsItemsShown(const Console &console)
{
    return console.panel.window(ActivePanelWindow(console)).ItemFrame[SystemFamilyIndex].Visible;
}

} // namespace

// Width and height use abs before the swaps, so they do not depend on drag direction. With 8
// columns, seats 6 and 11 give x1 6, x2 3, width 4, y1 1, y2 2, height 2. After the swap the block
// is columns 3..6 of rows 1..2, not the seats numbered 6 to 11.
SeatBlock SeatRangeToRect(const Console &console, int seatA, int seatB)
{
    const int cols = console.core.GridCols;
    SeatBlock block;
    block.x1 = seatColumn(seatA, cols);
    block.x2 = seatColumn(seatB, cols);
    block.width = std::abs(block.x1 - block.x2) + 1;
    block.y1 = seatRow(seatA, cols);
    block.y2 = seatRow(seatB, cols);
    block.height = std::abs(block.y1 - block.y2) + 1;
    if (block.x2 < block.x1)
        std::swap(block.x1, block.x2);
    if (block.y2 < block.y1)
        std::swap(block.y1, block.y2);
    return block;
}

// The braces follow the field order x1, y1, x2, y2, width, height.
SeatBlock WholeGrid(const Console &console)
{
    const int cols = console.core.GridCols;
    const int rows = console.core.GridRows;
    return {1, 1, cols, rows, cols, rows};
}

void ApplySeatRect(Console &console, int startSeat, int endSeat)
{
    // A 0 corner ends the drag before any handler, and Enter is not pressed either.
    if (startSeat == 0 || endSeat == 0)
        return;
    // With no class, no function and OptBoxCall set, the drag is ignored as a whole.
    if (console.core.CurrentClass.isEmpty() && console.core.CurrentFunction == NoFunction &&
        console.options.OptBoxCall)
        return;
    // The corners are ordered for the block, but startSeat goes to the broadcast handler
    // unchanged, so that handler still knows where the drag began.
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
    // This runs after the handler so it sees the marks the handler just set.
    CheckEnterUndoState(console);
    // While groups or teams are being assigned, the marks stay pending instead of being committed.
    if (console.modeFlags.BroadcastAssigning || console.modeFlags.ExerciseAssigning)
        return;
    if (console.mainwin.UndoButtonEnabled)
        EnterButton_Click(console);
}

namespace rect_steps {

void forEachSeat(const Console &console, const SeatBlock &block, const std::function<void(int)> &visit)
{
    const int cols = console.core.GridCols;
    for (int y = block.y1; y <= block.y2; ++y) {
        for (int x = block.x1; x <= block.x2; ++x) {
            // This inverts seatColumn and seatRow: with 8 columns, x 3 and y 2 give seat 11. The
            // bounds drop grid cells past SeatCount or MaxSeats, such as the empty end of a
            // partial last row.
            const int seat = x + (y - 1) * cols;
            if (seat >= 1 && seat <= console.core.SeatCount && seat <= MaxSeats)
                visit(seat);
        }
    }
}

bool passesAttendance(const Console &console, int seat)
{
    if (!console.roster.RollCallTaken)
        return true;
    const quint8 state = console.roster.Presence[seat].State;
    return state == 1 || state == 2;
}

bool isExcludedBooth(const Console &console, int seat)
{
    return console.options.OptExcludeTranSite && console.settings.SeatBoothTable[seat] > 0;
}

bool isActive(const Console &console, int seat)
{
    // The tests short-circuit, so SeatInfo is read only for a seat number within SeatCount.
    return isSeatNumber(seat) && seat <= console.core.SeatCount && console.seats.SeatInfo[seat].Active;
}

qint32 fillColor(const Console &console, int seat)
{
    const SeatControlModel &controls = console.seats.controls;
    // A seat without a BackColorShap control reads as normal colour, so it is never taken as
    // already selected.
    return controls.exists(SeatElement::BackColorShap, seat) ? controls.at(SeatElement::BackColorShap, seat).BackColor
                                                             : console.colors.SeatNormalColor;
}

void setFillColor(Console &console, int seat, qint32 color)
{
    SeatControlModel &controls = console.seats.controls;
    if (seat <= console.core.SeatCount && controls.exists(SeatElement::BackColorShap, seat))
        controls.edit(SeatElement::BackColorShap, seat).BackColor = color;
}

void mark(Console &console, int seat)
{
    SeatControlModel &controls = console.seats.controls;
    // The "*" tag set here is what release clears again.
    if (seat > console.core.SeatCount || !controls.exists(SeatElement::BackColorShap, seat))
        return;
    SeatControl &shape = controls.edit(SeatElement::BackColorShap, seat);
    shape.BackColor = console.colors.SelectColor;
    shape.Tag = QStringLiteral("*");
}

void arm(Console &console)
{
    MainWindowsState &window = console.mainwin;
    // Arming happens once: when Undo is already on, neither button is touched, and both are
    // enabled together.
    if (window.UndoButtonEnabled)
        return;
    window.UndoButtonEnabled = true;
    window.EnterButtonEnabled = true;
}

void markAndArm(Console &console, int seat)
{
    // A seat already shown in the selection colour is left alone, so marking it again neither
    // re-tags it nor re-arms.
    if (fillColor(console, seat) == console.colors.SelectColor)
        return;
    mark(console, seat);
    arm(console);
}

bool helpRelease(Console &console, int seat)
{
    SeatInfoRow &row = console.seats.SeatInfo[seat];
    // Outside help mode, or for an inactive seat or one with no request, this returns false and
    // changes nothing, so the caller can tell whether the seat was used up by its request.
    if (!console.roster.BoxHelpMode || !row.Active || !row.HelpRequested)
        return false;
    row.HelpRequested = false;
    DrawHelpMark(console, seat, false);
    ConnectSub::ClearBoxCall(console, seat);
    DequeueHelpRequest(console, seat);
    return true;
}

void colourReset(Console &console, int seat)
{
    const qint32 normal = console.colors.SeatNormalColor;
    setFillColor(console, seat,
                 console.options.OptSiteLocateColorPartition ? RegionColor(console, seat, normal) : normal);
}

qint32 colourOrNormal(const Console &console, qint32 color)
{
    return color == -1 ? console.colors.SeatNormalColor : color;
}

void release(Console &console, int seat, PendingColumn<bool> &column, const std::function<void(int)> &redraw)
{
    // New is set to false, not back to Committed. The colour goes to the plain normal colour,
    // never a region colour.
    column[seat].New = false;
    setFillColor(console, seat, console.colors.SeatNormalColor);
    SeatControlModel &controls = console.seats.controls;
    if (seat <= console.core.SeatCount && controls.exists(SeatElement::BackColorShap, seat))
        controls.edit(SeatElement::BackColorShap, seat).Tag.clear();
    redraw(seat);
}

void refusal(Console &console, const QString &text)
{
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
    // A single seat passes. A larger block is refused only while video monitoring is on with
    // OptStudentMoveCcd set.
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
    // The whole grid is scanned, capped at MaxSeats, not SeatCount. Every seat whose committed
    // talk is on gets its pending talk withdrawn and is redrawn.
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
    if (console.options.OptBoxType == 5 && console.options.OptPellar && MusicButtonOn(console, 1))
        SelectSourceTeaching(console, 1);
}

void intercomRule(Console &console, int seat, bool intercomButtonOn)
{
    // Only the listen-in path sets RecordSwitchFlag; a talk toggle leaves it as it is.
    if (console.options.OptSpyTalk && !intercomButtonOn) {
        toggle(console.seats.PendingFlag10[seat]);
        console.boxcmd.RecordSwitchFlag = true;
    } else {
        toggle(console.seats.PendingTalk[seat]);
    }
}

void toggle(PendingValue<bool> &value)
{
    // Only New flips, so two toggles in a row leave changed() false again.
    value.New = !value.New;
}

bool changed(const PendingValue<bool> &value)
{
    return value.New != value.Committed;
}

bool itemButtonOn(const Console &console, int function, int item)
{
    // Function 0 reads NullButtonOn from item 1 up, so item 0 is always off. Other functions index
    // ItemButtonOn, and any index out of range reads as off.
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
