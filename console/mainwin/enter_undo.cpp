// Enter and Undo of both console windows: Enter commits the pending seat
// selection with the active function's routing, Undo drops it.
#include "core/advance_options.h"
#include "core/color_scheme.h"
#include "core/core_state.h"
#include "core/settings_tables.h"
#include "core/text_variables.h"
#include "mainwin/main_window.h"
#include "mainwin/status_bar.h"
#include "seatfaces/label_mode.h"

#include "boxcmd/connect_sub.h"
#include "classes/classes.h"
#include "core/busy_and_focus.h"
#include "core/console.h"
#include "core/enter_undo_buttons.h"
#include "core/main_windows_state.h"
#include "core/message_box.h"
#include "core/seat_tables_state.h"
#include "core/utilities.h"
#include "hostlink/transmission_log.h"
#include "mainwin/main_form.h"
#include "mainwin/mainwin_state.h"
#include "modes/modes_state.h"
#include "panel/button_panel.h"
#include "platform/stored_color.h"
#include "seatfaces/seat_views.h"
#include "seatmap/help_queue.h"
#include "seatmap/seat_checks.h"
#include "seatmap/seat_table_ops.h"
#include "seatmap/seatmap_state.h"

#include <QLineEdit>
#include <QTimer>

namespace {

using E = SeatElement;

// A teaching seat outside the operation is shown in light grey.
constexpr qint32 ExcludedSeatColor = packRgb(218, 213, 205);

// A seat counts as marked when its background shape exists and either carries the "*" tag or is
// painted in the selection colour. A seat without a shape is never marked.
bool seatMarked(const Console &console, int seat)
{
    const SeatControlModel &controls = console.seats.controls;
    if (!controls.exists(E::BackColorShap, seat))
        return false;
    const SeatControl &shape = controls.at(E::BackColorShap, seat);
    return shape.Tag == QLatin1String("*") || shape.BackColor == console.colors.SelectColor;
}

int seatCount(const Console &console)
{
    // Clamping keeps every 1..seatCount loop inside the seat tables, even when SeatCount is
    // negative or above MaxSeats.
    return qBound(0, console.core.SeatCount, MaxSeats);
}

// Teaching item 2: the remote-control seat also takes the screen, and a seat
// let go keeps the screen only while others still watch.
void followRemoteControl(Console &console)
{
    SeatTablesState &seats = console.seats;
    // Counts the seats that have Screen set in their committed row, before any change is made
    // here.
    int watching = 0;
    for (int seat = 1; seat <= seatCount(console); ++seat)
        watching += seats.SeatInfo[seat].Screen ? 1 : 0;
    for (int seat = 1; seat <= seatCount(console); ++seat) {
        const PendingValue<bool> &remote = seats.PendingFlag8[seat];
        // Only seats whose remote-control flag changes in the pending selection are touched.
        if (remote.New == remote.Committed)
            continue;
        // A seat taking remote control always gets the screen. A seat being let go keeps it only
        // when more than one seat watches. For example, with two seats watching the released seat
        // keeps its screen, and with one watching it loses it.
        seats.PendingFlag7[seat].New = remote.New || watching > 1;
        DrawSeatsTuition(console, seat, true);
    }
}

// The colour a committed seat takes, by the function's own rule.
qint32 committedColor(const Console &console, int seat)
{
    const SeatInfoRow &row = console.seats.SeatInfo[seat];
    const ModeState &modes = console.modes;
    // Starts from the normal seat colour. With locate-colour partitioning on, a row value from 1
    // to MaxLocateRow picks the colour from LocateColorTable, and any other value keeps the normal
    // colour.
    qint32 color = console.colors.SeatNormalColor;
    if (console.options.OptSiteLocateColorPartition) {
        const int region = textValue(console.seats.SeatLocate[seat].Row);
        if (region >= 1 && region <= MaxLocateRow)
            color = console.seatmap.LocateColorTable[size_t(region)];
    }
    // A function's rule, when it applies, overrides the partition colour. A GroupColor or
    // TeamColor of -1 means none and leaves the colour unchanged. Function 10 needs a booth entry
    // of at least 1 and a BoothColor of 0 or more. Function 6 needs OptEarExam and broadcast plan
    // 1 or 2.
    switch (console.core.CurrentFunction) {
    case 10:
        if (console.settings.SeatBoothTable[size_t(seat)] >= 1 && console.settings.BoothColor >= 0)
            color = console.settings.BoothColor;
        break;
    case 4:
        if (modes.BroadcastPlan != 0 && row.GroupColor != -1)
            color = row.GroupColor;
        break;
    case 3:
        if (modes.ExercisePlan != 0 && row.TeamColor != -1)
            color = row.TeamColor;
        break;
    case 8:
        if (row.GroupColor != -1)
            color = row.GroupColor;
        break;
    case 6:
        if (console.options.OptEarExam && (modes.BroadcastPlan == 1 || modes.BroadcastPlan == 2) && row.GroupColor != -1)
            color = row.GroupColor;
        break;
    default:
        break;
    }
    return color;
}

// Every active, marked seat is repainted in its committed colour and its tag is cleared. In
// function 2, a seat whose pending select is false is then painted grey and tagged "*" again, so
// seatMarked still reports it on later passes.
void recolourMarkedSeats(Console &console)
{
    for (int seat = 1; seat <= seatCount(console); ++seat) {
        if (!console.seats.SeatInfo[seat].Active || !seatMarked(console, seat))
            continue;
        SeatControl &shape = console.seats.controls.edit(E::BackColorShap, seat);
        shape.BackColor = committedColor(console, seat);
        shape.Tag.clear();
        // Teaching: a seat outside the operation stays marked in grey.
        if (console.core.CurrentFunction == 2 && !console.seats.PendingSelect[seat].New) {
            shape.BackColor = ExcludedSeatColor;
            shape.Tag = QStringLiteral("*");
        }
    }
}

// Dispatches on CurrentFunction to the ConnectSub routine that sends the committed routing to the
// hardware. Exercise and net phone are called with 0 and false.
void applyActiveFunction(Console &console)
{
    switch (console.core.CurrentFunction) {
    case 0: ConnectSub::ApplyNullSeats(console); break;
    case 1: ConnectSub::ApplyDataAdSeats(console); break;
    case 2: ConnectSub::ApplyTuitionSeats(console); break;
    case 3: ConnectSub::ApplyExerciseSeats(console, 0, false); break;
    case 4: ConnectSub::ApplyBroadcastSeats(console); break;
    case 5: ConnectSub::ApplyFreeMusicSeats(console); break;
    case 6: ConnectSub::ApplyExamSeats(console); break;
    case 8: ConnectSub::ApplyNetPhoneSeats(console, 0, false); break;
    case 10: ConnectSub::ApplyTranSysSeats(console); break;
    default: break; // functions 7, 9, 11 and the system settings send nothing
    }
}

// An excluded seat's help request is put out of sight; it stays queued.
void hideExcludedHelp(Console &console)
{
    for (int seat = 1; seat <= seatCount(console); ++seat) {
        SeatInfoRow &row = console.seats.SeatInfo[seat];
        // Only active, unselected seats with a help request are handled. The row's flag is cleared
        // and the mark erased, but the help queue itself is left as it is.
        if (row.Active && !row.Selected && row.HelpRequested) {
            row.HelpRequested = false;
            DrawHelpMark(console, seat, false);
        }
    }
}

void finishAssignment(Console &console)
{
    const ModeState &modes = console.modes;
    const QString caption = console.texts.value("MStr_Message");
    // After a commit in broadcast group assignment (function 4) or exercise assignment (function
    // 3), once no seat is left unassigned, a success message is shown and the matching button is
    // clicked to leave assignment.
    if (console.core.CurrentFunction == 4 && modes.BroadcastAssigning && CountUnassignedSeats(console) == 0) {
        ShowMessage(console, console.texts.value("MStr_SelfGroupingOk"), 64, caption);
        BroadcastButton_Click(console, 1);
        ShowSeatUnderCursor(console);
    } else if (console.core.CurrentFunction == 3 && modes.ExerciseAssigning && CountUnassignedSeats(console) == 0) {
        const int item = console.core.CurrentFunctionItem;
        // Exercise items other than 1 (block) and 2 (teaming) show nothing.
        if (item != 1 && item != 2)
            return;
        ShowMessage(console, console.texts.value(item == 1 ? "MStr_SelfBlockOk" : "MStr_SelfTeamingOk"), 64, caption);
        ExerciseButton_Click(console, item);
        ShowSeatUnderCursor(console);
    }
}

void redrawCommitted(Console &console, int seat)
{
    switch (console.core.CurrentFunction) {
    case 0: DrawSeatsIdle(console, seat, false); break;
    case 2: DrawSeatsTuition(console, seat, false); break;
    case 3: DrawSeatsExercise(console, seat, false); break;
    case 4: DrawSeatsBroadcast(console, seat, false); break;
    case 5: DrawSeatsFreeMusic(console, seat, false); break;
    case 6: DrawSeatsExam(console, seat, false); break;
    default: break;
    }
}

} // namespace

