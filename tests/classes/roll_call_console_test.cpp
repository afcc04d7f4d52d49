// The roll-call, switch, teacher and seat windows on the console as the
// program starts it, its host port on the fake host unit, driven with the
// teacher's mouse and keys: what the boxes receive and what the files hold.
#include "classes/attendance_tabs.h"
#include "classes/classes.h"
#include "classes/group_seat_forms.h"
#include "classes/roll_call.h"
#include "classes/roll_call_forms.h"
#include "classes/switch_forms.h"
#include "classes/teacher_form.h"
#include "core/advance_options.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/runtime_state.h"
#include "mainwin/main_form.h"
#include "panel/console_panel_view.h"
#include "records/roll_call_window.h"
#include "seatmap/seat_map_widget.h"
#include "support/desk_lab_start.h"
#include "support/fake_host_console.h"
#include "support/modal_windows.h"
#include "support/panel_input.h"
#include "support/run_events.h"

#include "classes/class_state.h"
#include "core/main_windows_state.h"
#include "core/seat_tables_state.h"
#include "mainwin/mouse_events.h"
#include "panel/panel_state.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <gmock/gmock.h>

using ::testing::ElementsAre;

namespace {

// Sends only a key press, with no modifiers and no release, straight to the widget. The text
// carries the typed character.
void key(QWidget *widget, int code, const QString &text = {})
{
    QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &press);
}

// Focuses the widget, then sends each character as Key_unknown with its text. Input filters
// therefore judge the character rather than a key code.
void type(QWidget *widget, const QString &text)
{
    widget->setFocus();
    for (const QChar ch : text)
        key(widget, Qt::Key_unknown, QString(ch));
}

// Every test starts with the lab written and the console running. Nothing is shared between tests
// beyond what SetUp builds in this fixture.
class RollCallConsole : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The fake host unit must be ready before the lab is started; otherwise no frames could be
        // collected.
        ASSERT_TRUE(lab.host.isReady());
        lab.writeLab(4, 2, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
        ASSERT_EQ(lab.start(), StartupResult::Running);
        lab.framesWithin(300);
    }
    Console &c() { return lab.console(); }
    MainForm &main() { return *c().mainwin.MainWindow; }
    // The raw frames the boxes received since the last look.
    QList<QByteArray> raw(int waitMs = 300)
    {
        QList<QByteArray> out;
        runEventsUntil([] { return false; }, waitMs);
        lab.host.collect();
        for (const auto &f : lab.host.frames())
            out.append(f.bytes);
        lab.host.clearFrames();
        return out;
    }
    FakeHostConsole lab;
};

} // namespace

