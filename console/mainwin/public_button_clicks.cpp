/*
 * Handles the public buttons shared by both console windows (call, ear source, help, video spy),
 * plus the per-seat box-call and hub buttons. Public buttons keep their on/off state in the Tag of
 * each console's copy: a non-empty tag means on, and markOnBothConsoles keeps both copies alike.
 * Box-code reading is a small state machine. The "*" tag on a seat's BoxCallButton marks the seat
 * being read, a named blink timer carries the seat number, and HostLinkState holds the seat and
 * reply count that HandleBoxCallTestReply uses as replies arrive.
 */
#include "mainwin/public_button_clicks.h"

#include "boxcmd/connect_sub.h"
#include "camera/camera_state.h"
#include "camera/camera_video.h"
#include "classes/class_state.h"
#include "classes/classes.h"
#include "classes/help_switches.h"
#include "core/advance_options.h"
#include "core/busy_and_focus.h"
#include "core/color_scheme.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/main_windows_state.h"
#include "core/message_box.h"
#include "core/seat_tables_state.h"
#include "core/settings_tables.h"
#include "core/text_variables.h"
#include "core/utilities.h"
#include "exam/seat_answers.h"
#include "hostlink/host_reply.h"
#include "hostlink/hostlink_state.h"
#include "hostlink/transmission_log.h"
#include "interpreter/audio_routing.h"
#include "mainwin/main_form.h"
#include "mainwin/main_window.h"
#include "mainwin/mainwin_state.h"
#include "modes/function_modes.h"
#include "panel/button_panel.h"
#include "panel/panel_state.h"
#include "platform/stored_color.h"
#include "seatmap/seatmap_state.h"
#include "usbxfer/usb_transfer.h"

#include <QLineEdit>
#include <QTimer>

namespace {

using E = SeatElement;
using PublicButton = MarkedButton ConsoleWindowPanel::*;

// Compared with CurrentFunction to tell when tuition seats need handling.
constexpr int TeachingFunction = 2;
// Passed to PickQuadSeats to count committed talk seats.
constexpr int CommittedTalk = 2;
constexpr qint32 White = 0xFFFFFF;
// Caption of a code box not yet read; endReading looks for it to colour boxes that got no reply.
const QString Unread = QStringLiteral("?");

// A public button switched on (tag "1", the active button colour) or off
// on both consoles.
void markOnBothConsoles(Console &console, PublicButton button, bool on)
{
    for (PanelWindow window : BothWindows) {
        MarkedButton &b = console.panel.window(window).*button;
        b.Tag = on ? QStringLiteral("1") : QString();
        b.BackColor = on ? console.colors.ActiveButtonColor : SysButtonFaceColor;
    }
    RefreshConsoleWindows(console);
}

// Any non-empty tag on either window's copy counts as on.
bool taggedOnEitherConsole(const Console &console, PublicButton button)
{
    for (PanelWindow window : BothWindows) {
        if (!(console.panel.window(window).*button).Tag.isEmpty())
            return true;
    }
    return false;
}

// The main window's key box takes the focus, so the keys keep working.
void focusTempText(Console &console)
{
    if (MainForm *main = console.mainwin.MainWindow.get())
        main->TempText()->setFocus();
}

void setMainFormEnabled(Console &console, bool enabled)
{
    if (MainForm *main = console.mainwin.MainWindow.get())
        main->setEnabled(enabled);
}

void showInformation(Console &console, const QString &text)
{
    ShowMessage(console, text, 64, console.texts.value("MStr_Message"));
}

// The seat whose box code is being read: its button carries the tag "*".
int readingSeat(const Console &console)
{
    const SeatControlModel &controls = console.seats.controls;
    for (int seat = 1; seat <= MaxSeats; ++seat) {
        if (controls.exists(E::BoxCallButton, seat) && !controls.at(E::BoxCallButton, seat).Tag.isEmpty())
            return seat;
    }
    return 0;
}

// The same timer for every call, found by the name BoxCallTimer, so startReading and endReading
// start and stop one blink.
QTimer &boxCallTimer(Console &console)
{
    return console.mainwinState.timers[QStringLiteral("BoxCallTimer")];
}

// Steps: mark the seat's button, start the blink tagged with the seat number, and reset both code
// boxes to "?" on white with a zero count. Then set the host link to expect reply mode 8 for this
// seat with a zero count before asking the box.
void startReading(Console &console, int seat)
{
    SeatControlModel &controls = console.seats.controls;
    SeatControl &button = controls.edit(E::BoxCallButton, seat);
    button.BackColor = SysButtonFaceColor;
    button.Tag = QStringLiteral("*");
    QTimer &blink = boxCallTimer(console);
    WindowTimers::setTag(blink, QString::number(seat));
    blink.start(BoxCallBlinkMs);
    for (E code : {E::ReadA_CodeText1, E::ReadA_CodeText2}) {
        if (!controls.exists(code, seat))
            continue;
        SeatControl &box = controls.edit(code, seat);
        box.Caption = Unread;
        box.BackColor = White;
        box.ToolTip = QStringLiteral(" Count : 0 ");
    }
    HostLinkState &link = console.hostlink;
    link.BoxCallSeat = seat;
    link.ExpectedReplyMode = 8;
    link.BoxCallReplyCount = 0;
    link.AcceptBoxReplies = true;
    ConnectSub::QueryBoxCallMode(console, seat);
}

// Undoes startReading. Boxes still showing "?" keep that caption but turn UnreadCodeColor. The
// host link stops taking box replies, and seat 0 is sent to the box-call query.
void endReading(Console &console, int seat)
{
    SeatControlModel &controls = console.seats.controls;
    SeatControl &button = controls.edit(E::BoxCallButton, seat);
    button.BackColor = SysButtonFaceColor;
    button.Tag.clear();
    QTimer &blink = boxCallTimer(console);
    WindowTimers::setTag(blink, QString());
    blink.stop();
    for (E code : {E::ReadA_CodeText1, E::ReadA_CodeText2}) {
        if (controls.exists(code, seat) && controls.at(code, seat).Caption == Unread)
            controls.edit(code, seat).BackColor = UnreadCodeColor;
    }
    HostLinkState &link = console.hostlink;
    link.ExpectedReplyMode = 0;
    link.AcceptBoxReplies = false;
    ConnectSub::QueryBoxCallMode(console, 0);
}

// Image monitoring can show no more seats than the cameras allow: the
// limit that n committed talk seats (5 for more than four) exceed, 0 none.
int spySeatLimitExceeded(const AdvanceOptions &o, int seats)
{
    if (o.OptStudentFixCcd && o.OptKindMother && seats > FixedCameraSpyMax)
        return FixedCameraSpyMax;
    if (o.OptStudentMoveCcd && seats > MovableCameraSpyMax)
        return MovableCameraSpyMax;
    return 0;
}

} // namespace

