// The keyboard of the consoles on key codes: the key table, the
// seat-number entry with its states, the box keys it stands in for without
// hardware, Ctrl+A, the help keywords; and the platform layer that turns
// Qt's key events into those codes.
#include "mainwin_fixture.h"

#include "classes/class_state.h"
#include "classes/roll_call.h"
#include "core/advance_options.h"
#include "core/color_scheme.h"
#include "core/core_state.h"
#include "core/help_message_form.h"
#include "core/main_windows_state.h"
#include "core/runtime_state.h"
#include "core/seat_tables_state.h"
#include "core/student_seats.h"
#include "core/text_variables.h"
#include "exam/exam_results.h"
#include "exam/exam_state.h"
#include "exam/one_statistics_form.h"
#include "exam/results_state.h"
#include "hostlink/hostlink_state.h"
#include "hostlink/serial_history_form.h"
#include "mainwin/key_handling.h"
#include "mainwin/main_form.h"
#include "mainwin/mainwin_state.h"
#include "modes/modes_state.h"
#include "panel/panel_state.h"
#include "platform/key_codes.h"
#include "seatmap/help_queue.h"
#include "seatmap/seatmap_state.h"
#include "support/recording_launcher.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QTimer>

#include <gtest/gtest.h>

namespace K = ConsoleKeys;

namespace {

using E = SeatElement;

// The codes of the modifier keys themselves, as the platform layer gives them: the KeyCodes test
// turns Qt::Key_Shift into 16 and Qt::Key_Control into 17.
constexpr int ShiftKey = 16;
constexpr int CtrlKey = 17;

// Every test here drives the fixture's console through Form_KeyDown, Form_KeyPress and Form_KeyUp
// with the console's key codes, never with Qt events, and reads the results back from the console
// state.
class Keys : public ::testing::Test, protected MainWinFixture {
protected:
    Keys()
    {
        // All five simulated seat-key options are on, so the Shift and Ctrl seat entries and the
        // simulated box keys answer in every test without hardware.
        console().runtime.SimMusicSeatKey = console().runtime.SimExamSeatKey = console().runtime.SimHelpSeatKey =
            console().runtime.SimRollCallSeatKey = console().runtime.SimPhoneSeatKey = true;
    }
    void down(int code, int shift = 0) { Form_KeyDown(console(), code, shift); }
    // Returns the character as Form_KeyPress left it, since the handler can rewrite it: the exam
    // test expects 'c' to come back as 'C'.
    int press(int character)
    {
        Form_KeyPress(console(), character);
        return character;
    }
    void up(int code, int shift = 0) { Form_KeyUp(console(), code, shift); }
    // Holds a modifier, types digits, lets go of the modifier.
    void enterSeat(int modifier, const char *digits)
    {
        // Any modifier other than K::Shift is taken as Ctrl, so the entry presses code 17 for it.
        const int key = modifier == K::Shift ? ShiftKey : CtrlKey;
        down(key, modifier);
        for (const char *d = digits; *d; ++d) {
            // Each digit goes down and up with the modifier still held; the entry is resolved only
            // when the modifier key itself comes up with a mask of 0.
            down(*d, modifier);
            up(*d, modifier);
        }
        up(key, 0);
    }
    void keyFunction(int n, int shift = 0)
    {
        // The function-key codes are taken as consecutive from K::F1, so keyFunction(1) is code
        // 112 and keyFunction(10) is code 121, as the KeyCodes test checks.
        down(K::F1 + n - 1, shift);
    }
    // The entry state read by the tests: KeyEntryMode, the collected exam answer keys and the
    // dialled phone digits.
    KeyEntryState &keys() { return console().mainwinState.keys; }
};

} // namespace

