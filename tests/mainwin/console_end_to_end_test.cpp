// The console as the program starts it, driven through its main window
// with real mouse events, its host port on the fake host unit: a function
// switch, a drag selection, Enter and the switch off send the box command
// set's frames in order, byte for byte.
#include "classes/exercise_team_form.h"
#include "core/ask_form.h"
#include "core/color_scheme.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/msg_box_form.h"
#include "core/text_variables.h"
#include "hostlink/command_frame.h"
#include "mainwin/main_form.h"
#include "mainwin/main_window.h"
#include "panel/console_panel_view.h"
#include "seatmap/seat_map_widget.h"
#include "support/fake_host_console.h"
#include "support/modal_answerer.h"
#include "support/panel_input.h"
#include "support/run_events.h"

#include "core/main_windows_state.h"
#include "core/seat_tables_state.h"
#include "mainwin/mainwin_state.h"
#include "mouse_events.h"
#include "panel/panel_state.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <string>
#include <vector>

#include <gmock/gmock.h>


using ::testing::ElementsAre;

namespace {

class ConsoleEndToEnd : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(lab.host.isReady());
        lab.writeLab(4, 2, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
        ASSERT_EQ(lab.start(), StartupResult::Running);
        ASSERT_TRUE(HostPortOpen(c()));
        lab.framesWithin(300);
    }
    Console &c() { return lab.console(); }
    MainForm &main() { return *c().mainwin.MainWindow; }
    // A click on a function button of the main window's console panel.
    void clickFunction(int function)
    {
        ASSERT_TRUE(pressPanelButton(*main().ConsolePanel(), c(), PanelWindow::Main, PanelFrameKind::Function, 0,
                                     function));
    }
    // The function button is drawn lit (tag "1", the active button colour).
    bool functionLit(int function)
    {
        return c().panel.window(PanelWindow::Main).FunctionButtonOn[size_t(function)]
               && drawnPanelButton(c(), PanelWindow::Main, PanelFrameKind::Function, 0, function).BackColor
                      == c().colors.ActiveButtonColor;
    }
    QWidget *functionFrame() { return main().ConsolePanel()->frameWidget(PanelFrameKind::Function); }
    QPoint centre(int seat) { return c().seats.SeatPos[size_t(seat)].center(); }
    void dragOverSeats(int from, int to)
    {
        SeatMapWidget *map = main().SeatMap();
        mousePress(map, centre(from));
        mouseMove(map, centre(to), Qt::LeftButton);
        mouseRelease(map, centre(to));
        mouseMove(map, centre(to) + QPoint(1, 1));
        QTimer &area = c().mainwinState.timers[QStringLiteral("SetAreaTimer")];
        runEventsUntil([&] { return !area.isActive(); });
    }

    FakeHostConsole lab;
};

} // namespace

// The frames of quieting the hardware that start every switch: the route
// batch, the boxes busy, every route reset and the teacher hearing the box
// line.
TEST_F(ConsoleEndToEnd, SwitchDragEnterAndSwitchOff)
{
    ASSERT_TRUE(functionFrame() && functionFrame()->isEnabled());
    clickFunction(2);
    EXPECT_EQ(c().core.CurrentFunction, 2);
    main().ConsolePanel()->sync();
    EXPECT_TRUE(functionFrame()->isEnabled()) << "the busy state ended with the switch";
    EXPECT_TRUE(functionLit(2));
    // The quieting, then teaching's entry: its box mode and item mode, the
    // recorders' idle audio path; the boxes free, the recorders' path of
    // teaching, and the batch closed.
    EXPECT_THAT(lab.frames(17), ElementsAre("z 00 00", "l 00 00", "s 00 00", "F 00 00 {}", "T 00 00", "H 81 00",
                                            "L 00 00", "B 81 00", "l 00 00", "P0J00", "P0E00", "L 00 00", "P 01 00",
                                            "D 00 00", "P 01 00", "P0P00", "y 00 00"));

    // A drag from seat 3 to seat 12 marks 3, 4, 11 and 12; teaching commits
    // the rectangle through Enter at once, which routes the talk group.
    dragOverSeats(3, 12);
    for (int seat : {3, 4, 11, 12})
        EXPECT_TRUE(c().seats.PendingTalk[size_t(seat)].Committed) << seat;
    EXPECT_FALSE(c().seats.PendingTalk[10].Committed);
    EXPECT_FALSE(c().mainwin.EnterButtonEnabled);
    EXPECT_THAT(lab.frames(12),
                ElementsAre("z 00 00", "l 00 00", "F 00 00 {}", "L 00 00", "l 00 00", "S 03 03 {2,3,4,11,12}",
                            "S 04 04 {2,3,4,11,12}", "S 11 11 {2,3,4,11,12}", "S 12 12 {2,3,4,11,12}",
                            "S 81 02 {2,3,4,11,12}", "L 00 00", "y 00 00"));

    // The lit button again leaves the function.
    clickFunction(2);
    EXPECT_EQ(c().core.CurrentFunction, 0);
    EXPECT_FALSE(functionLit(2));
    // The quieting, then teaching's exit: the source buttons cleared with
    // every route reset, the recorders quieted ("P" 2), every teaching item
    // switched off with its own routes, the teacher's talk released ("t",
    // "P0B"); the boxes free, the recorders' path of no function, and the
    // batch closed.
    const std::vector<std::string> leaving{
        "z 00 00", "l 00 00", "s 00 00", "F 00 00 {}", "T 00 00", "H 81 00", "L 00 00", "B 81 00",
        "l 00 00", "F 00 00 {}", "T 00 00", "H 81 00", "L 00 00", "P 02 00", "K0B00", "M 00 00",
        "z 00 00", "l 00 00", "F 00 00 {}", "L 00 00", "l 00 00", "t 81 00", "P0B00", "L 00 00",
        "y 00 00", "l 00 00", "z 00 00", "F 00 00 {}", "S 81 02 {}", "L 00 00", "y 00 00", "l 00 00",
        "F 00 00 {}", "T 00 00", "H 81 00", "L 00 00", "l 00 00", "F 00 00 {}", "T 00 00", "H 81 00",
        "L 00 00", "l 00 00", "z 00 00", "F 00 00 {}", "S 81 02 {}", "L 00 00", "y 00 00", "l 00 00",
        "z 00 00", "F 00 00 {}", "S 81 02 {}", "L 00 00", "y 00 00", "l 00 00", "z 00 00", "F 00 00 {}",
        "S 81 02 {}", "L 00 00", "y 00 00", "t 81 00", "P0B00", "D 00 00", "P 02 00", "P0R00", "y 00 00"};
    EXPECT_THAT(lab.frames(leaving.size()), ::testing::ElementsAreArray(leaving));
}

