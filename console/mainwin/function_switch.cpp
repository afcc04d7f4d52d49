// The function buttons of both console windows: leaving the active
// function, quieting the hardware, entering the clicked one, and the replay
// of a click that came while a switch was running.
#include "core/advance_options.h"
#include "core/core_state.h"
#include "core/runtime_state.h"
#include "core/text_variables.h"
#include "mainwin/main_window.h"
#include "rating/console_recorder.h"

#include "boxcmd/connect_sub.h"
#include "camera/camera_video.h"
#include "classes/classes.h"
#include "core/busy_and_focus.h"
#include "core/console.h"
#include "core/main_windows_state.h"
#include "core/message_box.h"
#include "core/utilities.h"
#include "hostlink/command_frame.h"
#include "hostlink/transmission_log.h"
#include "mainwin/mainwin_state.h"
#include "modes/function_modes.h"
#include "modes/leave_checks.h"
#include "modes/modes_state.h"
#include "netbox/network_boxes.h"
#include "panel/button_panel.h"
#include "panel/panel_state.h"
#include "platform/console_application.h"
#include "recorders/box_recorders.h"
#include "recorders/recorders_state.h"
#include "seatfaces/seat_views.h"
#include "seatmap/help_queue.h"
#include "seatmap/seat_controls.h"
#include "seatmap/seat_table_ops.h"

#include <QTimer>

