// The five buttons of no function on the started console with ZYL boxes:
// the monitoring cycle's start, its pause with the content-PC view and the
// remote control, the intercom; the ZYL frames on the host port byte for
// byte; and the start dialog's lists.
#include "modes_lab.h"

#include "classes/class_state.h"
#include "core/core_state.h"
#include "core/main_windows_state.h"
#include "core/runtime_state.h"
#include "core/seat_tables_state.h"
#include "mainwin/main_form.h"
#include "mainwin/mainwin_state.h"
#include "modes/function_modes.h"
#include "modes/item_dialogs.h"
#include "modes/modes_state.h"
#include "panel/console_panel_view.h"
#include "support/modal_answerer.h"
#include "support/panel_input.h"
#include "support/qt_printers.h"
#include "two_list_answer.h"

#include <QTimer>

#include <gtest/gtest.h>

namespace {

using Frames = std::vector<QByteArray>;

// The ZYL command bytes as the boxes define them.
enum : quint8 {
    ZylReset = 0x11,
    ZylContentView = 0x17,
    ZylContentControl = 0x18,
    ZylMonitorSeat = 0x1D,
    ZylTeacherControl = 0x1E,
    ZylSelectSeat = 0x54,
    ZylReleaseSeat = 0x56,
};

// ZYL frames of the monitoring: select the seat's box, monitor it, show it
// the content PC, let it control, release, back to idle.
QByteArray select(quint8 seat) { return zyl(ZylSelectSeat, seat); }
QByteArray monitor(quint8 seat) { return zyl(ZylMonitorSeat, seat); }

class MonitoringItems : public ::testing::Test {
protected:
    void SetUp() override
    {
        lab.options().OptNullModeTeaching = QStringLiteral("True");
        ASSERT_TRUE(lab.start(4, true));
        spyTime.answerWith([this](SpyTimeForm &form) {
            asked = shownChoice(form);
            ++dialogs;
            answerTwoLists(form, answer);
        });
    }
    Console &c() { return lab.console(); }
    bool on(int item) { return c().modes.NullButtonOn[size_t(item)]; }
    bool timerRuns() { return c().mainwinState.timers[QStringLiteral("ZylSpyTimer")].isActive(); }
    int timerInterval() { return c().mainwinState.timers[QStringLiteral("ZylSpyTimer")].interval(); }
    void absent(std::initializer_list<int> seats)
    {
        for (int seat : seats)
            c().classes.Presence[size_t(seat)].State = 3;
    }
    // A press on an item button as the click hands it over.
    void press(int item, bool switchOn)
    {
        c().core.CurrentFunctionItem = switchOn ? item : 0;
        HandleNullButton(c(), item, switchOn);
    }

    // The teacher's click on an item button of no function on the main
    // window, and whether that frame draws the button.
    bool click(int item)
    {
        return pressPanelButton(*c().mainwin.MainWindow->ConsolePanel(), c(), PanelWindow::Main,
                                PanelFrameKind::Item, 0, item);
    }
    bool drawn(int item) { return drawnPanelButton(c(), PanelWindow::Main, PanelFrameKind::Item, 0, item).Index != 0; }