// A function click that arrives while a switch runs (queued here, as the
// floating console's panel or a dialog delivers it) is kept and replayed
// once the switch has ended; a third one meanwhile is dropped.
TEST_F(ConsoleEndToEnd, AClickDuringASwitchIsReplayedAfterIt)
{
    // Group exercise asks for its team plan; the teacher confirms it.
    ModalAnswerer<ExerciseTeamForm> teamPlan([](ExerciseTeamForm &form) { mouseClick(form.SetButton()); });
    QTimer::singleShot(0, [this] {
        FunctionButton_Click(c(), ConsoleWindow::Main, 3);
        FunctionButton_Click(c(), ConsoleWindow::Main, 6);
    });
    clickFunction(2);
    EXPECT_EQ(c().mainwinState.DeferredFunction, 3) << "the first click during the switch is kept";
    EXPECT_EQ(c().core.CurrentFunction, 2);
    ASSERT_TRUE(runEventsUntil([&] { return c().core.CurrentFunction == 3; }));
    EXPECT_EQ(c().mainwinState.DeferredFunction, 0);
    runEventsUntil([] { return false; }, 300);
    EXPECT_EQ(c().core.CurrentFunction, 3) << "the third click was dropped";
    EXPECT_TRUE(functionLit(3));
    EXPECT_FALSE(functionLit(2));
    EXPECT_EQ(teamPlan.shown(), 1);
}

// Keys reach the console through the main window's key preview, whichever
// control has the focus: Ctrl+A locks the screen broadcast and marks the
// caption, and again releases it.
TEST_F(ConsoleEndToEnd, CtrlAOnTheMainWindowTogglesTheBroadcastLock)
{
    QWidget *focus = main().TempText();
    auto send = [focus](QEvent::Type type, int key, Qt::KeyboardModifiers modifiers, const QString &text = {}) {
        QKeyEvent event(type, key, modifiers, text);
        QApplication::sendEvent(focus, &event);
    };
    auto ctrlA = [&] {
        send(QEvent::KeyPress, Qt::Key_Control, Qt::ControlModifier);
        send(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier, QStringLiteral("\x01"));
        send(QEvent::KeyRelease, Qt::Key_A, Qt::ControlModifier, QStringLiteral("\x01"));
        send(QEvent::KeyRelease, Qt::Key_Control, Qt::NoModifier);
    };
    const QString plain = main().windowTitle();
    QString lock = c().texts.value("MStr_LockScreenBroadcast");
    lock.chop(1);
    ctrlA();
    EXPECT_TRUE(c().core.ScreenBroadcastLock);
    EXPECT_EQ(main().windowTitle(), plain + QStringLiteral(" (") + lock + QLatin1Char(')'));
    ASSERT_FALSE(lab.app.messages.isEmpty());
    EXPECT_EQ(lab.app.messages.last(), c().texts.value("MStr_LockScreenBroadcast"));
    ctrlA();
    EXPECT_FALSE(c().core.ScreenBroadcastLock);
    EXPECT_EQ(main().windowTitle(), plain);
    EXPECT_EQ(lab.app.messages.last(), c().texts.value("MStr_ReleaseScreenBroadcast"));
}