namespace {

constexpr int FreeMusicFunction = 5;
constexpr int ExerciseFunction = 3;
constexpr int BroadcastFunction = 4;
constexpr int ExamFunction = 6;
constexpr int InterpreterFunction = 10;
// A value of TeacherRecState, not a function number.
constexpr int TeacherBoxPlaying = 4;

// How the floating console's handler differs: only its layouts 4 and 5 show
// the item frames directly, the others show them on a tab page.
bool framesDirect(const Console &console, ConsoleWindow window)
{
    const int layout = console.runtime.ConsoleLayout;
    // The main window always shows its item frames directly.
    return window == ConsoleWindow::Main || layout == 4 || layout == 5;
}

void setBusy(Console &console, ConsoleWindow window, bool busy)
{
    // The main window's busy state takes the inverted flag, and the floating console sets its own
    // busy pointer flag.
    if (window == ConsoleWindow::Main)
        SetBusyState(console, !busy);
    else
        console.mainwinState.HandBoxBusyPointer = busy;
    RefreshConsoleWindows(console);
}

void resetFrames(Console &console, ConsoleWindow window)
{
    // Only where frames are shown directly: all item frames are hidden, frame 0 is shown, and the
    // no-music frame replaces the music frame.
    if (!framesDirect(console, window))
        return;
    for (int frame = 0; frame <= 11; ++frame)
        SetItemFrameVisible(console, window, frame, false);
    SetItemFrameVisible(console, window, 0, true);
    ConsoleWindowPanel &view = View(console, window);
    view.MusicFrame.Visible = false;
    view.NoMusicFrame.Visible = true;
}

// The hardware and the network peers back to a neutral state, in this
// order; the floating console marks the boxes busy before the image
// monitoring is reset.
void quietHardware(Console &console, ConsoleWindow window)
{
    // The batch opened here, and the box-busy flag set below, are closed in finishSwitch. That
    // runs on every path after this call, even when switchOn refuses.
    ConnectSub::BeginRouteBatch(console);
    if (window == ConsoleWindow::HandBox)
        ConnectSub::SetBoxBusy(console, true);
    ResetVideoSpyButton(console);
    if (window == ConsoleWindow::Main)
        ConnectSub::SetBoxBusy(console, true);
    SendAllBoxesStop(console);
    ConnectSub::ResetAllRouting(console);
    console.runtime.EarSourceType = 2;
    // Both the runtime ear source and the teacher's ear source are set to 2.
    ConnectSub::SetTeacherEarSource(console, 2);
    // While the screen broadcast lock holds, the video output and its input are left as they are.
    if (!console.core.ScreenBroadcastLock) {
        ConnectSub::SendZylIdle(console);
        SelectDefaultVideoInput(console);
        ConnectSub::ApplyZylNullMode(console);
    }
    ClearChannelMarkCopy(console);
    ResetPictureLayout(console);
    ClearStageButtons(console);
    ConnectSub_VOQKDSoft::StopAllListening(console);
    ConnectSub_VOQKDSoft::RemoveAllTalkDestinations(console);
    ConnectSub_VOQKDSoft::StopVoiceTalk(console);
    SendPeerControl(console, QStringLiteral("[StopIpTalk]"));
}

void clearSeatsAndStatus(Console &console)
{
    ClearSeatOperFlags(console);
    console.mainwinState.HintSeat = -1;
    // Status panels 2 to 4 are cleared and no seat is hinted any more.
    for (int panel = 2; panel <= 4; ++panel)
        console.mainwin.StatusPanelText[size_t(panel)].clear();
    ShowStatusHint(console, NullHint);
    // A pending selection is dropped, flashing or not: the marks of the old
    // function must not be committed into the new one.
    if (console.mainwin.UndoButtonEnabled || console.mainwinState.timers[QStringLiteral("EnterFlashTimer")].isActive())
        UndoButton_Click(console);
}

void switchOff(Console &console, ConsoleWindow window, int function)
{
    // Clicking the active function's button leaves it for function 0. The old mode is closed
    // before the seat map is redrawn and the null mode entered.
    View(console, window).FunctionButtonOn[size_t(function)] = false;
    if (framesDirect(console, window))
        SetItemFrameVisible(console, window, 0, true);
    console.core.CurrentFunction = 0;
    console.core.CurrentFunctionItem = 0;
    SetSourceButtonMode(console, 2);
    CloseItemMode(console, function);
    RefreshSeatMap(console, 0, 0);
    EnterItemMode(console, 0);
}

// False when entering the function was refused (a team or group plan was
// cancelled): the console then has no function.
bool switchOn(Console &console, ConsoleWindow window, int function)
{
    ConsoleWindowPanel &view = View(console, window);
    ModeState &modes = console.modes;
    view.FunctionButtonOn[size_t(function)] = true;
    if (framesDirect(console, window))
        SetItemFrameVisible(console, window, 0, true);
    const int previous = console.core.CurrentFunction;
    // The previous function's button and mode are closed only when a different function was active
    // and its index fits the button array.
    if (previous > 0 && previous != function && previous < int(view.FunctionButtonOn.size())) {
        view.FunctionButtonOn[size_t(previous)] = false;
        CloseItemMode(console, previous);
    }
    if (modes.NullButtonOn[1])
        CloseItemMode(console, 0);
    modes.NullButtonOn[5] = false;
    console.core.CurrentFunctionItem = 0;
    console.core.CurrentFunction = function;
    ConnectSub::SetBoxBusy(console, true);
    // On refusal the console has no function, the UI is idle and not busy, and the item frames
    // stay as they are.
    if (!EnterItemMode(console, function)) {
        console.mainwin.StatusPanelText[1].clear();
        view.FunctionButtonOn[size_t(function)] = false;
        console.core.CurrentFunction = 0;
        console.core.UiIdle = true;
        setBusy(console, window, false);
        return false;
    }
    const int layout = console.runtime.ConsoleLayout;
    // Without direct frames, layouts 1 and 2 select tab 2 of strip 2, layout 3 selects tab 3 of
    // strip 4, and other layouts select no tab.
    if (framesDirect(console, window)) {
        SetItemFrameVisible(console, window, 0, false);
        SetItemFrameVisible(console, window, function, true);
    } else if (layout == 1 || layout == 2) {
        SelectConsoleTab(console, 2, 2);
    } else if (layout == 3) {
        SelectConsoleTab(console, 4, 3);
    }
    return true;
}

void finishAcceptedSwitch(Console &console, ConsoleWindow window)
{
    SendSeatShapesToBack(console);
    ConsoleWindowPanel &view = View(console, window);
    const bool active = console.core.CurrentFunction != 0;
    // The teacher and class combos are disabled while a function is active. The class combo also
    // needs at least one item to be enabled.
    view.TeacherComboEnabled = !active;
    view.ClassComboEnabled = !active && !console.mainwinState.selectors.ClassComboItems.isEmpty();
    ClearHelpQueue(console);
    ConnectSub::SetBoxCallEnable(console, IsBoxCallAllowed(console));
    SetStatusBarTips(console);
    setBusy(console, window, false);
    if (active)
        SetItemFrameVisible(console, window, 0, false);
    if (console.options.OptStEar) {
        view.MusicFrame.Visible = true;
        view.NoMusicFrame.Visible = false;
    }
}

void finishSwitch(Console &console, ConsoleWindow window)
{
    const int function = console.core.CurrentFunction;
    // OptExcludeTranSite is forced on in the interpreter function and restored from the saved
    // value in any other.
    console.options.OptExcludeTranSite =
        function == InterpreterFunction ? true : console.runtime.SavedExcludeTranSite;
    // With a single box, the seat table is reset and the map redrawn, except in exercise and
    // broadcast.
    if (console.options.OptBoxNumber == 1 && function != ExerciseFunction && function != BroadcastFunction) {
        ResetSeatTable(console);
        RefreshSeatMap(console, function, 0);
    }
    ShowVideoSpyButton(console, function);
    RestoreBoxAudioPath(console);
    ConnectSub::SetBoxBusy(console, false);
    ConnectSub::EndRouteBatch(console);
    EndLogLine(console);
    if (window == ConsoleWindow::Main)
        PumpMessages();
    // Setting UiIdle last lets a deferred click be replayed and new clicks act again.
    console.core.UiIdle = true;
    RefreshConsoleWindows(console);
}

} // namespace

