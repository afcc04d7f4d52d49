// The system settings' login and the change of both consoles into the
// system-settings page and back.
#include "mainwin/settings_login.h"

#include "boxcmd/box_recorder_frames.h"
#include "boxcmd/connect_sub.h"
#include "classes/class_state.h"
#include "classes/classes.h"
#include "core/active_seats.h"
#include "core/advance_options.h"
#include "core/ask_form.h"
#include "core/box_codes.h"
#include "core/busy_and_focus.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/main_windows_state.h"
#include "core/message_box.h"
#include "core/runtime_state.h"
#include "core/text_variables.h"
#include "core/utilities.h"
#include "coursework/coursework_audio.h"
#include "exam/exam_settings.h"
#include "interpreter/audio_routing.h"
#include "mainwin/key_handling.h"
#include "mainwin/main_window.h"
#include "mainwin/mainwin_state.h"
#include "mainwin/teacher_class_change.h"
#include "modes/function_modes.h"
#include "modes/leave_checks.h"
#include "netbox/network_boxes.h"
#include "panel/button_panel.h"
#include "panel/panel_state.h"
#include "rating/console_recording.h"
#include "recorders/recorders_state.h"
#include "seatfaces/seat_views.h"
#include "seatmap/help_queue.h"
#include "seatmap/seat_colors.h"
#include "seatmap/seat_table_ops.h"
#include "usbxfer/usb_transfer.h"

namespace {

// The source-button mode passed to SetSourceButtonMode when the settings page is entered.
constexpr int NoSourceButtons = 2;

void passwordError(Console &console)
{
    ShowMessage(console, console.texts.value("MStr_PasswordErr"), 64, console.texts.value("MStr_Message"));
}

// The login proper; false when it is cancelled or refused.
bool login(Console &console)
{
    MainWinState &window = console.mainwinState;
    // The order matters: the page is confirmed first. If a function is active (non-zero), its
    // button is clicked once more on the active console. Key focus is restored before the prompt
    // opens.
    if (!ConfirmSettingsPage(console))
        return false;
    if (const int function = console.core.CurrentFunction; function != 0)
        FunctionButton_Click(console, ActiveConsoleWindow(console), function);
    RestoreKeyFocus(console);
    const std::optional<QString> entry = AskPassword(console);
    // A cancelled prompt, or an entry that ShowHelpKeyword takes, ends the login with no error
    // message.
    if (!entry || ShowHelpKeyword(console, *entry))
        return false;
    // The level depends on the entry, today's date and whether IntensifyFile.Dat was found. A
    // wrong entry gives 0 and the password error.
    const int level = SettingsLoginLevelFor(*entry, console.clock().currentDateTime().date(),
                                            console.runtime.IntensifyFilePresent);
    if (level == 0) {
        passwordError(console);
        return false;
    }
    // Levels 1 and 2 grant advanced rights and are remembered, so EnterSystemSettings lets later
    // entries in this run pass without a prompt. Level 3 gets neither and is asked again each
    // time.
    window.SettingsLoginLevel = level;
    window.AdvancedRights = level <= 2;
    window.selectors.SettingsLoginRemembered = level <= 2;
    return true;
}

// Every teaching subsystem back to idle.
void resetTeachingState(Console &console)
{
    ResetLoadTables(console, false);
    ResetAccJobTable(console, false);
    ResetExamSettings(console);
    InitTranChannels(console, false);
    ResetRatingState(console);
    // Box types above 5 keep their transfers in the TCP table. Lower types use the submit state
    // and the turn-in table instead.
    if (console.options.OptBoxType > 5) {
        ResetTcpTransferTable(console, false);
    } else {
        ResetSubmitState(console, false);
        ResetAccTurnInTable(console, false);
    }
    ResetWorkRatingTable(console);
    ClearAttendance(console);
    console.classes.RollCallTaken = false;
}

// The boxes stop, their calls are cleared and every seat loses its routing.
void quietBoxesAndSeats(Console &console)
{
    SelectAllActiveSeats(console);
    ConnectSub::SendZylCallClear(console, true);
    ConnectSub::SendItemModeToBoxes(console, 0);
    // The stop of all boxes is wrapped in SetBoxBusy true and false.
    ConnectSub::SetBoxBusy(console, true);
    SendAllBoxesStop(console);
    ConnectSub::SetBoxBusy(console, false);
    ConnectSub::ResetAllRouting(console);
    ClearSeatOperFlags(console);
    ClearHelpQueue(console);
}

void showSystemPage(Console &console)
{
    // Both consoles hide frames 0 to 11 and the settings frame. Only the 64-seat option shows the
    // settings frame again, on the main console.
    for (ConsoleWindow window : {ConsoleWindow::Main, ConsoleWindow::HandBox}) {
        for (int frame = 0; frame <= 11; ++frame)
            SetItemFrameVisible(console, window, frame, false);
        SetItemFrameVisible(console, window, SystemSettingsFunction, false);
    }
    if (console.options.OptSiteNumber == 64)
        SetItemFrameVisible(console, ConsoleWindow::Main, SystemSettingsFunction, true);
    HidePublicButtons(console);
    HideFunctionButtons(console);
    console.mainwinState.TeacherClassPanelsVisible = false;
}

} // namespace

