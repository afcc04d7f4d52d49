// The key events of the main window, which the floating console and the
// forwarding dialogs share.
#include "mainwin/key_handling.h"

#include "classes/class_state.h"
#include "classes/classes.h"
#include "core/advance_options.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/help_message_form.h"
#include "core/main_windows_state.h"
#include "core/message_box.h"
#include "core/runtime_state.h"
#include "core/seat_tables_state.h"
#include "core/student_seats.h"
#include "core/text_variables.h"
#include "exam/answer_keys.h"
#include "exam/exam_results.h"
#include "exam/exam_state.h"
#include "exam/seat_answers.h"
#include "hostlink/handle_send_form.h"
#include "hostlink/hostlink_state.h"
#include "hostlink/serial_history_form.h"
#include "mainwin/main_form.h"
#include "mainwin/main_window.h"
#include "mainwin/mainwin_state.h"
#include "modes/function_modes.h"
#include "modes/modes_state.h"
#include "panel/button_panel.h"
#include "panel/panel_state.h"
#include "platform/key_codes.h"
#include "platform/key_preview.h"
#include "platform/process_launcher.h"
#include "seatfaces/label_mode.h"
#include "seatfaces/seat_views.h"
#include "seatmap/help_queue.h"
#include "seatmap/seat_controls.h"
#include "seatmap/seatmap_state.h"
#include "texts/key_help.h"

#include <QFileInfo>
#include <QLineEdit>

#include <algorithm>

namespace K = ConsoleKeys;