// With function 5 active the entered seat lands in SimMusicSeat: a leading zero drops, "05" gives
// 5; only two digits count, so "123" gives 12; and a number above the fixture's seats, such as 70,
// gives 0.
TEST_F(Keys, SeatNumberEntryStates)
{
    Console &c = console();
    c.core.CurrentFunction = 5;
    struct EntryCase {
        const char *name;
        std::function<void()> keys;
        int seat;
    };
    const std::vector<EntryCase> cases{
        {"Shift 0 5", [&] { enterSeat(K::Shift, "05"); }, 5},
        {"Shift 1 2 3 is 12", [&] { enterSeat(K::Shift, "123"); }, 12},
        {"Shift 7 0 beyond the seats", [&] { enterSeat(K::Shift, "70"); }, 0},
        {"keypad digits never count",
         [&] {
             down(ShiftKey, K::Shift);
             // 96 + 7 is the code of keypad 7, since the KeyCodes test maps keypad 1 to 97; keypad
             // digits never join the seat number.
             down(96 + 7, K::Shift);
             up(ShiftKey, 0);
         },
         0},
        {"the digit comes up first: resolved when Shift does",
         [&] {
             down(ShiftKey, K::Shift);
             down('9', K::Shift);
             up('9', K::Shift);
             // The digit's release does not resolve the entry; the seat is still 0 until Shift
             // comes up.
             EXPECT_EQ(c.runtime.SimMusicSeat, 0);
             up(ShiftKey, 0);
         },
         9},
        {"a repeated Shift down starts over",
         [&] {
             down(ShiftKey, K::Shift);
             down('4', K::Shift);
             // A second Shift down discards the 4 already typed, so only the 6 counts.
             down(ShiftKey, K::Shift);
             down('6', K::Shift);
             up(ShiftKey, 0);
         },
         6},
    };
    for (const EntryCase &entry : cases) {
        SCOPED_TRACE(entry.name);
        // Cleared before each case, so a seat left by the case before cannot pass for the result
        // of a refused entry.
        c.runtime.SimMusicSeat = 0;
        entry.keys();
        EXPECT_EQ(c.runtime.SimMusicSeat, entry.seat);
    }
}

TEST_F(Keys, EightySeatsDropSeatEightyOne)
{
    // A second fixture with 80 seats; the calls go to its console directly, because the helpers
    // act on this test's own fixture.
    MainWinFixture eighty(80);
    Console &c = eighty.console();
    c.runtime.SimMusicSeatKey = true;
    c.core.CurrentFunction = 5;
    int key = ShiftKey, shift = K::Shift;
    Form_KeyDown(c, key, shift);
    for (int digit : {'8', '1'}) {
        key = digit;
        Form_KeyDown(c, key, shift);
    }
    key = ShiftKey;
    shift = 0;
    Form_KeyUp(c, key, shift);
    // 81 is one past the 80 seats, so the entry yields 0, and the drop is silent, with no message.
    EXPECT_EQ(c.runtime.SimMusicSeat, 0);
    EXPECT_TRUE(eighty.messages.isEmpty());
}

// Ctrl and a seat number stand in for that seat's help key; each check below removes one refusal
// in turn, until the request is queued.
TEST_F(Keys, CtrlEntryIsTheSeatsHelpKey)
{
    Console &c = console();
    c.core.CurrentFunction = 2;
    c.classes.BoxHelpMode = false;
    enterSeat(K::Ctrl, "7");
    // Box help mode off: the entry is refused with MStr_StopBoxHelp.
    EXPECT_EQ(messages, QStringList{text("MStr_StopBoxHelp")});
    c.classes.BoxHelpMode = true;
    c.seats.SeatInfo[7].Selected = false;
    enterSeat(K::Ctrl, "7");
    EXPECT_EQ(messages.last(), text("MStr_OutsideTuitionArea"));
    c.seats.SeatInfo[7].Selected = true;
    // The seat is selected again, so only the function decides this refusal.
    c.core.CurrentFunction = 8; // the phone takes no help calls
    enterSeat(K::Ctrl, "7");
    EXPECT_EQ(messages.last(), text("MStr_NoSupplyBoxHelp"));
    c.core.CurrentFunction = 2;
    c.classes.RollCallTaken = true;
    // With roll call taken, presence state 3 counts as absent: the entry is dropped without any
    // message and nothing is queued.
    c.classes.Presence[7].State = 3;
    messages.clear();
    enterSeat(K::Ctrl, "7");
    EXPECT_TRUE(messages.isEmpty()) << "an absent seat asks nothing";
    EXPECT_EQ(c.seats.HelpQueueCount, 0);
    c.classes.Presence[7].State = 1;
    enterSeat(K::Ctrl, "7");
    // Presence state 1 lets the request through: the seat is flagged and is first in the help
    // queue.
    EXPECT_TRUE(c.seats.SeatInfo[7].HelpRequested);
    EXPECT_EQ(FirstHelpSeat(c), 7);
}