    ModesLab lab;
    std::optional<std::pair<int, int>> answer;
    TwoListChoice asked;
    int dialogs = 0;
    ModalAnswerer<SpyTimeForm> spyTime;
    QStringList &messages = lab.app.messages;
};

TEST_F(MonitoringItems, OneStudentIsMonitoredAtOnceWithoutDialogOrTimer)
{
    absent({1, 2, 4});
    press(1, true);
    EXPECT_EQ(lab.frames(), (Frames{select(3), monitor(3)}));
    EXPECT_EQ(dialogs, 0);
    EXPECT_FALSE(timerRuns());
    EXPECT_TRUE(on(1));
    EXPECT_EQ(c().modes.SpyCycle[1], 3);
    EXPECT_EQ(c().modes.SpyCycle[2], 3);
    EXPECT_TRUE(c().seats.controls.isShown(SeatElement::ScreenSpyImage, 3)) << "the seat map marks the monitored seat";

    // The teacher pauses on the panel: items 3 and 4 are drawn and take
    // clicks; only the pause's end starts the timer, and they go again.
    ASSERT_FALSE(drawn(3) || drawn(4));
    ASSERT_TRUE(click(2));
    EXPECT_TRUE(on(2));
    EXPECT_TRUE(drawn(3) && drawn(4));
    EXPECT_FALSE(timerRuns());
    EXPECT_TRUE(click(3));
    EXPECT_TRUE(on(3));
    EXPECT_EQ(messages, QStringList{"Student is watching the content PC image."});
    EXPECT_TRUE(click(3));
    lab.frames();
    ASSERT_TRUE(click(2));
    EXPECT_FALSE(drawn(3) || drawn(4));
    EXPECT_FALSE(click(4)) << "no button to press";
    EXPECT_TRUE(timerRuns());
    EXPECT_EQ(timerInterval(), 3000);
    // The resumed cycle steps at once: the only student present is listened
    // to again, after the boxes were set back to idle.
    const Frames resumed = lab.frames();
    ASSERT_GE(resumed.size(), 3U);
    EXPECT_EQ(Frames(resumed.end() - 3, resumed.end()), (Frames{zyl(ZylReset, 0), select(3), monitor(3)}));
    EXPECT_EQ(c().modes.SpyCycle[1], 3);
    EXPECT_EQ(c().modes.SpyCycle[2], 3);
}

TEST_F(MonitoringItems, NobodyPresentRefusesTheCycle)
{
    absent({1, 2, 3, 4});
    press(1, true);
    EXPECT_EQ(messages, QStringList{"All students are absent."});
    EXPECT_FALSE(on(1));
    EXPECT_TRUE(lab.frames().empty());
}

TEST_F(MonitoringItems, SeveralStudentsAskForTheStartAndTheTime)
{
    absent({2});
    c().modes.SpyCycle[2] = 4;
    // Cancelled: nothing is sent and the item does not stay on.
    press(1, true);
    EXPECT_EQ(dialogs, 1);
    EXPECT_FALSE(on(1));
    EXPECT_FALSE(timerRuns());
    EXPECT_TRUE(lab.frames().empty());
    // The list offers the students who count, the last start preselected.
    EXPECT_EQ(asked.first, QStringList({"1  ", "3  ", "4  "}));
    EXPECT_EQ(asked.firstIndex, 2);
    EXPECT_EQ(asked.second, QStringList({"3  ", "4  ", "5  ", "6  ", "7  ", "8  ", "9  "}));
    EXPECT_EQ(asked.secondIndex, 0);

    // OK with student 3 and 7 seconds: the cycle starts with one step at
    // once, which lands on student 3, and ticks every 7 s.
    answer = std::make_pair(1, 4);
    press(1, true);
    EXPECT_TRUE(on(1));
    EXPECT_EQ(c().modes.SpyCycle[2], 3);
    EXPECT_EQ(c().modes.SpyCycle[1], 3);
    EXPECT_EQ(c().modes.SpyIntervalSec, 7);
    EXPECT_TRUE(timerRuns());
    EXPECT_EQ(timerInterval(), 7000);
    EXPECT_EQ(lab.frames(), (Frames{zyl(ZylReset, 0), select(3), monitor(3)})) << "one step, not more";
    EXPECT_EQ(c().runtime.dialogs.DialogResult, 1);
}

TEST_F(MonitoringItems, PausedItemsActOnTheMonitoredStudentAndEndFourThenThree)
{
    absent({1, 3, 4});
    press(1, true); // student 2, no cycle
    press(2, true);
    lab.frames();

    // The teacher controls the student's PC.
    press(4, true);
    EXPECT_EQ(lab.frames(), (Frames{select(2), zyl(ZylTeacherControl, 2)}));
    // Item 3 while 4 is on: 4's off path runs first with 3 already marked,
    // so it shows the content PC before item 3 does it again.
    press(3, true);
    EXPECT_EQ(lab.frames(), (Frames{zyl(ZylReleaseSeat, 0), zyl(ZylTeacherControl, 0), select(2),
                                    zyl(ZylContentView, 0), select(2), zyl(ZylContentView, 0)}));
    EXPECT_FALSE(on(4));
    // Now item 4 lets the student control the content PC.
    press(4, true);
    EXPECT_EQ(lab.frames(), (Frames{zyl(ZylContentView, 2), zyl(ZylContentControl, 2)}));
    EXPECT_EQ(messages, QStringList({"Teacher controls the student's PC.",
                                     "Student is watching the content PC image.", "Student controls the content PC."}));

    // The pause ends: 4 off (back to the content view), then 3 off (back to
    // listening), items 3 and 4 hidden, the cycle resumed.
    press(2, false);
    EXPECT_EQ(lab.frames(), (Frames{zyl(ZylReleaseSeat, 0), zyl(ZylTeacherControl, 0), select(2),
                                    zyl(ZylContentView, 0), select(2), zyl(ZylMonitorSeat, 0), select(2),
                                    monitor(2), zyl(ZylReset, 0), select(2), monitor(2)}))
        << "the resumed cycle's first step listens to the only student again";
    EXPECT_FALSE(on(3) || on(4));
    EXPECT_TRUE(timerRuns());

    // Item 1 off ends the listening for good.
    press(1, false);
    const Frames last = lab.frames();
    ASSERT_FALSE(last.empty());
    EXPECT_EQ(last.back(), zyl(ZylReset, 0));
    EXPECT_FALSE(timerRuns());
    EXPECT_FALSE(on(1) || on(2));
    EXPECT_EQ(c().modes.SpyCycle[1], 0);
    EXPECT_EQ(c().core.CurrentFunctionItem, 0);
}

TEST_F(MonitoringItems, IntercomTurnsListenedSeatsIntoTalkOnce)
{
    // Nobody listened to: no routing.
    press(5, true);
    EXPECT_TRUE(lab.frames().empty());
    press(5, false);
    lab.frames();

    SeatTablesState &s = c().seats;
    for (int seat : {2, 4}) {
        s.PendingFlag10[seat] = {true, true};
        s.SeatInfo[seat].ListenIn = true;
    }
    press(5, true);
    for (int seat : {2, 4}) {
        EXPECT_FALSE(s.PendingFlag10[seat].New);
        EXPECT_TRUE(s.PendingTalk[seat].New);
        EXPECT_TRUE(s.SeatInfo[seat].Talk);
        EXPECT_FALSE(s.SeatInfo[seat].ListenIn);
    }
    EXPECT_FALSE(lab.frames().empty()) << "the teacher and the seats are routed to each other";
    press(5, true);
    EXPECT_TRUE(lab.frames().empty()) << "each seat becomes a talk seat once";
}

TEST_F(MonitoringItems, SeatLabelsOfOneCharacterSortBeforeTwo)
{
    lab.frames();
    for (int seat = 1; seat <= 4; ++seat)
        c().seats.controls.edit(SeatElement::StdNoLabel, seat).Caption = QString::number(seat == 2 ? 10 : seat);
    c().modes.SpyCycle[2] = 7; // nobody: the first entry
    c().modes.SpyIntervalSec = 9;
    QList<int> seats;
    const TwoListChoice choice = LoadSpyTimeChoice(c(), &seats);
    EXPECT_EQ(choice.first, QStringList({"1  ", "10 ", "3  ", "4  "}));
    EXPECT_EQ(seats, QList<int>({1, 2, 3, 4}));
    EXPECT_EQ(choice.firstIndex, 0);
    EXPECT_EQ(choice.secondIndex, 6);
    AcceptSpyTime(c(), choice, 1, 6);
    EXPECT_EQ(c().modes.SpyCycle[2], 10);
    EXPECT_EQ(c().modes.SpyIntervalSec, 9);
}

TEST_F(MonitoringItems, FirstPresentStudentSkipsAbsentAndLeftSeats)
{
    absent({1});
    c().classes.Presence[2].State = 4;
    EXPECT_EQ(FirstPresentStudentNo(c()), 3);
    absent({3, 4});
    EXPECT_EQ(FirstPresentStudentNo(c()), 0);
}

} // namespace

namespace {

// Seats without desk codes get no numbers: there is no student to listen
// by, so none is offered or cycled and nothing is sent.
TEST(MonitoringCycle, UnnumberedSeatsAreNeitherListedNorListenedTo)
{
    ModesLab lab;
    lab.options().OptNullModeTeaching = QStringLiteral("True");
    lab.deskCode = [](int) { return SeatLocateRow{}; };
    ASSERT_TRUE(lab.start(4, true));
    Console &c = lab.console();
    ASSERT_TRUE(c.seats.SeatInfo[1].Active);
    ASSERT_EQ(c.seats.SeatInfo[1].SeatText, 0);
    ModalAnswerer<SpyTimeForm> spyTime;
    EXPECT_TRUE(LoadSpyTimeChoice(c).first.isEmpty());
    EXPECT_TRUE(pressPanelButton(*c.mainwin.MainWindow->ConsolePanel(), c, PanelWindow::Main, PanelFrameKind::Item,
                                 0, 1));
    EXPECT_EQ(spyTime.shown(), 0);
    EXPECT_EQ(lab.app.messages, QStringList{"All students are absent."});
    EXPECT_FALSE(c.modes.NullButtonOn[1]);
    EXPECT_TRUE(lab.frames().empty());
}

} // namespace