// The notice Ctrl+A asks for is the teacher's own question: the next key
// answers it, however soon it follows (Return within half a second closes
// it, the lock taken).
TEST_F(ConsoleEndToEnd, TheNoticeCtrlAAsksForTakesTheNextKey)
{
    InstallMessageBoxWindow(c()); // the console's own box, answered by keys
    QWidget *focus = main().TempText();
    main().activateWindow();
    focus->setFocus(Qt::OtherFocusReason);
    auto send = [](QWidget *to, QEvent::Type type, int key, Qt::KeyboardModifiers modifiers, const QString &text = {}) {
        QKeyEvent event(type, key, modifiers, text);
        QApplication::sendEvent(to, &event);
    };
    bool closedByReturn = false;
    ModalAnswerer<MsgBoxForm> teacher([&](MsgBoxForm &box) {
        lab.app.clock().advance(200);
        QWidget *target = box.focusWidget() ? box.focusWidget() : &box;
        send(target, QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        send(target, QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        closedByReturn = !box.isVisible();
        if (!closedByReturn)
            box.close(); // the key was not taken: the test goes on
    });
    send(focus, QEvent::KeyPress, Qt::Key_Control, Qt::ControlModifier);
    send(focus, QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier, QStringLiteral("\x01"));
    send(focus, QEvent::KeyRelease, Qt::Key_A, Qt::ControlModifier, QStringLiteral("\x01"));
    send(focus, QEvent::KeyRelease, Qt::Key_Control, Qt::NoModifier);
    ASSERT_TRUE(runEventsUntil([&] { return teacher.shown() == 1 && !QApplication::activeModalWidget(); }));
    EXPECT_TRUE(closedByReturn) << "Return, 200 ms after Ctrl+A, answered the notice";
    EXPECT_TRUE(c().core.ScreenBroadcastLock);
}

// A click on the seat map with no move after it (the keyboard next, a touch
// screen, a pointer that jumps): its release ends the press, and the next
// click on a function button and F9 are taken, wherever the release fell.
TEST_F(ConsoleEndToEnd, AClickOnTheSeatsWithNoMoveAfterItLeavesFunctionsAndKeysTaken)
{
    lab.app.login.answerWith([](AskForm &ask) {
        ask.PasswordText()->setText(QStringLiteral("quintel"));
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(ask.PasswordText(), &enter);
    });
    SeatMapWidget *map = main().SeatMap();
    const auto f9 = [&] {
        for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent key(type, Qt::Key_F9, Qt::NoModifier);
            QApplication::sendEvent(main().TempText(), &key);
        }
    };
    struct Case {
        const char *what;
        QPoint press;
        QPoint release;
    };
    const Case cases[] = {
        {"a click on a seat", centre(5), centre(5)},
        {"a drag to another seat", centre(5), centre(12)},
        {"a drag off the seats", centre(5), QPoint(map->width() - 2, map->height() - 2)},
    };
    for (const Case &k : cases) {
        mousePress(map, k.press);
        mouseRelease(map, k.release);
        runEventsUntil([&] { return !c().mainwinState.MainDragPointer; }, 300);
        EXPECT_EQ(MainPointer(c()), 0) << k.what;
        clickFunction(2);
        EXPECT_EQ(c().core.CurrentFunction, 2) << k.what << ": the function click was taken";
        clickFunction(2);
        EXPECT_EQ(c().core.CurrentFunction, 0) << k.what;
        mousePress(map, k.press);
        mouseRelease(map, k.release);
        runEventsUntil([&] { return !c().mainwinState.MainDragPointer; }, 300);
        f9();
        EXPECT_EQ(c().core.CurrentFunction, SystemSettingsFunction) << k.what << ": F9 was taken";
        f9();
        EXPECT_EQ(c().core.CurrentFunction, 0) << k.what;
    }
}

// A window that opens over the console while the button is held on a seat
// (a message the host or a timer raises) takes the release: the press ends
// all the same, and once the window is gone a function click and F9 are
// taken.
TEST_F(ConsoleEndToEnd, APressWhoseReleaseAWindowTookLeavesFunctionsAndKeysTaken)
{
    lab.app.login.answerWith([](AskForm &ask) {
        ask.PasswordText()->setText(QStringLiteral("quintel"));
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(ask.PasswordText(), &enter);
    });
    main().show();
    mousePress(main().SeatMap(), centre(5));
    {
        // The release goes to the window above; the seat map never sees it.
        QWidget over;
        over.setWindowModality(Qt::ApplicationModal);
        over.show();
        runEventsUntil([] { return false; }, 100);
    }
    runEventsUntil([&] { return !c().mainwinState.MainDragPointer; }, 300);
    EXPECT_EQ(MainPointer(c()), 0);
    clickFunction(2);
    EXPECT_EQ(c().core.CurrentFunction, 2) << "the function click was taken";
    clickFunction(2);
    EXPECT_EQ(c().core.CurrentFunction, 0);
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent key(type, Qt::Key_F9, Qt::NoModifier);
        QApplication::sendEvent(main().TempText(), &key);
    }
    EXPECT_EQ(c().core.CurrentFunction, SystemSettingsFunction) << "F9 was taken";
}