// With the answer race running on item 9 of function 2, the first Ctrl entry wins: seat 11 goes on
// talk, the seat already talking is taken off, and the race, its item and the active item all end.
TEST_F(Keys, TheAnswerRaceTakesOneStudent)
{
    Console &c = console();
    c.core.CurrentFunction = 2;
    c.core.CurrentFunctionItem = 9;
    c.classes.BoxHelpMode = true;
    c.modes.RushAnswerOn = true;
    c.panel.ItemButtonOn[2][9] = true;
    c.seats.SeatInfo[3].Talk = true; // talking before the race
    SeatTableToPending(c);
    enterSeat(K::Ctrl, "11");
    EXPECT_TRUE(c.seats.SeatInfo[11].Talk) << "the winner is on talk";
    EXPECT_FALSE(c.seats.SeatInfo[3].Talk);
    EXPECT_FALSE(c.modes.RushAnswerOn);
    EXPECT_EQ(c.core.CurrentFunctionItem, 0);
    EXPECT_FALSE(c.panel.ItemButtonOn[2][9]);

    // While a race runs with a request queued, every entry is refused.
    c.modes.RushAnswerOn = true;
    enterSeat(K::Shift, "12");
    // A Shift entry during this second race is refused with MStr_RobAccepOne, and the entry mode
    // drops back to 0.
    EXPECT_EQ(messages.last(), text("MStr_RobAccepOne"));
    EXPECT_EQ(keys().KeyEntryMode, 0);
}

// In roll call (function 1, item 1, kind 3) a Shift entry records box answer 5 for the seat and
// shows its call icon, whose tooltip is the text padded with one space on each side.
TEST_F(Keys, ShiftEntryInRollCallAndPaging)
{
    Console &c = console();
    c.core.CurrentFunction = 1;
    c.core.CurrentFunctionItem = 1;
    c.classes.RollCallKind = 3;
    enterSeat(K::Shift, "4");
    EXPECT_EQ(c.classes.Presence[4].BoxAnswer, 5);
    EXPECT_TRUE(control(E::Call_Image, 4).Visible);
    EXPECT_EQ(control(E::Call_Image, 4).ToolTip, QLatin1Char(' ') + text("MStr_NowAttend") + QLatin1Char(' '));

    c.core.CurrentFunction = 2;
    // The call button is on with tag "1"; a Shift entry then turns seat 6 from state 4 back to
    // Present, in both its state and its box answer.
    c.panel.window(PanelWindow::Main).CallButton.Tag = QStringLiteral("1");
    c.classes.CallButtonOn = true;
    c.classes.Presence[6].State = 4;
    enterSeat(K::Shift, "6");
    EXPECT_EQ(c.classes.Presence[6].State, Present) << "the left seat is marked present again";
    EXPECT_EQ(c.classes.Presence[6].BoxAnswer, Present);
}

// Source keys need a seat first: a key typed before any entry only gives MStr_PreSelectStudentNo,
// and press returns the character unchanged.
TEST_F(Keys, SimulatedSourceKeys)
{
    Console &c = console();
    c.core.CurrentFunction = 5;
    EXPECT_EQ(press('2'), '2');
    EXPECT_EQ(messages, QStringList{text("MStr_PreSelectStudentNo")});
    // Key 2 takes type and channel from CascadeChannels[2], so seat 8 gets type 2 on channel 11,
    // and the committed type follows.
    c.panel.CascadeChannels[2] = {2, 11};
    c.panel.CascadeChannels[3] = {3, 12};
    enterSeat(K::Shift, "8");
    press('2');
    EXPECT_EQ(c.seats.SeatInfo[8].MusicType, 2);
    EXPECT_EQ(c.seats.SeatInfo[8].MusicChannel, 11);
    EXPECT_EQ(c.seats.SeatMusicType[8].Committed, 2);
    press('2');
    EXPECT_EQ(c.seats.SeatInfo[8].MusicType, 0) << "a second press clears the choice";
    c.options.OptDispControlPc = false;
    press('2');
    // With OptDispControlPc off, key 2 reads CascadeChannels[3] instead and gives channel 12.
    EXPECT_EQ(c.seats.SeatInfo[8].MusicChannel, 12) << "without the control PC the keys move up one";
    c.options.OptDispControlPc = true;
    messages.clear();
    press('9');
    // Key 9 has no entry set up here and brings no message.
    EXPECT_TRUE(messages.isEmpty());
}