namespace {

using E = SeatElement;

// KeyEntryMode holds the shift state that collectSeatNumber copies in, so these two values must
// stay equal to K::Shift and K::Ctrl for actOnSeat and broadcastLockKey to tell a Shift entry from
// a Ctrl entry.
constexpr int KeyEntryShift = 1;
constexpr int KeyEntryCtrl = 2;
// Both the seat-number buffer and the phone digits keep at most two digits, so a typed number
// never exceeds 99.
constexpr int MaxEnteredDigits = 2;
// The most distinct answers one multiple-choice submission collects before "S" sends them.
constexpr int MaxExamKeys = 5;
constexpr int PhoneFunction = 8;

// Only the main-row digit characters count; the seat-number entry and the phone digits both use
// this test.
bool isMainDigit(int code)
{
    return code >= '0' && code <= '9';
}

// Looks the message up by key in the console texts and shows it under the shared message caption.
void inform(Console &console, const char *key)
{
    ShowMessage(console, console.texts.value(key), 64, console.texts.value("MStr_Message"));
}


// Any site number other than 64 counts as the layout with the floating console; F2, F3, F9 and
// Escape depend on it.
bool eightySeats(const Console &console)
{
    return console.options.OptSiteNumber != 64;
}

// Step 1: the digits typed while Shift or Ctrl alone is held.
void collectSeatNumber(Console &console, int code, int shift)
{
    KeyEntryState &keys = console.mainwinState.keys;
    // A new entry starts only when no mode is active: the done flag and the buffer are cleared, so
    // digits of an earlier entry are not appended.
    if (keys.KeyEntryMode == 0) {
        keys.KeyEntryDone = false;
        keys.KeyBufferCount = 0;
    }
    // Digits collect only while Shift or Ctrl alone is the shift state; with Shift held, "1" then
    // "2" leaves the buffer '1','2' with count 2, and a third digit is dropped.
    if (shift == K::Shift || shift == K::Ctrl) {
        keys.KeyEntryMode = shift;
        if (isMainDigit(code) && keys.KeyBufferCount < MaxEnteredDigits)
            keys.KeyBuffer[size_t(++keys.KeyBufferCount)] = code;
    }
    // The modifier's own key-down sets the mode back to zero, so the entry starts with the first
    // key pressed while the modifier is held, and that key clears the buffer.
    if ((code == K::ShiftKey && shift == K::Shift) || (code == K::CtrlKey && shift == K::Ctrl))
        keys.KeyEntryMode = 0;
}

// Step 6: the telephone keys of the chosen seat; true when the key ends
// the key-down handling.
bool phoneKey(Console &console, int code)
{
    // Only the phone function with simulated phone keys enabled handles these keys.
    if (console.core.CurrentFunction != PhoneFunction || !console.runtime.SimPhoneSeatKey)
        return false;
    KeyEntryState &keys = console.mainwinState.keys;
    // Every other key continues the key-down handling; digits typed here build the partner's
    // student number.
    if (code != K::Insert && code != K::Delete) {
        // Two digits at most: the number of a seat, never an overflow.
        if (isMainDigit(code) && keys.SimPhoneDigits.size() < MaxEnteredDigits)
            keys.SimPhoneDigits += QChar(code);
        return false;
    }
    // Insert and Delete both need a seat chosen before by a Shift entry, which actOnSeat stores in
    // SimPhoneSeat.
    const int seat = console.runtime.SimPhoneSeat;
    if (seat == 0) {
        inform(console, "MStr_PreSelectStudentNo");
        return false;
    }
    // With no digits typed, the number looked up is 0.
    const int partner = FindSeatOfStudent(console, keys.SimPhoneDigits.toInt());
    // Delete ignores the partner; Insert joins only when a partner seat was found.
    if (code == K::Delete)
        LeaveCallGroup(console, seat);
    else if (partner > 0)
        JoinCallGroup(console, seat, partner);
    // The digits go after either key, and returning true stops the key from reaching the later
    // steps.
    keys.SimPhoneDigits.clear();
    return true;
}

void showHelpWindow(Console &console, const QString &text)
{
    // The dialog reads its text from the dialogs state, so the text is stored before the modal
    // form is built.
    console.runtime.dialogs.HelpText = text;
    HelpMessageForm help(console);
    help.exec();
}

void helpKey(Console &console)
{
    QString text = BuildF1HelpText(console, console.core.CurrentFunction);
    console.runtime.dialogs.HelpKeyCode = K::F1;
    // A text starting with '?' names a file for the help viewer instead of a text for the dialog.
    if (text.startsWith(QLatin1Char('?'))) {
        const QString path = text.mid(1);
        if (QFileInfo::exists(path)) {
            // Without a launcher nothing opens, and the dialog is not shown either.
            if (ProcessLauncher *launcher = console.runtime.launcher.get())
                launcher->startDetached(QLatin1String(HelpViewerProgram), {path});
            return;
        }
        // The file went away since: it is written again from the text.
        text = BuildF1HelpText(console, console.core.CurrentFunction);
        // If the rebuilt text still names a file, no help is shown.
        if (text.startsWith(QLatin1Char('?')))
            return;
    }
    showHelpWindow(console, text);
}

void systemSettingsKey(Console &console)
{
    ModeState &modes = console.modes;
    // F9 switches: from no function it enters the system settings, first switching null button 1
    // off; in the settings with no page open it leaves them and lays the buttons out again;
    // elsewhere it refuses and, on the larger layout, brings the floating console back.
    if (console.core.CurrentFunction == 0) {
        if (modes.NullButtonOn[1])
            HandleNullButton(console, 1, false);
        EnterSystemSettings(console);
    } else if (console.core.CurrentFunction == SystemSettingsFunction && console.core.CurrentFunctionItem == 0) {
        LeaveSystemSettings(console);
        LayoutFunctionButtons(console);
        LayoutNullButtons(console);
        ShowVideoSpyButton(console, 0);
    } else {
        inform(console, "MStr_PleaseCancelAllFunction");
        if (eightySeats(console))
            ShowHandBox(console, true);
    }
}

// Step 5: F1 to F9 without modifiers.
void functionKey(Console &console, int code)
{
    const int function = console.core.CurrentFunction;
    const AdvanceOptions &options = console.options;
    const bool handBoxShown = !console.mainwinState.HandBoxTag.isEmpty();
    // Form_KeyDown passes only F1 to F10, so this maps F1 to 1 and F10 to 10.
    switch (code - K::F1 + 1) {
    case 1: helpKey(console); break;
    case 2:
        // F2 shows or hides the floating console: directly inside the system settings, through
        // ShowConsoleWindow elsewhere.
        if (!eightySeats(console))
            break;
        if (function == SystemSettingsFunction)
            ShowHandBox(console, !handBoxShown);
        else
            ShowConsoleWindow(console, 80, false, !handBoxShown, false);
        break;
    case 3:
        // F3 resets the floating console's arrangement and turns both tab strips to their first
        // page, only while it is shown and outside the settings.
        if (eightySeats(console) && function != SystemSettingsFunction && handBoxShown) {
            LayoutConsoleWindow(console, true, true);
            SelectConsoleTab(console, 2, 1);
            SelectConsoleTab(console, 4, 1);
        }
        break;
    case 5:
        if (function == 6 && options.OptExamOneSta)
            ToggleOneStatisticsForm(console);
        break;
    case 6:
        if (options.OptHandleSend) {
            HandleSendForm send(console, console.mainwin.MainWindow.get());
            send.exec();
        }
        break;
    case 7:
        // F7 acts only while the history tag is empty.
        if (options.OptHistory && console.hostlink.HistoryWindowTag.isEmpty())
            ToggleHistoryWindow(console);
        break;
    case 8:
        if (function != SystemSettingsFunction) {
            // F8 clears CallWhiteFlag before switching the seat label mode.
            console.seatmap.CallWhiteFlag = false;
            ToggleSeatLabelMode(console);
        }
        break;
    case 9: systemSettingsKey(console); break;
    default: break; // F4 and F10 do nothing
    }
}

// Step 2: the typed number to a seat, when the modifier comes up.
int resolveSeat(Console &console, int shift)
{
    KeyEntryState &keys = console.mainwinState.keys;
    // Only the key-up that leaves no modifier held resolves an entry, and only one with at least
    // one digit.
    if (shift != 0 || keys.KeyEntryMode == 0 || keys.KeyBufferCount == 0)
        return 0;
    // Digits are read in order: the buffer '1','2' gives 12.
    int number = 0;
    for (int k = 1; k <= keys.KeyBufferCount; ++k)
        number = number * 10 + (keys.KeyBuffer[size_t(k)] - '0');
    // The number is a student number, looked up only within 1 to SeatCount; "0" therefore drops
    // the entry.
    const int seat = number >= 1 && number <= console.core.SeatCount ? FindSeatOfStudent(console, number) : 0;
    if (seat != 0) {
        // The mode stays set, so actOnSeat still knows whether Shift or Ctrl made the entry;
        // actOnSeat clears it.
        keys.KeyEntryDone = true;
        return seat;
    }
    keys.KeyEntryMode = 0;
    keys.KeyBufferCount = 0;
    return 0;
}

// The seat of an answer race's only request takes the talk.
void winAnswerRace(Console &console, int seat)
{
    SeatTablesState &seats = console.seats;
    // Every grid cell up to MaxSeats whose talk is committed loses its new talk mark, and the
    // first Enter commits that, so nobody else keeps talking.
    const int last = std::min(console.core.GridRows * console.core.GridCols, MaxSeats);
    for (int other = 1; other <= last; ++other) {
        if (seats.PendingTalk[size_t(other)].Committed) {
            seats.PendingTalk[size_t(other)].New = false;
            DrawSeatsTuition(console, other, true);
        }
    }
    EnterButton_Click(console);
    // The winner is marked and committed by a second Enter only when it is not already marked new.
    if (!seats.PendingTalk[size_t(seat)].New) {
        if (seats.controls.exists(E::BackColorShap, seat))
            seats.controls.edit(E::BackColorShap, seat).Tag = QStringLiteral("*");
        seats.PendingTalk[size_t(seat)].New = true;
        DrawSeatsTuition(console, seat, true);
        EnterButton_Click(console);
    }
    // The race ends: its button is released, no item is current and RushAnswerOn goes false.
    ReleaseRushAnswerButton(console);
    console.core.CurrentFunctionItem = 0;
    console.modes.RushAnswerOn = false;
}

// A simulated help key of the seat (Ctrl entry).
void simulatedHelp(Console &console, int seat)
{
    // Each refusal has its own message; AnswersAfterRollCall may refuse without one.
    if (!console.options.OptBoxHelp || !console.classes.BoxHelpMode) {
        inform(console, "MStr_StopBoxHelp");
        return;
    }
    if (!console.seats.SeatInfo[size_t(seat)].Selected) {
        inform(console, "MStr_OutsideTuitionArea");
        return;
    }
    if (!IsBoxCallAllowed(console)) {
        inform(console, "MStr_NoSupplyBoxHelp");
        return;
    }
    if (!AnswersAfterRollCall(console, seat))
        return;
    console.seats.SeatInfo[size_t(seat)].HelpRequested = true;
    QueueHelpRequest(console, seat);
    // During an answer race the request that is alone in the queue wins at once.
    if (console.modes.RushAnswerOn && console.seats.HelpQueueCount == 1)
        winAnswerRace(console, seat);
}

void simulatedCheckIn(Console &console, int seat)
{
    ClassState &classes = console.classes;
    // The presence answer is recorded even for a seat without a call image; only the picture and
    // tooltip need the control.
    classes.Presence[size_t(seat)].BoxAnswer = 5;
    SeatControlModel &controls = console.seats.controls;
    if (!controls.exists(E::Call_Image, seat))
        return;
    SeatControl &image = controls.edit(E::Call_Image, seat);
    image.Picture = QStringLiteral("RedImage");
    // The tooltip depends on RollCallKind 3 and is padded with one blank on each side.
    image.ToolTip = QLatin1Char(' ') + console.texts.value(classes.RollCallKind == 3 ? "MStr_NowAttend" : "MStr_Attend")
                    + QLatin1Char(' ');
    image.Visible = true;
}

bool callButtonOn(const Console &console)
{
    // Both the class flag and the tag "1" on the active panel window's call button are required.
    return console.classes.CallButtonOn
           && console.panel.window(ActivePanelWindow(console)).CallButton.Tag == QLatin1String("1");
}

// Step 3: acting on the resolved seat.
void actOnSeat(Console &console, int seat)
{
    KeyEntryState &keys = console.mainwinState.keys;
    RuntimeState &run = console.runtime;
    const ModeState &modes = console.modes;
    const int mode = keys.KeyEntryMode;
    // While a race has a request queued, a simulated help entry is refused and the entry dropped.
    if (run.SimHelpSeatKey && modes.RushAnswerOn && console.seats.HelpQueueCount > 0) {
        inform(console, "MStr_RobAccepOne");
        keys.KeyEntryMode = 0;
        return;
    }
    if (mode == KeyEntryCtrl && run.SimHelpSeatKey)
        simulatedHelp(console, seat);
    const bool shiftEntry = mode == KeyEntryShift;
    if (shiftEntry && console.core.CurrentFunction == 1 && console.core.CurrentFunctionItem == 1 && run.SimRollCallSeatKey
        && console.classes.RollCallType != 2)
        simulatedCheckIn(console, seat);
    bool marked = false;
    // The call button marks present only seats whose committed presence state is 3 or 4; a seat so
    // marked is not also chosen below.
    const quint8 committed = console.classes.Presence[size_t(seat)].State;
    if (shiftEntry && callButtonOn(console) && run.SimRollCallSeatKey && (committed == 3 || committed == 4))
        marked = MarkSeatPresent(console, seat);
    // A Shift entry otherwise chooses the seat for the current function's simulated keys; exam and
    // phone drop the keys collected for the previous seat.
    if (shiftEntry && !marked) {
        if (console.core.CurrentFunction == 5 && run.SimMusicSeatKey) {
            run.SimMusicSeat = seat;
        } else if (console.core.CurrentFunction == 6 && run.SimExamSeatKey) {
            run.SimExamSeat = seat;
            keys.SimExamAnswerKeys.clear();
        } else if (console.core.CurrentFunction == PhoneFunction && run.SimPhoneSeatKey) {
            run.SimPhoneSeat = seat;
            keys.SimPhoneDigits.clear();
        }
    }
    // resolveSeat set KeyEntryDone, so the entry ends here after acting.
    if (keys.KeyEntryDone)
        keys.KeyEntryMode = 0;
}

// Step 4: Ctrl+A toggles the screen-broadcast lock.
void broadcastLockKey(Console &console, int code)
{
    KeyEntryState &keys = console.mainwinState.keys;
    // A key-up of A in either case while the Ctrl entry mode is still set; an entry that resolved
    // a seat has already cleared the mode.
    if (QChar(code).toUpper() != QLatin1Char('A') || keys.KeyEntryMode != KeyEntryCtrl)
        return;
    keys.KeyEntryMode = 0;
    bool &lock = console.core.ScreenBroadcastLock;
    lock = !lock;
    // The message and the main caption both show the new lock state.
    inform(console, lock ? "MStr_LockScreenBroadcast" : "MStr_ReleaseScreenBroadcast");
    ShowMainCaption(console);
}

// Step 7: a simulated source key of the chosen seat.
void simulatedSourceKey(Console &console, int character)
{
    const int seat = console.runtime.SimMusicSeat;
    if (seat == 0) {
        inform(console, "MStr_PreSelectStudentNo");
        return;
    }
    if (!AnswersAfterRollCall(console, seat))
        return;
    // '1' to '5' give 1 to 5, one more when the control PC is not displayed: '5' then becomes 6
    // and is dropped below.
    int key = character - '0';
    if (!console.options.OptDispControlPc)
        ++key;
    if (key > 5)
        return;
    const SourceButtonRow &source = console.panel.CascadeChannels[size_t(key)];
    SeatTablesState &seats = console.seats;
    PendingValue<quint8> &type = seats.SeatMusicType[size_t(seat)];
    PendingValue<quint8> &channel = seats.SeatMusicChannel[size_t(seat)];
    // Pressing the seat's current source again clears it to 0; a source row of type 0 leaves the
    // pending values as they are.
    if (source.Type != 0) {
        const bool same = type.New == source.Type && channel.New == quint8(source.Channel);
        type.New = same ? 0 : source.Type;
        channel.New = same ? 0 : quint8(source.Channel);
    }
    SeatInfoRow &row = seats.SeatInfo[size_t(seat)];
    row.MusicType = type.New;
    row.MusicChannel = channel.New;
    // The values are committed at once, with no Enter needed.
    type.Committed = type.New;
    channel.Committed = channel.New;
    DrawSeatsFreeMusic(console, seat, false);
}

// The collected answer of a multiple-choice question is submitted ("S").
void submitMultipleAnswer(Console &console)
{
    KeyEntryState &keys = console.mainwinState.keys;
    const int seat = console.runtime.SimExamSeat;
    if (seat == 0) {
        inform(console, "MStr_PreSelectStudentNo");
        return;
    }
    QStringList chosen;
    // Each collected character becomes one answer; the buffer empties before showing, and an empty
    // submission is shown without refreshing the statistics.
    for (const QChar c : std::as_const(keys.SimExamAnswerKeys))
        chosen << QString(c);
    keys.SimExamAnswerKeys.clear();
    ShowSeatMultipleAnswer(console, seat, chosen);
    if (!chosen.isEmpty())
        RefreshLiveQuestionStats(console);
}

// Step 8: a simulated answer key of the chosen seat.
void simulatedAnswerKey(Console &console, int &character)
{
    const QChar key = QChar(character).toUpper();
    // The caller's character becomes the upper-case key through the reference.
    character = key.unicode();
    const int seat = console.runtime.SimExamSeat;
    ExamState &exam = console.exam;
    const bool multiple = exam.ExamType == MultipleChoice;
    // "S" submits only in a multiple-choice exam; in other exams it is tested as an answer like
    // any key.
    if (multiple && key == QLatin1Char('S')) {
        submitMultipleAnswer(console);
        return;
    }
    if (!IsAnswerChar(key, console.options.OptMaxAnswer))
        return;
    if (seat == 0) {
        inform(console, "MStr_PreSelectStudentNo");
        return;
    }
    if (!AnswersAfterRollCall(console, seat))
        return;
    if (!multiple) {
        ShowSeatAnswerKey(console, seat, NormalizeAnswerKey(console, QString(key)));
        RefreshLiveQuestionStats(console);
        return;
    }
    QString &collected = console.mainwinState.keys.SimExamAnswerKeys;
    // Once the cap is reached further keys are ignored; a repeated answer is not added twice.
    if (collected.size() >= MaxExamKeys)
        return;
    const QString answer = NormalizeAnswerKey(console, QString(key));
    if (answer.isEmpty())
        return;
    // The caller sees the normalized answer's first character instead of the typed one.
    character = answer.at(0).unicode();
    if (!collected.contains(answer))
        collected += answer;
}

} // namespace