// Toggles CallButtonOn. Turning it off only unmarks the button. Turning it on also switches box
// help mode on if it was off, then releases the call lamps of absent seats.
void CallButton_Click(Console &console)
{
    RestoreKeyFocus(console);
    ClassState &classes = console.classes;
    const bool wasOn = classes.CallButtonOn;
    classes.CallButtonOn = !wasOn;
    if (wasOn) {
        markOnBothConsoles(console, &ConsoleWindowPanel::CallButton, false);
        return;
    }
    if (!classes.BoxHelpMode)
        SetBoxHelpMode(console, true);
    markOnBothConsoles(console, &ConsoleWindowPanel::CallButton, true);
    ReleaseAbsentCallLamps(console);
}

void EarMSourceButton_Click(Console &console)
{
    RestoreKeyFocus(console);
    // The dialog is open already.
    if (!console.panel.window(PanelWindow::Main).EarMSourceButton.Tag.isEmpty())
        return;
    // The button stays marked on both consoles while ShowEarSourceForm runs, so the tag check
    // above turns away a second click until it returns.
    markOnBothConsoles(console, &ConsoleWindowPanel::EarMSourceButton, true);
    ShowEarSourceForm(console);
    markOnBothConsoles(console, &ConsoleWindowPanel::EarMSourceButton, false);
}

void BoxHelpButton_Click(Console &console)
{
    RestoreKeyFocus(console);
    // With both OptInstantCall and OptStPc the help-call form is shown instead. Otherwise, if box
    // help mode is off once the form returns, the call button is cleared too, since
    // CallButton_Click only runs while help mode is on.
    if (console.options.OptInstantCall && console.options.OptStPc) {
        ShowHelpCallForm(console);
    } else {
        ShowBoxHelpForm(console);
        if (!console.classes.BoxHelpMode) {
            markOnBothConsoles(console, &ConsoleWindowPanel::CallButton, false);
            console.classes.CallButtonOn = false;
        }
    }
    focusTempText(console);
}