// The single-answer exam takes the pressed letter as seat 3's answer, uppercased: 0xC0FFC0 is the
// colour for a match with StdAnswers of the question out, 0x8080FF for a miss.
TEST_F(Keys, SimulatedExamAnswers)
{
    Console &c = console();
    c.core.CurrentFunction = 6;
    c.exam.ExamRunState = 1;
    c.exam.ExamType = 1;
    c.exam.ExamIssueQuestion = 2;
    c.exam.StdAnswers[2] = QStringLiteral("C");
    EXPECT_EQ(press('c'), 'C');
    EXPECT_EQ(messages, QStringList{text("MStr_PreSelectStudentNo")});
    enterSeat(K::Shift, "3");
    press('c');
    EXPECT_EQ(control(E::ExamAnswerText, 3).Caption, QStringLiteral("C"));
    EXPECT_EQ(control(E::ExamAnswerText, 3).BackColor, 0xC0FFC0);
    press('b');
    EXPECT_EQ(control(E::ExamAnswerText, 3).BackColor, 0x8080FF);

    // Multiple choice: collected without repeats, at most five, "S" submits.
    c.exam.ExamType = 2;
    // In the multiple-choice exam the keys are collected first: a repeated letter is skipped, so
    // d, a, d gives "DA".
    c.options.OptMaxAnswer = true;
    auto &groups = c.exam.AnswerGroups;
    groups[1].Answer = QStringLiteral("A");
    groups[2].Answer = QStringLiteral("D");
    for (size_t row = 3; row < groups.size(); ++row)
        groups[row].Answer.clear();
    enterSeat(K::Shift, "5");
    for (char key : {'d', 'a', 'd'})
        press(key);
    EXPECT_EQ(keys().SimExamAnswerKeys, QStringLiteral("DA"));
    press('s');
    // On submit the caption shows 2 for the two keys D and A, and the tooltip lists them as " A ,
    // D ", which matches groups 1 and 2, hence the right colour.
    EXPECT_EQ(control(E::ExamAnswerText, 5).Caption, QStringLiteral("2"));
    EXPECT_EQ(control(E::ExamAnswerText, 5).ToolTip, QStringLiteral(" A , D "));
    EXPECT_EQ(control(E::ExamAnswerText, 5).BackColor, 0xC0FFC0);
    for (char key : {'a', 'b', 'c', 'd', 'e', 'f'})
        press(key);
    // The keys start empty again after a submit, and collecting stops at five letters, so the f is
    // dropped.
    EXPECT_EQ(keys().SimExamAnswerKeys, QStringLiteral("ABCDE")) << "a sixth key is ignored";
    press('s');
    EXPECT_EQ(control(E::ExamAnswerText, 5).BackColor, 0x8080FF);
    press('s');
    // Submitting with no keys collected clears the seat: caption "0", no tooltip and a white
    // background.
    EXPECT_EQ(control(E::ExamAnswerText, 5).Caption, QStringLiteral("0"));
    EXPECT_TRUE(control(E::ExamAnswerText, 5).ToolTip.isEmpty());
    EXPECT_EQ(control(E::ExamAnswerText, 5).BackColor, 0xFFFFFF);
}

// The phone needs a seat first as well; after Shift 2, plain digit keys collect the number to
// dial.
TEST_F(Keys, SimulatedTelephoneKeys)
{
    Console &c = console();
    c.core.CurrentFunction = 8;
    down(K::Insert);
    EXPECT_EQ(messages, QStringList{text("MStr_PreSelectStudentNo")});
    enterSeat(K::Shift, "2");
    EXPECT_EQ(c.runtime.SimPhoneSeat, 2);
    for (int digit : {'1', '4', '9'})
        down(digit);
    // Only two digits are kept, so the 9 is lost and "14" is dialled.
    EXPECT_EQ(keys().SimPhoneDigits, QStringLiteral("14")) << "two digits at most";
    down(K::Insert);
    // Seat 2 calls student 14's seat into a call group.
    const int partner = FindSeatOfStudent(c, 14);
    ASSERT_GT(partner, 0);
    EXPECT_EQ(c.seats.SeatInfo[2].GroupNo, 1);
    EXPECT_EQ(c.seats.SeatInfo[size_t(partner)].GroupNo, 1);
    EXPECT_TRUE(keys().SimPhoneDigits.isEmpty());
    down(K::Delete);
    EXPECT_EQ(c.seats.SeatInfo[2].GroupNo, 0);
    EXPECT_EQ(c.seats.SeatInfo[size_t(partner)].GroupNo, 0) << "a call of two ends for both";
}