TEST_F(RollCallConsole, TheRollCallItemOpensTheWindowThatClearsAndCalls)
{
    // Function button 0, 1 enters function 1; the item buttons used below belong to it.
    ASSERT_TRUE(pressPanelButton(*main().ConsolePanel(), c(), PanelWindow::Main, PanelFrameKind::Function, 0, 1));
    ASSERT_EQ(c().core.CurrentFunction, 1);
    // Drops the frames sent while entering the function, so the checks below see only the roll
    // call's traffic.
    raw();
    // An earlier roll call left seat 3 absent and its results unsaved.
    c().classes.Presence[3].State = Absent;
    c().classes.RollCallUnsaved = true;
    c().classes.RollCallTaken = true;
    c().classes.RollCallKind = SpotCheck;

    QStringList before, after;
    // The first lambda opens the modal window; the second runs while it is shown. workInModal
    // returns whether the window appeared.
    const bool opened = workInModal<CallingEnterForm>(
        [&] { EXPECT_TRUE(pressPanelButton(*main().ConsolePanel(), c(), PanelWindow::Main, PanelFrameKind::Item, 1, 1)); },
        [&](CallingEnterForm &form) {
            EXPECT_EQ(form.SSTab()->CountBox(2)->text(), QStringLiteral("1")) << "one absent";
            EXPECT_TRUE(form.ItemOption(3)->isChecked()) << "a spot check is proposed";
            mouseClick(form.ClearButton());
            EXPECT_FALSE(form.ClearButton()->isEnabled());
            EXPECT_FALSE(form.ItemOption(3)->isEnabled());
            EXPECT_TRUE(form.ItemOption(1)->isChecked()) << "a new roll call is proposed";
            EXPECT_EQ(form.SSTab()->CountBox(2)->text(), QStringLiteral("0"));
            // Set starts the roll call with the option left checked after the clear.
            mouseClick(form.SetButton());
        });
    ASSERT_TRUE(opened);
    // The clear asks for confirmation through the application's message hook before it resets the
    // presence data.
    EXPECT_EQ(lab.app.messages, QStringList{QStringLiteral("Do you want to clear the data of roll call?")});
    EXPECT_EQ(c().classes.Presence[3].State, NotTaken);
    EXPECT_TRUE(c().classes.RollCallRunning);
    EXPECT_TRUE(c().classes.RollCallTaken);
    // The roll call runs: the boxes' call keys are enabled last.
    const QList<QByteArray> calling = raw();
    ASSERT_FALSE(calling.isEmpty());
    EXPECT_EQ(calling.last(), QByteArray("D0000\r"));

    // Seat 4 answers; leaving for teaching ends the roll call with its report.
    lab.host.send(FakeHostUnit::replyFrame(4, "F"));
    ASSERT_TRUE(runEventsUntil([&] { return c().classes.Presence[4].BoxAnswer == BoxAnswered; }));
    QString present;
    // Function 0, 2 leaves the roll call for teaching and shows the exit report. Its present count
    // is read before Escape closes it.
    const bool reported = workInModal<CallingExitForm>([&] { ASSERT_TRUE(pressPanelButton(*main().ConsolePanel(), c(), PanelWindow::Main, PanelFrameKind::Function, 0, 2)); },
                                                       [&](CallingExitForm &form) {
                                                           present = form.SSTab()->CountBox(3)->text();
                                                           key(form.TempText(), Qt::Key_Escape);
                                                       });
    ASSERT_TRUE(reported);
    EXPECT_EQ(present, QStringLiteral("1"));
    EXPECT_EQ(c().classes.Presence[4].State, Present);
    // Seat 5 never answered, so ending the roll call marks it absent.
    EXPECT_EQ(c().classes.Presence[5].State, Absent);
    EXPECT_EQ(c().core.CurrentFunction, 2);
    EXPECT_TRUE(raw().contains(QByteArray("d0000\r"))) << "the call keys are off again";
}

TEST(RollCallCounts, BeforeTheFirstRollCallTheSeatedStudentsArePresentNotTheEmptySeats)
{
    FakeHostConsole lab;
    ASSERT_TRUE(lab.host.isReady());
    // The option callback sets OptIgnorePassword on the lab's advance options before start-up.
    lab.writeLab(4, 2, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, [](AdvanceOptions &o) { o.OptIgnorePassword = true; });
    // Five students at the first five of twelve desks in use.
    ASSERT_NO_FATAL_FAILURE(StartLabAtDesks(
        lab, 12, [](int seat) { return SeatLocateRow{QStringLiteral("1"), QString::number(seat)}; }, 5));
    Console &c = lab.console();
    MainForm &main = *c.mainwin.MainWindow;
    ASSERT_TRUE(pressPanelButton(*main.ConsolePanel(), c, PanelWindow::Main, PanelFrameKind::Function, 0, 1));
    QStringList counts;
    ASSERT_TRUE(workInModal<CallingEnterForm>(
        [&] { EXPECT_TRUE(pressPanelButton(*main.ConsolePanel(), c, PanelWindow::Main, PanelFrameKind::Item, 1, 1)); },
        [&](CallingEnterForm &form) {
            // Count boxes 0, 1 and 2 are read in order, matching the three values checked below.
            for (int box = 0; box < 3; ++box)
                counts << form.SSTab()->CountBox(box)->text();
            key(form.TempText(), Qt::Key_Escape);
        }));
    // Total students, present persons, absentees: the seven empty seats are nobody.
    EXPECT_THAT(counts, ElementsAre("5", "5", "0"));
}