void VideoSpyButton_Click(Console &console)
{
    RestoreKeyFocus(console);
    MainWinState &window = console.mainwinState;
    // A tag on either console means monitoring is on, so this press turns it off.
    if (taggedOnEitherConsole(console, &ConsoleWindowPanel::VideoSpyButton)) {
        window.VideoSpyOn = false;
        markOnBothConsoles(console, &ConsoleWindowPanel::VideoSpyButton, false);
        ResetPictureLayout(console);
    } else {
        const int seats = PickQuadSeats(console, CommittedTalk);
        // Too many seats: the message names the limit, and the return comes before the main window
        // is disabled, so nothing else changes.
        if (const int limit = spySeatLimitExceeded(console.options, seats)) {
            showInformation(console, console.texts.value("MStr_VodeoSpyMax_1") + QString::number(limit) +
                                         console.texts.value("MStr_VodeoSpyMax_2"));
            return;
        }
        window.VideoSpyOn = true;
        markOnBothConsoles(console, &ConsoleWindowPanel::VideoSpyButton, true);
    }
    // The preview follows; the main window takes no clicks while the
    // cameras turn to the seats.
    setMainFormEnabled(console, false);
    // Item 0 is passed as the last argument; the wait follows only when monitoring was switched
    // on.
    SelectPreviewPicture(console, console.core.CurrentFunction, console.core.CurrentFunctionItem, 0);
    if (window.VideoSpyOn)
        console.WaitMs(CameraSettleMs);
    setMainFormEnabled(console, true);
}

// A running function item is ended first: in the teaching function its tuition button is released,
// and in every case the item drops to 0. After the video-spy form, the console is marked not idle
// while the cameras settle. During that wait ConsoleBusy is true, so QueryUnloadMainForm refuses
// to close.
void AreaButtonSub(Console &console, const QString &area)
{
    if (console.core.CurrentFunctionItem != 0) {
        if (console.core.CurrentFunction == TeachingFunction)
            HandleTuitionButton(console, console.core.CurrentFunctionItem, false);
        console.core.CurrentFunctionItem = 0;
    }
    console.camera.SpyArea = area;
    ShowVideoSpyForm(console);
    focusTempText(console);
    console.core.UiIdle = false;
    SetBusyState(console, false);
    console.WaitMs(CameraSettleMs);
    console.core.UiIdle = true;
    SetBusyState(console, true);
    SelectPreviewPicture(console, console.core.CurrentFunction, console.core.CurrentFunctionItem, 0);
    // Tuition seats are applied again after the preview changes, only in the teaching function.
    if (console.core.CurrentFunction == TeachingFunction)
        ConnectSub::ApplyTuitionSeats(console);
    EndLogLine(console);
}

// The reply count grows even when the seat has no first code box. The box shows "O" for a reply
// from the seat being read and "X" for one from any other seat. Only the first reply is coloured
// RightAnswerColor. Example: a second reply from the same seat gives count 2, "O" and
// WrongAnswerColor.
void HandleBoxCallTestReply(Console &c, const HostReply &r)
{
    HostLinkState &h = c.hostlink;
    ++h.BoxCallReplyCount;
    const QString tooltip = QStringLiteral(" Count : %1 ").arg(h.BoxCallReplyCount);
    SeatControlModel &controls = c.seats.controls;
    if (!controls.exists(E::ReadA_CodeText1, h.BoxCallSeat))
        return;
    SeatControl &box = controls.edit(E::ReadA_CodeText1, h.BoxCallSeat);
    box.ToolTip = tooltip;
    const bool fromSeat = r.seat == h.BoxCallSeat;
    box.Caption = fromSeat ? QStringLiteral("O") : QStringLiteral("X");
    box.BackColor = qColorToStored(fromSeat && h.BoxCallReplyCount < 2 ? RightAnswerColor : WrongAnswerColor);
}

// Only one seat is read at a time. A click on the seat being read ends it, and a click when none
// is read starts it. With seat 3 being read, a click on seat 5 does nothing except move focus.
void BoxCallButton_Click(Console &console, int seat)
{
    if (console.seats.controls.exists(E::BoxCallButton, seat)) {
        const int reading = readingSeat(console);
        if (reading == seat)
            endReading(console, seat);
        else if (reading == 0)
            startReading(console, seat);
    }
    focusTempText(console);
}

// The focus moves to the key box even when the seat has no hub button.
void HubButton_Click(Console &console, int seat)
{
    focusTempText(console);
    SeatControlModel &controls = console.seats.controls;
    if (!controls.exists(E::HubButton, seat))
        return;
    controls.edit(E::HubButton, seat).BackColor = console.colors.ActiveButtonColor;
    console.seatmap.ChangedSettingsPage = ChangedPageHubs;
    ShowHubPosForm(console, seat);
    // After the form returns, the button stays active only when the seat's hub position text is
    // non-empty once trimmed.
    const bool placed = !console.settings.HubPosTable[seat].Edit.trimmed().isEmpty();
    controls.edit(E::HubButton, seat).BackColor = placed ? console.colors.ActiveButtonColor : SysButtonFaceColor;
}

// Other seat elements are ignored.
void SeatButton_Click(Console &console, SeatElement element, int seat)
{
    if (element == E::BoxCallButton)
        BoxCallButton_Click(console, seat);
    else if (element == E::HubButton)
        HubButton_Click(console, seat);
}