TEST_F(Keys, EnterEscAndSpace)
{
    Console &c = console();
    // mark(5) gives seat 5 the pending mark; Enter commits it, which disables Undo and clears the
    // tag.
    mark(5);
    c.mainwin.UndoButtonEnabled = c.mainwin.EnterButtonEnabled = true;
    press(K::Enter);
    EXPECT_FALSE(c.mainwin.UndoButtonEnabled) << "Enter committed";
    EXPECT_EQ(tag(5), QString());

    // Painted in the select colour with Undo enabled; Esc reverts it to Normal.
    c.seats.controls.edit(E::BackColorShap, 6).BackColor = c.colors.SelectColor;
    c.mainwin.UndoButtonEnabled = true;
    press(K::Escape);
    EXPECT_EQ(fill(6), Normal) << "Esc undid the selection";

    // The exam collects on Space and Enter while a question is out; Enter
    // also commits marked seats.
    c.core.CurrentFunction = 6;
    c.exam.ExamRunState = 1;
    c.panel.ItemButtonOn[6][3] = false;
    mark(9);
    // The key goes down and is then pressed, as one real keystroke delivers it; with a question
    // out, the Enter collects it and also commits seat 9's mark.
    down(K::Enter);
    press(K::Enter);
    // Item 3 pressed: the question out is collected.
    EXPECT_EQ(c.exam.ExamRunState, 2);
    EXPECT_EQ(c.exam.ExamQuestionsCollected, 1);
    EXPECT_TRUE(tag(9).isEmpty());
    c.exam.ExamRunState = 1;
    c.exam.ExamQuestionsCollected = 0;
    // Space collects in the same way.
    down(K::Space);
    EXPECT_EQ(c.exam.ExamQuestionsCollected, 1);

    // Busy: key downs do nothing.
    c.exam.ExamRunState = 1;
    c.exam.ExamQuestionsCollected = 0;
    // The busy pointer makes the key down a no-op, so the count stays at 0.
    c.mainwinState.MainBusyPointer = true;
    down(K::Space);
    EXPECT_EQ(c.exam.ExamQuestionsCollected, 0) << "no question collected while busy";
}

TEST_F(Keys, EscOnTheFloatingConsole)
{
    MainWinFixture eighty(80);
    Console &c = eighty.console();
    int esc = K::Escape;
    // HandBoxTag "*" means the floating console is shown, which is what F2 sets.
    c.mainwinState.HandBoxTag = QStringLiteral("*");
    // Esc with no seat marked hides the console by clearing the tag.
    Form_KeyPress(c, esc);
    EXPECT_TRUE(c.mainwinState.HandBoxTag.isEmpty()) << "nothing marked: the console hides";
    eighty.mark(4);
    Form_KeyPress(c, esc);
    // Once the console is hidden, Esc leaves seat 4's mark alone.
    EXPECT_EQ(eighty.tag(4), QStringLiteral("*")) << "hidden: Esc does nothing";
    c.mainwinState.HandBoxTag = QStringLiteral("*");
    c.mainwin.UndoButtonEnabled = true;
    // Shown again, with a marked seat and Undo enabled: Esc undoes the mark and the console stays
    // shown.
    Form_KeyPress(c, esc);
    EXPECT_EQ(c.mainwinState.HandBoxTag, QStringLiteral("*"));
    EXPECT_EQ(eighty.fill(4), Normal) << "marked seats: Undo";
}