void FunctionButton_Click(Console &console, ConsoleWindow window, int function)
{
    // Only function numbers 1 to 11 are accepted.
    if (function < 1 || function > 11)
        return;
    MainWinState &state = console.mainwinState;
    if (!console.core.UiIdle) {
        // While a switch runs, only the first click is remembered for WaitFunModeTimer_Timer, and
        // later ones are dropped.
        if (state.DeferredFunction == 0)
            state.DeferredFunction = function;
        return;
    }
    if (WindowPointerBusy(console, window))
        return;
    if (function == FreeMusicFunction && console.options.OptBoxNumber > 1) {
        RestoreKeyFocus(console);
        ShowMessage(console, console.texts.value("MStr_FixModeNoSupplyThisFunction"), 64,
                    console.texts.value("MStr_Message"));
        return;
    }
    if (!ConfirmModeChange(console, -1))
        return;
    // The teacher box stop is sent before the settings-page check, so it stays sent even when that
    // check cancels.
    if (console.core.CurrentFunction == ExamFunction && console.recorders.TeacherRecState == TeacherBoxPlaying)
        SendTeacherBoxStop(console);
    if (!ConfirmSettingsPage(console))
        return;

    // From here the switch always completes: the frames are reset, the UI is marked not idle and
    // busy, the hardware is quieted, and the seats and status are cleared before the button
    // decides on or off.
    resetFrames(console, window);
    console.core.UiIdle = false;
    setBusy(console, window, true);
    quietHardware(console, window);
    clearSeatsAndStatus(console);

    bool accepted = true;
    // The button of the active function switches it off, and any other button switches its
    // function on.
    if (View(console, window).FunctionButtonOn[size_t(function)])
        switchOff(console, window, function);
    else
        accepted = switchOn(console, window, function);
    if (accepted)
        finishAcceptedSwitch(console, window);
    finishSwitch(console, window);
}

void WaitFunModeTimer_Timer(Console &console)
{
    MainWinState &state = console.mainwinState;
    // The deferred click is replayed on the active window only when the UI is idle and the
    // application is not closing. It is cleared after the replay.
    if (console.core.AppClosingFlag || state.DeferredFunction == 0 || !console.core.UiIdle)
        return;
    FunctionButton_Click(console, ActiveConsoleWindow(console), state.DeferredFunction);
    state.DeferredFunction = 0;
    WindowsOutOfDate();
}