void EnterButton_Click(Console &console)
{
    RestoreKeyFocus(console);
    // RoutingBusy is set for the length of the hardware pass, so an Enter that arrives during it
    // returns here at once.
    if (console.core.RoutingBusy)
        return;
    ModeState &modes = console.modes;
    if (console.core.CurrentFunction == 4 && modes.BroadcastAssigning) {
        // In the assignment modes the assign form must confirm first. A cancel returns before
        // anything is routed or committed.
        if (!ShowBgAssignForm(console))
            return;
        AssignBroadcastGroup(console);
    } else if (console.core.CurrentFunction == 3 && modes.ExerciseAssigning) {
        if (!ShowEtAssignForm(console))
            return;
        if (modes.BlockTeamsActive)
            AssignExerciseTeamB(console);
        else
            AssignExerciseTeam(console);
    } else {
        if (console.core.CurrentFunction == 2 && console.core.CurrentFunctionItem == 2)
            followRemoteControl(console);
        // When any seat is marked, the main window is set busy (SetBusyState with false) and
        // messages are pumped so it repaints before the routing pass.
        if (CountMarkedSeats(console) > 0) {
            SetBusyState(console, false);
            PumpMessages();
        }
        recolourMarkedSeats(console);
    }
    // Hardware routing is skipped entirely with OptSkipHardware. The table commit below still
    // runs.
    if (!console.options.OptSkipHardware) {
        console.core.RoutingBusy = true;
        applyActiveFunction(console);
        EndLogLine(console);
        console.core.RoutingBusy = false;
    }
    // SetBusyState with true ends the busy state set above.
    SetBusyState(console, true);
    DisableEnterUndo(console);
    StopStudentOperBlink(console);
    // Pending values are copied into the seat table and the table is then copied back into
    // pending, so both agree after the commit. hideExcludedHelp and finishAssignment then work on
    // the committed state.
    PendingToSeatTable(console);
    SeatTableToPending(console);
    hideExcludedHelp(console);
    RefreshConsoleWindows(console);
    finishAssignment(console);
}