TEST_F(Keys, FunctionKeys)
{
    Console &c = console();
    // F2 and F3 belong to the floating console: nothing with 64 seats.
    keyFunction(2);
    keyFunction(3);
    keyFunction(4);
    keyFunction(10);

    // F5 in the exam opens the live statistics window; without the option
    // it leaves the window as it is.
    c.core.CurrentFunction = 6;
    // F5 in the exam opens the live statistics window; with OptExamOneSta off, a second F5 leaves
    // it open.
    keyFunction(5);
    ASSERT_TRUE(c.results.OneStatisticsOpen);
    ASSERT_NE(c.results.OneStatisticsWindow, nullptr);
    EXPECT_TRUE(c.results.OneStatisticsWindow->isVisible());
    c.options.OptExamOneSta = false;
    keyFunction(5);
    EXPECT_TRUE(c.results.OneStatisticsOpen);
    // Unloaded here, so the window does not outlive the test.
    UnloadOneStatisticsForm(c);

    // F8 turns the calling icons dark and switches the seat labels.
    c.seatmap.CallWhiteFlag = true;
    // F8 turns CallWhiteFlag off, from true to false.
    keyFunction(8);
    EXPECT_FALSE(c.seatmap.CallWhiteFlag);

    // F9: from no function into the system settings, stopping the cycle.
    c.core.CurrentFunction = 0;
    c.modes.NullButtonOn[1] = true;
    c.mainwinState.selectors.SettingsLoginRemembered = true;
    // F9 from no function stops monitoring button 1 and enters the system settings with their item
    // frame shown; the remembered settings login is set first.
    keyFunction(9);
    EXPECT_FALSE(c.modes.NullButtonOn[1]) << "the monitoring cycle stopped";
    EXPECT_EQ(c.core.CurrentFunction, SystemSettingsFunction);
    EXPECT_TRUE(ItemFrameVisible(c, ConsoleWindow::Main, SystemSettingsFunction));
    c.panel.window(PanelWindow::Main).VideoSpyButton.Visible = true;
    // Slot 0 and a visible monitoring button 1 are set by hand, so the second F9 can be seen to
    // lay the buttons out again.
    c.panel.FunctionButton[1].Slot = 0;
    // Monitoring button 1 shown, which the options do not offer.
    c.panel.ItemFamilies[0].Buttons[1].Visible = true;
    keyFunction(9);
    EXPECT_EQ(c.core.CurrentFunction, 0);
    EXPECT_FALSE(ItemFrameVisible(c, ConsoleWindow::Main, SystemSettingsFunction));
    // The function and monitoring buttons are laid out again.
    EXPECT_EQ(c.panel.FunctionButton[1].Slot, 1);
    EXPECT_FALSE(c.panel.ItemFamilies[0].Buttons[1].Visible);
    EXPECT_FALSE(c.panel.window(PanelWindow::Main).VideoSpyButton.Visible) << "no function: no image-monitoring button";
    c.core.CurrentFunction = SystemSettingsFunction;
    c.core.CurrentFunctionItem = 4;
    // With a settings item still active, F9 will not leave the settings and asks for
    // MStr_PleaseCancelAllFunction.
    keyFunction(9);
    EXPECT_EQ(messages.last(), text("MStr_PleaseCancelAllFunction"));

    // Function keys act only without modifiers.
    c.core.CurrentFunction = 0;
    keyFunction(9, K::Ctrl);
}

// With 80 seats F2 shows the floating console. F3 moves it to the next layout, from 4 to 1, only
// while the console is shown; it also returns the console to its home place and its first tab.
TEST_F(Keys, FunctionKeysOfTheFloatingConsole)
{
    MainWinFixture eighty(80);
    Console &c = eighty.console();
    const auto key = [&c](int n) {
        int code = K::F1 + n - 1, shift = 0;
        Form_KeyDown(c, code, shift);
    };
    key(2);
    EXPECT_EQ(c.mainwinState.HandBoxTag, QStringLiteral("*")) << "F2 shows the floating console";
    c.mainwinState.HandBoxTag.clear();
    key(3);
    EXPECT_EQ(c.runtime.ConsoleLayout, 4) << "the console is not shown";
    EXPECT_EQ(c.runtime.ConsoleLayout, 4);
    c.mainwinState.HandBoxTag = QStringLiteral("*");
    c.mainwinState.SSTab2.SelectedTab = 2;
    key(3);
    EXPECT_EQ(c.runtime.ConsoleLayout, 1) << "the next layout";
    EXPECT_EQ(QPoint(c.mainwinState.HandBoxLeft, c.mainwinState.HandBoxTop), QPoint(4635, 1600)) << "at its home place";
    EXPECT_EQ(c.mainwinState.SSTab2.SelectedTab, 1) << "on its first page";
    c.core.CurrentFunction = SystemSettingsFunction;
    // In the system settings F2 toggles the console window itself, first hiding it and then
    // showing it again.
    key(2);
    EXPECT_TRUE(c.mainwinState.HandBoxTag.isEmpty()) << "in the settings F2 toggles the window itself";
    key(2);
    EXPECT_EQ(c.mainwinState.HandBoxTag, QStringLiteral("*"));
    c.core.CurrentFunctionItem = 3;
    c.mainwinState.HandBoxTag.clear();
    // With settings item 3 active, F9 is refused, yet the hidden console comes up.
    key(9);
    EXPECT_EQ(c.mainwinState.HandBoxTag, QStringLiteral("*")) << "refused, and the console is shown";
}