void Form_KeyDown(Console &console, int &keyCode, int &shift)
{
    // Nothing is handled while the main pointer shows the console busy.
    if (MainPointer(console) != 0)
        return;
    collectSeatNumber(console, keyCode, shift);
    if (phoneKey(console, keyCode))
        return;
    // Space or Enter in a running exam clicks exam item 3 and ends the handling.
    if ((keyCode == K::Space || keyCode == K::Enter) && console.core.CurrentFunction == 6
        && console.exam.ExamRunState == 1) {
        ExamButton_Click(console, 3);
        return;
    }
    // Function keys act only without modifiers.
    if (shift == 0 && keyCode >= K::F1 && keyCode <= K::F10)
        functionKey(console, keyCode);
    RefreshConsoleWindows(console);
}

void Form_KeyPress(Console &console, int &character)
{
    // Enter commits only when at least one seat is marked.
    if (character == K::Enter && CountMarkedSeats(console) > 0) {
        EnterButton_Click(console);
    } else if (character == K::Escape) {
        // Escape undoes on the 64-seat layout; on the other it hides the shown floating console
        // when nothing is marked, undoes otherwise, and does nothing while it is hidden.
        if (!eightySeats(console)) {
            UndoButton_Click(console);
        } else if (!console.mainwinState.HandBoxTag.isEmpty()) {
            if (CountMarkedSeats(console) == 0)
                ShowHandBox(console, false);
            else
                UndoButton_Click(console);
        }
    } else if (console.core.CurrentFunction == 5 && console.runtime.SimMusicSeatKey && character >= '1' && character <= '5') {
        simulatedSourceKey(console, character);
    } else if (console.core.CurrentFunction == 6 && console.exam.ExamRunState == 1 && console.runtime.SimExamSeatKey) {
        simulatedAnswerKey(console, character);
    }
    RefreshConsoleWindows(console);
}