TEST_F(RollCallConsole, TheHelpSwitchClearsAndSwitchesTheCallKeys)
{
    // The help window opens with help requests on.
    ASSERT_TRUE(workInModal<BoxHelpForm>([&] { ShowBoxHelpForm(c()); },
                                         [&](BoxHelpForm &form) {
                                             EXPECT_TRUE(form.help().on->isChecked());
                                             mouseClick(form.help().clear);
                                             EXPECT_TRUE(form.isVisible()) << "the clear leaves the window open";
                                             form.help().off->click();
                                             key(form.TempText(), Qt::Key_Return);
                                         }));
    // The clear sends its frame while the window stays open; Return with Off selected then sends
    // the second. Both are checked in that order.
    EXPECT_THAT(raw(), ElementsAre(QByteArray("q0000\r"), QByteArray("d0000\r")));
    EXPECT_FALSE(c().classes.BoxHelpMode);

    // Esc closes without applying.
    ASSERT_TRUE(workInModal<BoxHelpForm>([&] { ShowBoxHelpForm(c()); },
                                         [&](BoxHelpForm &form) {
                                             form.help().on->click();
                                             key(form.TempText(), Qt::Key_Escape);
                                         }));
    EXPECT_FALSE(c().classes.BoxHelpMode);
    // Escape applied nothing, so help mode stays off and no frame was sent.
    EXPECT_TRUE(raw().isEmpty());
}

TEST_F(RollCallConsole, PagingClearsTheLampsOfTheSeatsStillMissing)
{
    // Start with help and paging off. Seats 3 and 5 are not present and seat 6 is present.
    SetBoxHelpMode(c(), false);
    c().classes.CallButtonOn = false;
    c().classes.Presence[3].State = Absent;
    c().classes.Presence[5].State = LeftEarly;
    c().classes.Presence[6].State = Present;
    raw();
    const auto pagingOn = [&](int tab) {
        return workInModal<HelpCallForm>([&] { ShowHelpCallForm(c()); },
                                         [&](HelpCallForm &form) {
                                             form.SSTab()->setCurrentIndex(tab);
                                             form.paging().on->click();
                                             mouseClick(form.paging().ok);
                                         });
    };
    // Before a roll call was taken nothing goes to the boxes but the help
    // requests switched on with the paging.
    ASSERT_TRUE(pagingOn(1));
    EXPECT_THAT(raw(), ElementsAre(QByteArray("D0000\r")));
    EXPECT_TRUE(c().classes.CallButtonOn);
    EXPECT_EQ(c().classes.HelpCallLastTab, 1);
    for (const PanelWindow window : BothWindows)
        EXPECT_EQ(c().panel.window(window).CallButton.Tag, QStringLiteral("1")) << "both Call buttons marked";

    c().classes.RollCallTaken = true;
    // With a roll call taken, paging sends one frame for each of the two seats not present, 3 and
    // 5; present seat 6 gets none.
    ASSERT_TRUE(pagingOn(1));
    EXPECT_THAT(raw(), ElementsAre(QByteArray("q0300\r"), QByteArray("q0500\r")));

    // Enter on the roll-call tab applies the help switch of the first tab.
    ASSERT_TRUE(workInModal<HelpCallForm>([&] { ShowHelpCallForm(c()); },
                                          [&](HelpCallForm &form) {
                                              EXPECT_EQ(form.SSTab()->currentIndex(), 1) << "the tab shown last";
                                              form.help().off->click();
                                              form.paging().off->click();
                                              key(form.TempText(), Qt::Key_Return);
                                          }));
    EXPECT_THAT(raw(), ElementsAre(QByteArray("d0000\r")));
    EXPECT_FALSE(c().classes.CallButtonOn) << "help off ends the paging";
    EXPECT_EQ(c().panel.window(PanelWindow::Main).CallButton.Tag, QStringLiteral("1")) << "but leaves the buttons";

    // Esc in the paging window applies its switch.
    ASSERT_TRUE(workInModal<PublicCallForm>([&] { PublicCallForm(c()).exec(); },
                                            [&](PublicCallForm &form) {
                                                form.paging().on->click();
                                                key(form.TempText(), Qt::Key_Escape);
                                            }));
    EXPECT_TRUE(c().classes.CallButtonOn);
    EXPECT_FALSE(c().classes.BoxHelpMode) << "the paging window leaves help requests off";
    // The roll call is still marked taken, so the same two missing seats get frames again.
    EXPECT_THAT(raw(), ElementsAre(QByteArray("q0300\r"), QByteArray("q0500\r")));
}