TEST_F(Keys, HelpKeyShowsTheTextOrOpensTheHelpFile)
{
    Console &c = console();
    QString window;
    // closeNextModal records the name of the next modal window and closes it, so F1's help text
    // window does not block the test.
    closeNextModal(&window);
    keyFunction(1);
    EXPECT_EQ(window, QStringLiteral("HelpMessageForm"));
    EXPECT_EQ(c.runtime.dialogs.HelpKeyCode, 112);
    EXPECT_FALSE(c.runtime.dialogs.HelpText.isEmpty());

    // A language from a file with a help file of its own: the file opens.
    auto launcher = std::make_shared<RecordingLauncher>();
    // The recording launcher takes the place of the real one and records each command it is given
    // instead of running it.
    c.runtime.launcher = launcher;
    c.core.LanguageFolder = t.folder() + QStringLiteral("/Language");
    QDir().mkpath(c.core.LanguageFolder);
    const QString help = c.core.LanguageFolder + QStringLiteral("/German2.Lng");
    QFile file(help);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("Hilfe\r\n");
    file.close();
    // With OptTextLang set to 4 and German2.Lng in the language folder, F1 hands that file to
    // xdg-open instead of showing the help text.
    c.options.OptTextLang = 4;
    keyFunction(1);
    EXPECT_EQ(launcher->started, QStringList{QStringLiteral("xdg-open ") + help});
}

TEST_F(Keys, HistoryAndManualSendWindows)
{
    Console &c = console();
    c.options.OptHistory = true;
    LoadHistoryWindow(c);
    // Tag "?" marks the window loaded at start-up, and F7 leaves that copy hidden; with the tag
    // cleared, F7 toggles the window.
    c.hostlink.HistoryWindowTag = QStringLiteral("?");
    keyFunction(7);
    EXPECT_FALSE(c.hostlink.HistoryForm->isVisible()) << "the start-up copy does not answer F7";
    c.hostlink.HistoryWindowTag.clear();
    keyFunction(7);
    EXPECT_TRUE(c.hostlink.HistoryForm->isVisible());
    keyFunction(7);
    EXPECT_FALSE(c.hostlink.HistoryForm->isVisible());
    UnloadHistoryWindow(c);

    c.options.OptHandleSend = true;
    QString window;
    // With OptHandleSend on, F6 opens HandleSendForm as a modal window, which closeNextModal then
    // closes.
    closeNextModal(&window);
    keyFunction(6);
    EXPECT_EQ(window, QStringLiteral("HandleSendForm"));
}

TEST_F(Keys, CtrlATogglesTheBroadcastLock)
{
    Console &c = console();
    // Ctrl held and A pressed toggles ScreenBroadcastLock on and sends the lock notice.
    down(CtrlKey, K::Ctrl);
    down('A', K::Ctrl);
    up('A', K::Ctrl);
    EXPECT_TRUE(c.core.ScreenBroadcastLock);
    EXPECT_EQ(messages.last(), text("MStr_LockScreenBroadcast"));
    up(CtrlKey, 0);
    // Keypad 1 stands for A as well; in the middle of a seat entry it ends it.
    down(CtrlKey, K::Ctrl);
    down('3', K::Ctrl);
    // 97 is keypad 1, which counts as A with Ctrl: it ends the seat entry started by the 3,
    // leaving the entry mode at 0, and toggles the lock off.
    down(97, K::Ctrl);
    up(97, K::Ctrl);
    EXPECT_FALSE(c.core.ScreenBroadcastLock);
    EXPECT_EQ(messages.last(), text("MStr_ReleaseScreenBroadcast"));
    EXPECT_EQ(keys().KeyEntryMode, 0);
    // Without Ctrl nothing happens.
    down('A');
    up('A');
    EXPECT_FALSE(c.core.ScreenBroadcastLock);
}

TEST_F(Keys, HelpKeywords)
{
    Console &c = console();
    // The table is emptied except for one keyword, "Key", with the short form "K".
    c.texts.HelpKeywordTable.fill(HelpKeyword{});
    c.texts.HelpKeywordTable[0] = HelpKeyword{QStringLiteral("Key"), QStringLiteral("K"), false};
    c.texts.KeyHelpText = QStringLiteral("  * Key press simulation");
    for (const char *typed : {"Key?", "kEy?", "k?"}) {
        // Each match shows a modal window, so one is closed before each call.
        closeNextModal();
        // The match ignores case and takes the short form, but it needs the trailing "?".
        EXPECT_TRUE(ShowHelpKeyword(c, QLatin1String(typed))) << typed;
    }
    EXPECT_EQ(c.runtime.dialogs.HelpText, c.texts.KeyHelpText);
    // A leading space or a missing "?" is not a match, and ShowHelpKeyword returns false.
    EXPECT_FALSE(ShowHelpKeyword(c, QStringLiteral(" Key?")));
    EXPECT_FALSE(ShowHelpKeyword(c, QStringLiteral("Key")));
}