void Form_KeyUp(Console &console, int &keyCode, int &shift)
{
    const int seat = resolveSeat(console, shift);
    // The lock key is checked after the seat entry, so a resolved Ctrl entry cannot also toggle
    // the lock.
    if (console.mainwinState.keys.KeyEntryDone && seat != 0)
        actOnSeat(console, seat);
    broadcastLockKey(console, keyCode);
    RefreshConsoleWindows(console);
}

void FocusConsoleKeys(Console &console)
{
    MainForm *main = console.mainwin.MainWindow.get();
    // Focus moves only to a main window that is visible and enabled.
    if (main && main->isVisible() && main->isEnabled())
        main->TempText()->setFocus();
}

void PreviewConsoleKeys(Console &console, QWidget *window)
{
    KeyPreview::Handlers handlers;
    // The lambdas take the console by reference, so it must outlive the window; key values are
    // copies, so changes made by the handlers stay inside them.
    handlers.keyDown = [&console](int code, int shift) { Form_KeyDown(console, code, shift); };
    handlers.keyPress = [&console](int character) { Form_KeyPress(console, character); };
    handlers.keyUp = [&console](int code, int shift) { Form_KeyUp(console, code, shift); };
    new KeyPreview(window, std::move(handlers));
}

void PreviewConsoleKeyDown(Console &console, QWidget *window)
{
    KeyPreview::Handlers handlers;
    handlers.keyDown = [&console](int code, int shift) { Form_KeyDown(console, code, shift); };
    new KeyPreview(window, std::move(handlers));
}