QString SettingsLoginCode(const char *word, const QDate &date, bool intensifyFilePresent)
{
    // With the flag set, a word "W" on 5 March gives "W35", since month and day have no leading
    // zeros. Without the flag the word alone is the code.
    QString code = QString::fromLatin1(word);
    if (intensifyFilePresent)
        code += QString::number(date.month()) + QString::number(date.day());
    return code;
}

int SettingsLoginLevelFor(const QString &entry, const QDate &date, bool intensifyFilePresent)
{
    // Both sides are uppercased, so " w35 " matches "W35". Level 1 is checked first, so an entry
    // matching several codes gets the lowest level.
    const QString typed = entry.trimmed().toUpper();
    if (typed == QString::fromLatin1(LoginCodes.MasterUser).toUpper()
        || typed == QString::fromLatin1(LoginCodes.MasterPassword).toUpper())
        return 1;
    if (typed == SettingsLoginCode(LoginCodes.EngineerWord, date, intensifyFilePresent).toUpper())
        return 2;
    if (typed == SettingsLoginCode(LoginCodes.UserWord, date, intensifyFilePresent).toUpper())
        return 3;
    return 0;
}

std::optional<QString> AskPassword(Console &console, const QString &whose)
{
    return AskForm::askPassword(console, whose);
}

void EnterSystemSettings(Console &console)
{
    MainWinState &window = console.mainwinState;
    // A remembered login or the ignore-password option skips the prompt. SettingsLoginLevel then
    // keeps its earlier value, which the status hint shows.
    if (window.selectors.SettingsLoginRemembered || console.options.OptIgnorePassword)
        window.AdvancedRights = true;
    else if (!login(console))
        return;

    // Buttons are laid out, then teaching state is reset, then boxes and seats are quietened, and
    // only then is the page shown.
    LayoutSystemButtons(console);
    resetTeachingState(console);
    quietBoxesAndSeats(console);
    showSystemPage(console);
    ShowStatusHint(console, SystemHint, window.SettingsLoginLevel);

    // CurrentFunction becomes the settings function only after the teaching state and boxes are
    // idle.
    console.core.CurrentFunction = SystemSettingsFunction;
    window.selectors.ItemFrame99Tag = QStringLiteral("*");
    DrawImageHoverFrame(console, 1, 2);
    DrawImageHoverFrame(console, 1, 3);

    // The empty teacher and no class on both consoles, as a choice would make them.
    for (ConsoleWindow w : {ConsoleWindow::Main, ConsoleWindow::HandBox}) {
        SelectTeacherEntry(console, w, 0);
        SelectClassEntry(console, w, -1);
    }

    RefreshSeatMap(console, 0, 0);
    SetSourceButtonMode(console, NoSourceButtons);
    if (console.options.OptSiteNumber == 80)
        ShowConsoleWindowDocked(console);
    console.recorders.AssignWindowTop = -1;
    console.recorders.AssignWindowLeft = -1;
    RefreshConsoleWindows(console);
}

void LeaveSystemSettings(Console &console)
{
    MainWinState &window = console.mainwinState;
    const AdvanceOptions &options = console.options;
    // Function and item return to 0 before the frames are switched, and frame 0 is shown on the
    // active console.
    console.core.CurrentFunction = 0;
    console.core.CurrentFunctionItem = 0;
    for (ConsoleWindow w : {ConsoleWindow::Main, ConsoleWindow::HandBox})
        SetItemFrameVisible(console, w, SystemSettingsFunction, false);
    window.selectors.ItemFrame99Tag.clear();
    SetItemFrameVisible(console, ActiveConsoleWindow(console), 0, true);
    ResetSeatColors(console);

    // The undo and enter buttons, the teacher and class panels and their combo boxes come back
    // only when some box code exists. Otherwise they stay as the settings page left them.
    if (HasAnyBoxCode(console)) {
        console.panel.UndoButton.Visible = true;
        console.panel.EnterButton.Visible = true;
        window.TeacherClassPanelsVisible = true;
        for (PanelWindow w : BothWindows) {
            console.panel.window(w).TeacherComboEnabled = true;
            console.panel.window(w).ClassComboEnabled = true;
        }
    }
    LayoutPublicButtons(console);
    LayoutFunctionButtons(console);
    LayoutExamButtons(console);
    ShowStatusHint(console, 0);
    ShowConsoleWindow(console, options.OptSiteNumber, false, true, true);

    RefreshSeatMap(console, 0, 0);
    EnterItemMode(console, 0);

    // This repeats the busy-wrapped stop and routing reset of entry, preceded here by an idle
    // route instead of a seat selection and call clear.
    ConnectSub::SendRouteIdle(console);
    ConnectSub::SetBoxBusy(console, true);
    SendAllBoxesStop(console);
    ConnectSub::SetBoxBusy(console, false);
    ConnectSub::ResetAllRouting(console);

    // On the 80-seat console, layouts 4 and 5 keep their current tabs. Every other layout selects
    // tabs 2 and 4.
    if (options.OptSiteNumber == 80 && console.runtime.ConsoleLayout != 4 && console.runtime.ConsoleLayout != 5) {
        SelectConsoleTab(console, 2, 1);
        SelectConsoleTab(console, 4, 1);
    }
    // Box calls are re-enabled only as far as IsBoxCallAllowed permits.
    ConnectSub::SetBoxCallEnable(console, IsBoxCallAllowed(console));
    RefreshConsoleWindows(console);
}