// K::keyCode, K::modifierMask and K::characterCode turn each Qt key event into the console's code,
// mask and character. In the masks Shift counts 1, Ctrl 2 and Alt 4, so Ctrl with Alt gives 6.
TEST(KeyCodes, QtKeysBecomeTheConsolesCodes)
{
    struct Case {
        QEvent::Type type;
        int key;
        Qt::KeyboardModifiers held;
        QString text;
        int code;
        int shift;
        int character;
        quint32 scanCode = 0; // the X key code, 0 where the platform gives none
    };
    const Case cases[] = {
        {QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier, {}, 112, 0, 0},
        {QEvent::KeyPress, Qt::Key_F10, Qt::NoModifier, {}, 121, 0, 0},
        // Shift and a digit key as X delivers them: the shifted symbol, and
        // the key's code of the digit row ("1" is 10, "0" is 19).
        {QEvent::KeyPress, Qt::Key_Percent, Qt::ShiftModifier, QStringLiteral("%"), 53, 1, '%', 14},
        {QEvent::KeyPress, Qt::Key_Exclam, Qt::ShiftModifier, QStringLiteral("!"), 49, 1, '!', 10},
        {QEvent::KeyPress, Qt::Key_ParenRight, Qt::ShiftModifier, QStringLiteral(")"), 48, 1, ')', 19},
        {QEvent::KeyRelease, Qt::Key_Percent, Qt::ShiftModifier, QStringLiteral("%"), 53, 1, 0, 14},
        // A layout whose digit row types other symbols: the key's place counts.
        {QEvent::KeyPress, Qt::Key_QuoteDbl, Qt::ShiftModifier, QStringLiteral("\""), 50, 1, '"', 11},
        // Without a native code, the US symbols over the digits.
        {QEvent::KeyPress, Qt::Key_Percent, Qt::ShiftModifier, QStringLiteral("%"), 53, 1, '%'},
        {QEvent::KeyPress, Qt::Key_5, Qt::ShiftModifier, QStringLiteral("%"), 53, 1, '%'},
        {QEvent::KeyPress, Qt::Key_Q, Qt::NoModifier, QStringLiteral("q"), 81, 0, 'q', 24},
        {QEvent::KeyPress, Qt::Key_1, Qt::KeypadModifier, QStringLiteral("1"), 97, 0, '1', 87},
        {QEvent::KeyPress, Qt::Key_End, Qt::KeypadModifier, {}, 35, 0, 0, 87},
        {QEvent::KeyPress, Qt::Key_Insert, Qt::NoModifier, {}, 45, 0, 0},
        {QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier, {}, 46, 0, 0},
        {QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), 13, 0, 13},
        {QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, {}, 27, 0, 27},
        {QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), 32, 0, 32},
        {QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier, QStringLiteral("\x01"), 65, 2, 1},
        // A modifier key counts while down, not once up, whatever the
        // platform puts in the event.
        {QEvent::KeyPress, Qt::Key_Shift, Qt::NoModifier, {}, 16, 1, 0},
        {QEvent::KeyRelease, Qt::Key_Shift, Qt::ShiftModifier, {}, 16, 0, 0},
        {QEvent::KeyPress, Qt::Key_Control, Qt::ControlModifier | Qt::ShiftModifier, {}, 17, 3, 0},
        {QEvent::KeyRelease, Qt::Key_A, Qt::ControlModifier | Qt::AltModifier, {}, 65, 6, 0},
    };
    for (const Case &c : cases) {
        // Built with the case's native scan code, and with 0 as the native virtual key and native
        // modifiers.
        const QKeyEvent event(c.type, c.key, c.held, c.scanCode, 0, 0, c.text);
        // Shifted digit keys take the digit row's place from the scan code, so scan 14 gives 53,
        // the code of '5'. Without a scan code the US symbols decide: '%' is still 53.
        EXPECT_EQ(K::keyCode(event), c.code) << c.key;
        EXPECT_EQ(K::modifierMask(event), c.shift) << c.key;
        // Only presses carry a character; keypad End, with the same scan code 87 as keypad 1,
        // gives 35, so the Qt key and not the scan code picks the code.
        if (c.type == QEvent::KeyPress) {
            EXPECT_EQ(K::characterCode(event), c.character) << c.key;
        }
    }
}