TEST_F(RollCallConsole, ARightClickInGroupExerciseMovesTheSeatToAnotherTeam)
{
    // Teams of the teacher's own block plans: the entry asks for no plan.
    c().options.OptSelfDefBlock = true;
    ASSERT_TRUE(pressPanelButton(*main().ConsolePanel(), c(), PanelWindow::Main, PanelFrameKind::Function, 0, 3));
    ASSERT_EQ(c().core.CurrentFunction, 3);
    // Right clicks on the map reach the team change only in function 3 with this flag and item 1
    // set.
    c().runtime.GroupSeatClickOn = true;
    c().core.CurrentFunctionItem = 1;
    c().classes.ExerciseTeamsMade = 3;
    // The seats hold the students of their numbers, as a loaded class binds them.
    for (int seat = 1; seat <= 12; ++seat)
        c().seats.SeatInfo[seat].SeatText = qint16(seat);
    // Seats 1, 2 and 4 form team 2, and seats 9 and 10 form team 3, all present. Seat 4 is the one
    // moved.
    const std::pair<int, int> teams[] = {{1, 2}, {2, 2}, {9, 3}, {10, 3}, {4, 2}};
    for (const auto &[seat, team] : teams) {
        c().seats.SeatInfo[seat].TeamNo = qint16(team);
        c().classes.Presence[seat].State = Present;
    }
    raw();
    SeatMapWidget *map = main().SeatMap();
    // Both the press and the release must land on seat 4; the point used is the centre of its
    // rectangle.
    const QPoint seat4 = c().seats.SeatPos[4].center();
    const bool opened = workInModal<GroupModifyForm>(
        [&] {
            mousePress(map, seat4, Qt::RightButton);
            mouseRelease(map, seat4, Qt::RightButton);
        },
        [&](GroupModifyForm &form) {
            EXPECT_EQ(form.NoCombo()->currentText(), QStringLiteral("  2"));
            // Setting the index does not emit activated, which Qt sends only for user choices, so
            // the signal is emitted by hand. Index 2 is team 3.
            form.NoCombo()->setCurrentIndex(2);
            emit form.NoCombo()->activated(2);
            mouseClick(form.SetButton());
        });
    ASSERT_TRUE(opened);
    EXPECT_EQ(c().seats.SeatInfo[4].TeamNo, 3);
    EXPECT_EQ(main().windowTitle(),
              QStringLiteral(u"[座位索引= 4]    [退離組號 No.= 2]    [加入組號 No.= 3]    >>>  硬體要反應"));
    // Out of team 2: its other members hear each other, the seat only
    // itself; into team 3: each member of the new team hears the team.
    EXPECT_THAT(lab.frames(6), ElementsAre("S 01 01 {1,2}", "S 02 02 {1,2}", "S 04 04 {4}", "S 04 04 {4,9,10}",
                                           "S 09 09 {4,9,10}", "S 10 10 {4,9,10}"));
}

TEST_F(RollCallConsole, TheTeacherEditorAddsATeacherAndWritesItsFiles)
{
    ShowTeacherForm(c());
    TeacherForm *form = c().classes.TeacherFormWindow.get();
    ASSERT_TRUE(form);
    // The teacher window is not modal and fills in asynchronously, so the test waits until loading
    // ends before clicking.
    ASSERT_TRUE(runEventsUntil([&] { return !form->loading(); }));
    mouseClick(form->NewButton());
    type(form->NameText(), QStringLiteral("Le?e"));
    // The refused character is dropped from the text and raises exactly one message.
    EXPECT_EQ(form->NameText()->text(), QStringLiteral("Lee")) << "the question mark is refused";
    EXPECT_EQ(lab.app.messages.size(), 1);
    key(form->NameText(), Qt::Key_Return);
    // Return moves focus to the lesson field. The test also accepts an inactive window, where
    // focus cannot be checked.
    EXPECT_TRUE(form->LessonText()->hasFocus() || !form->isActiveWindow());
    type(form->PasswordText(), QStringLiteral("pw"));
    mouseClick(form->UpdateButton());
    // Update writes each teacher as name/password with a CRLF ending.
    EXPECT_EQ(lab.app.readFile(QStringLiteral("Class/Teacher_VOD.txt")), QByteArray("Lee/pw\r\n"));
    EXPECT_EQ(form->TeacherList()->count(), 1);
    mouseClick(form->SetButton());
    // Set closes the window and resets TeacherFormWindow; the test waits for that before reading
    // the file.
    ASSERT_TRUE(runEventsUntil([&] { return !c().classes.TeacherFormWindow; }));
    // TeacherInfo.Par begins with a "*" entry, then the new teacher, each quoted on its own CRLF
    // line. Adding a teacher does not make it the current one.
    EXPECT_TRUE(lab.app.readFile(QStringLiteral("Class/TeacherInfo.Par")).startsWith("\"*\"\r\n\"Lee\"\r\n"));
    EXPECT_EQ(c().core.CurrentTeacher, QString());
}