bool ShowHelpKeyword(Console &console, const QString &text)
{
    auto &table = console.texts.HelpKeywordTable;
    int match = -1;
    // The table ends at the first row with both keywords empty.
    for (size_t row = 0; row < table.size(); ++row) {
        HelpKeyword &keyword = table[row];
        if (keyword.LongKeyword.isEmpty() && keyword.ShortKeyword.isEmpty())
            break;
        QString typed = text;
        // Rows without ExactCase are upper-cased in the table itself, and stay so for later calls.
        if (!keyword.ExactCase) {
            typed = typed.toUpper();
            keyword.LongKeyword = keyword.LongKeyword.toUpper();
            keyword.ShortKeyword = keyword.ShortKeyword.toUpper();
        }
        // The text must be a keyword followed by '?'; a later matching row overrides an earlier
        // one.
        if (typed == keyword.LongKeyword + QLatin1Char('?') || typed == keyword.ShortKeyword + QLatin1Char('?'))
            match = int(row);
    }
    if (match < 0)
        return false;
    // Row 0 shows the key help text; any other row shows whatever help text is already stored.
    if (match == 0)
        console.runtime.dialogs.HelpText = console.texts.KeyHelpText;
    HelpMessageForm help(console);
    help.exec();
    return true;
}

void MainForm_KeyDown(Console &console, int keyCode, int shift)
{
    // The values are passed as copies, so changes made by Form_KeyDown do not reach the caller.
    Form_KeyDown(console, keyCode, shift);
}

void MainForm_KeyUp(Console &console, int keyCode, int shift)
{
    Form_KeyUp(console, keyCode, shift);
}

void MainForm_KeyPress(Console &console, int keyAscii)
{
    Form_KeyPress(console, keyAscii);
}