void UndoButton_Click(Console &console)
{
    DisableEnterUndo(console);
    // Only active seats painted in the selection colour are reset. A seat marked only by the grey
    // "*" tag keeps its look. Each reset seat is redrawn in the current function's face.
    for (int seat = 1; seat <= seatCount(console); ++seat) {
        const SeatControlModel &controls = console.seats.controls;
        if (!console.seats.SeatInfo[seat].Active || !controls.exists(E::BackColorShap, seat)
            || controls.at(E::BackColorShap, seat).BackColor != console.colors.SelectColor)
            continue;
        SeatControl &shape = console.seats.controls.edit(E::BackColorShap, seat);
        shape.BackColor = console.colors.SeatNormalColor;
        shape.Tag.clear();
        redrawCommitted(console, seat);
    }
    StopStudentOperBlink(console);
    // Copying the seat table back into pending drops the uncommitted selection.
    SeatTableToPending(console);
    console.seats.controls.setFocusToKeyBox();
    // Focus goes to the seat key box, then to the main window's temp text if the main window
    // exists.
    if (MainForm *main = console.mainwin.MainWindow.get())
        main->TempText()->setFocus();
    RefreshConsoleWindows(console);
}

void StartEnterFlash(Console &console)
{
    MainWinState &window = console.mainwinState;
    QTimer &flash = window.timers[QStringLiteral("EnterFlashTimer")];
    // Flashing starts only while Undo is enabled, the option does not turn it off and the timer is
    // not already running. An empty tag is the starting phase.
    if (!console.mainwin.UndoButtonEnabled || console.options.OptEnterFlashOff || flash.isActive())
        return;
    WindowTimers::setTag(flash, QString());
    flash.start(EnterFlashMs);
}

void EnterFlashTimer_Timer(Console &console)
{
    MainWinState &window = console.mainwinState;
    QTimer &flash = window.timers[QStringLiteral("EnterFlashTimer")];
    // Each tick flips the tag between empty and "*". For example, starting from empty, tick 1 sets
    // "*" with EnterPictureAtRest false, and tick 2 sets empty with it true.
    const bool highlighted = WindowTimers::tag(flash).isEmpty();
    WindowTimers::setTag(flash, highlighted ? QStringLiteral("*") : QString());
    console.mainwin.EnterPictureAtRest = !highlighted;
    RefreshConsoleWindows(console);
}

void StopStudentOperBlink(Console &console)
{
    QTimer &blink = console.mainwinState.timers[QStringLiteral("StudOperTimer")];
    if (!blink.isActive())
        return;
    blink.stop();
    bool ok = false;
    // The blink timer's tag holds a seat number. When it parses, that seat's labels are shown
    // again. An unparseable tag only stops the timer.
    const int seat = WindowTimers::tag(blink).trimmed().toInt(&ok);
    if (ok)
        ShowSeatLabels(console, seat);
}
