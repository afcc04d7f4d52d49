// The main window's timers, tick by tick on the test clock: the help
// blink, the timed answer collection, the random pick, the monitoring
// cycle, the phone time-out, the tape-deck wait, the recorder watch.
#include "boxcmd/source_table.h"
#include "core/advance_options.h"
#include "core/color_scheme.h"
#include "core/core_state.h"
#include "core/runtime_state.h"
#include "core/settings_tables.h"
#include "exam/answer_summary.h"
#include "mainwin_fixture.h"
#include "panel/button_panel.h"

#include "classes/class_state.h"
#include "core/main_windows_state.h"
#include "core/seat_tables_state.h"
#include "exam/exam_state.h"
#include "hostlink/hostlink_state.h"
#include "mainwin/mainwin_state.h"
#include "modes/function_modes.h"
#include "modes/modes_state.h"
#include "panel/panel_state.h"
#include "recorders/recorders_state.h"
#include "seatmap/help_queue.h"
#include "seatmap/seatmap_state.h"
#include "support/recording_launcher.h"

#include <QTimer>

#include <gtest/gtest.h>

namespace {

using E = SeatElement;

// Gives each test the console's named QTimer objects, the same ones the tick handlers start, stop
// and re-time, so a test can start one by hand and then read isActive() or interval() after a
// tick.
class ConsoleTimers : public ::testing::Test, protected MainWinFixture {
protected:
    QTimer &timer(const char *name) { return console().mainwinState.timers[QLatin1String(name)]; }
    // The Help_U_Line_Out element of a seat is the frame the help blink shows and hides.
    bool helpShown(int seat) { return console().seats.controls.isShown(E::Help_U_Line_Out, seat); }
};

} // namespace

TEST_F(ConsoleTimers, HelpMarksBlinkLongOnShortOff)
{
    Console &c = console();
    c.seats.SeatInfo[4].HelpRequested = true;
    std::vector<int> intervals;
    std::vector<bool> shown4, shown5;
    // Seat 4 asks for help and seat 5 does not. The four ticks alternate between a shown tick at
    // 1200 ms and a hidden tick at 350 ms, so the mark stays on longer than it stays off.
    for (int tick = 0; tick < 4; ++tick) {
        BoxHelpTimer_Timer(c);
        intervals.push_back(timer("BoxHelpTimer").interval());
        shown4.push_back(helpShown(4));
        shown5.push_back(helpShown(5));
    }
    EXPECT_EQ(intervals, (std::vector<int>{1200, 350, 1200, 350}));
    EXPECT_EQ(shown4, (std::vector<bool>{true, false, true, false}));
    EXPECT_EQ(shown5, (std::vector<bool>{false, false, false, false})) << "no request: the frame is hidden every tick";

    // In the system settings the marks stay as they are.
    BoxHelpTimer_Timer(c);
    // Five ticks have run, and the odd fifth one showed the mark with a 1200 ms interval. The tick
    // in the system settings function must leave both the mark and the interval as they were.
    c.core.CurrentFunction = SystemSettingsFunction;
    BoxHelpTimer_Timer(c);
    EXPECT_TRUE(helpShown(4));
    EXPECT_EQ(timer("BoxHelpTimer").interval(), 1200);
}

TEST_F(ConsoleTimers, TheHelpBlinkPutsBackAWithdrawnRequestAndIsIdleWithoutOne)
{
    Console &c = console();
    c.seats.SeatInfo[4].HelpRequested = true;
    BoxHelpTimer_Timer(c);
    ASSERT_TRUE(helpShown(4));
    // The request withdrawn while its frame shows: the next tick puts the
    // seat's own frame back.
    c.seats.SeatInfo[4].HelpRequested = false;
    // Once the request is withdrawn, the next tick hides seat 4's frame.
    BoxHelpTimer_Timer(c);
    EXPECT_FALSE(helpShown(4));
    // A frame drawn for a seat by the help queue is blinked back too.
    DrawHelpMark(c, 6, true);
    BoxHelpTimer_Timer(c);
    EXPECT_FALSE(helpShown(6));
    // Nothing asks and nothing was drawn: the ticks leave the seats alone.
    c.seats.controls.edit(E::Help_U_Line_Out, 7).Visible = true;
    // The timer is started by hand here so that the test can see the handler stop it when no seat
    // asks.
    timer("BoxHelpTimer").start();
    for (int tick = 0; tick < 4; ++tick)
        BoxHelpTimer_Timer(c);
    EXPECT_TRUE(helpShown(7)) << "no seat was gone over";
    EXPECT_FALSE(timer("BoxHelpTimer").isActive()) << "the blink rests until a seat asks";
}

TEST_F(ConsoleTimers, TimedCollectionCollectsAtTheThreeHundredthCountedTick)
{
    Console &c = console();
    c.core.CurrentFunction = 6;
    c.core.CurrentFunctionItem = 3;
    c.exam.ExamRunState = 1;
    // With the 100 ms interval below, each counted tick is a tenth of a second. So 0 min 30 s
    // means (0 * 60 + 30) * 10 = 300 counted ticks before collection.
    c.exam.ExamCollectMinutes = 0;
    c.exam.ExamCollectSeconds = 30;
    c.exam.ForceGetTicks = 0;
    QTimer &collect = timer("ForceGetTimer");
    collect.start(100);
    for (int tick = 1; tick <= 299; ++tick) {
        ForceGetTimer_Timer(c);
        // At tick 100 the test makes four extra calls that must not count. The check below expects
        // 299, not 303.
        if (tick == 100) {
            // Uncounted: a message box open, or the exam items 2, 4 and 5.
            c.core.MessageBoxOpen = true;
            ForceGetTimer_Timer(c);
            c.core.MessageBoxOpen = false;
            for (int item : {2, 4, 5}) {
                c.core.CurrentFunctionItem = item;
                ForceGetTimer_Timer(c);
            }
            c.core.CurrentFunctionItem = 3;
        }
    }
    EXPECT_EQ(c.exam.ForceGetTicks, 299);
    EXPECT_EQ(c.exam.ExamRunState, 1) << "not collected yet";
    // One counted tick (0.1 s) is left, and the countdown shows it as 00 : 00.
    EXPECT_EQ(c.mainwin.StatusPanelText[1].left(11), QStringLiteral("  [ 00 : 00"));
    // This is the 300th counted tick, which reaches the time set and collects the answers.
    ForceGetTimer_Timer(c);
    // Item 3 pressed: the question's answers collected.
    EXPECT_EQ(c.exam.ExamRunState, 2);
    EXPECT_EQ(c.exam.ExamQuestionsCollected, 1);
    EXPECT_FALSE(collect.isActive());
    // The countdown gives way to the exam's answer summary.
    const QString shown = c.mainwin.StatusPanelText[1];
    EXPECT_FALSE(shown.startsWith(QStringLiteral("  [ 00 : 00")));
    // Rebuilding the summary gives the same text, so the status panel now holds the summary and no
    // longer the countdown.
    ShowAnswerSummary(c);
    EXPECT_EQ(shown, c.mainwin.StatusPanelText[1]);
}

TEST_F(ConsoleTimers, TimedCollectionCountdownAndAutomaticNextQuestion)
{
    Console &c = console();
    c.core.CurrentFunction = 6;
    c.exam.ExamRunState = 1;
    // The time set is 1 min 5 s, or 650 ticks. Forty-nine ticks have passed, and this tick makes
    // 50, which leaves 600 ticks, or 60 s. That is why the panel reads 01 : 00.
    c.exam.ExamCollectMinutes = 1;
    c.exam.ExamCollectSeconds = 5;
    c.exam.ForceGetTicks = 49;
    ForceGetTimer_Timer(c);
    EXPECT_EQ(c.mainwin.StatusPanelText[1].left(14), QStringLiteral("  [ 01 : 00 ] ")) << "650 - 50 ticks left";

    // The automatic next question: after question 1 of 3 the second press
    // issues question 2; after the last one the paper has ended and nothing
    // more is pressed.
    struct AutoCase {
        int question;
        int runStateAfter;
        int issueAfter;
    };
    // These settings are held fixed for both cases: letter mode off, three questions each with the
    // standard answer "1", and no confirmation of standard answers.
    c.runtime.ExamLetterMode = false;
    c.exam.ExamQuestionCount = 3;
    c.exam.ExamStdAnswerConfirm = false;
    for (int q = 1; q <= 3; ++q)
        c.exam.StdAnswers[size_t(q)] = QStringLiteral("1");
    for (const AutoCase &a : {AutoCase{1, 1, 2}, AutoCase{3, 2, 1}}) {
        c.exam.ExamAutoNext = true;
        c.exam.ExamCollectMinutes = 0;
        c.exam.ExamCollectSeconds = 1;
        // One second means 10 ticks. Nine have already counted, so this tick ends the collection.
        c.exam.ForceGetTicks = 9;
        c.exam.ExamRunState = 1;
        c.exam.ExamIssueQuestion = a.question;
        timer("ForceGetTimer").start(100);
        ForceGetTimer_Timer(c);
        // For question 1 of 3, the run state goes back to 1 and question 2 is issued. For question
        // 3, the run state stays at 2 and the issued question reads 1.
        EXPECT_EQ(c.exam.ExamRunState, a.runStateAfter) << a.question;
        EXPECT_EQ(c.exam.ExamIssueQuestion, a.issueAfter) << a.question;
    }

    // No time set: the first counted tick stops the timer.
    c.exam.ExamCollectSeconds = 0;
    // ExamCollectSeconds is now 0 and ExamCollectMinutes is still 0 from the loop.
    timer("ForceGetTimer").start(100);
    ForceGetTimer_Timer(c);
    EXPECT_FALSE(timer("ForceGetTimer").isActive());
    // Outside the exam the timer stops.
    timer("ForceGetTimer").start(100);
    // Function 2 is not the exam function 6 that the collection serves.
    c.core.CurrentFunction = 2;
    ForceGetTimer_Timer(c);
    EXPECT_FALSE(timer("ForceGetTimer").isActive());
}

TEST_F(ConsoleTimers, RandomPickShowsItsDrawsBySpeedThenCommitsTheLast)
{
    Console &c = console();
    c.core.CurrentFunction = 2;
    c.options.OptSkipHardware = false; // the call flash is timed even without a port
    // Each pair is a speed limit and the draws expected before the pick commits. Every tick adds
    // 15 ms to the interval, starting from 1. For example, with limit 500, 33 draws leave the
    // interval at 1 + 15 * 33 = 496. The 34th tick raises it to 511, which is past the limit, so
    // that tick commits and stops.
    for (const auto &[limit, draws] : std::vector<std::pair<int, int>>{{500, 33}, {350, 23}, {200, 13}, {50, 3}}) {
        // Each round starts again with no seat talking, no call lamps flashing, item 6 of function
        // 2 switched on, two seats to pick, and an empty pick list.
        for (int seat = 1; seat <= 64; ++seat)
            c.seats.SeatInfo[size_t(seat)].Talk = false;
        c.hostlink.CallFlashFlags.fill(false);
        SeatTableToPending(c);
        c.panel.ItemButtonOn[2][6] = true;
        c.modes.RandomPickCount = 2;
        c.modes.RandomPickLimit = limit;
        c.modes.RandomPickSeats.fill(-1);
        QTimer &pick = timer("RandomGetTimer");
        pick.setInterval(1);
        pick.start();
        int drawn = 0;
        int ticks = 0;
        // The 100-tick cap stops the loop even if the timer never stops on its own.
        while (pick.isActive() && ticks < 100) {
            RandomGetTimer_Timer(c);
            ++ticks;
            // Only ticks after which the timer keeps running count as draws. The committing tick
            // does not count.
            drawn += pick.isActive() ? 1 : 0;
        }
        EXPECT_EQ(drawn, draws) << limit;
        EXPECT_EQ(pick.interval(), 1 + 15 * (draws + 1)) << limit;
    }
    // The last draw's seats took the talk through Enter and their lamps flash.
    int talking = 0;
    // Only the seats from the last round (limit 50) take the talk, because each round first
    // cleared Talk.
    for (int seat = 1; seat <= 64; ++seat) {
        talking += c.seats.SeatInfo[size_t(seat)].Talk ? 1 : 0;
        if (c.seats.SeatInfo[size_t(seat)].Talk) {
            EXPECT_TRUE(c.hostlink.CallFlashFlags[size_t(seat)]) << seat;
        }
    }
    EXPECT_EQ(talking, 2);
    EXPECT_TRUE(timer("CallFlashTimer").isActive());
    EXPECT_EQ(timer("CallFlashTimer").interval(), 5500);
    EXPECT_FALSE(c.mainwin.UndoButtonEnabled);
    EXPECT_FALSE(c.panel.ItemButtonOn[2][6]) << "the item switched itself off";
    // The teacher's source button was pressed: its source is on.
    EXPECT_TRUE(MusicButtonOn(c, 1));
    c.hostlink.CallFlashFlags.fill(false);
}

TEST_F(ConsoleTimers, RandomPickNeverTakesUnsuitableSeatsAndEndsWhenTooFewQualify)
{
    Console &c = console();
    c.core.CurrentFunction = 2;
    for (int seat = 1; seat <= 64; ++seat)
        c.seats.SeatInfo[size_t(seat)].Selected = seat == 3 || seat == 8 || seat == 9;
    SeatTableToPending(c);
    // Seat 3 shows an empty name plate; seat 8 is an interpreting booth.
    control(E::StdNameLabel, 3).Visible = true;
    control(E::StdNameLabel, 3).Caption.clear();
    // Excluding interpreting seats, together with a booth entry for seat 8, takes seat 8 out of
    // the draw.
    c.options.OptExcludeTranSite = true;
    c.settings.SeatBoothTable[8] = 1;
    c.panel.ItemButtonOn[2][6] = true;
    // Three seats are asked for, but only seat 9 is selected, has a name plate and is not a booth.
    c.modes.RandomPickCount = 3;
    c.modes.RandomPickLimit = 500;
    QTimer &pick = timer("RandomGetTimer");
    pick.setInterval(1);
    pick.start();
    RandomGetTimer_Timer(c);
    EXPECT_FALSE(pick.isActive()) << "fewer seats qualify than asked for: the pick ends with them";
    EXPECT_TRUE(c.seats.SeatInfo[9].Talk);
    EXPECT_FALSE(c.seats.SeatInfo[3].Talk);
    EXPECT_FALSE(c.seats.SeatInfo[8].Talk);

    // None qualifies: the item ends with its message.
    c.seats.SeatInfo[9].Selected = false;
    // Seat 9 is deselected here too, so no selected seat qualifies.
    SeatTableToPending(c);
    c.panel.ItemButtonOn[2][6] = true;
    pick.setInterval(1);
    pick.start();
    RandomGetTimer_Timer(c);
    ASSERT_FALSE(messages.isEmpty());
    EXPECT_EQ(messages.last(), text("MStr_AvailSiteNumberNoEnough"));
    EXPECT_FALSE(c.panel.ItemButtonOn[2][6]) << "the item switched itself off";
    EXPECT_FALSE(pick.isActive());
}

TEST_F(ConsoleTimers, MonitoringCycleWrapsAndSkipsAbsentSeats)
{
    Console &c = console();
    QTimer &spy = timer("ZylSpyTimer");
    spy.start(3000);
    c.classes.Presence[1].State = 3; // absent
    c.classes.Presence[2].State = 4; // left early
    // Seat 64 is the highest number. Seats 1 and 2 are marked absent and left early, which leaves
    // seat 3 as the lowest one present.
    c.modes.SpyCycle[1] = 64;
    ZylSpyTimer_Timer(c);
    EXPECT_EQ(c.modes.SpyCycle[1], 3) << "after the highest number the lowest one present";
    EXPECT_EQ(c.modes.SpyCycle[2], 3);
    // The cycle steps on from 3 to the next seat present, which is 4.
    ZylSpyTimer_Timer(c);
    EXPECT_EQ(c.modes.SpyCycle[1], 4);

    // Paused: the tick only stops the timer.
    c.modes.NullButtonOn[2] = true;
    ZylSpyTimer_Timer(c);
    EXPECT_FALSE(spy.isActive());
    EXPECT_EQ(c.modes.SpyCycle[1], 4);

    // Nobody left to monitor: the cycle ends like its item does.
    c.modes.NullButtonOn[2] = false;
    spy.start(3000);
    // Monitoring item 1 is running with its null button on, and every seat is absent.
    c.core.CurrentFunctionItem = 1;
    c.modes.NullButtonOn[1] = true;
    for (int seat = 1; seat <= 64; ++seat)
        c.classes.Presence[size_t(seat)].State = 3;
    ZylSpyTimer_Timer(c);
    EXPECT_FALSE(spy.isActive());
    EXPECT_EQ(c.core.CurrentFunctionItem, 0);
    EXPECT_FALSE(c.modes.NullButtonOn[1]) << "the monitoring item is off";
    EXPECT_EQ(c.modes.SpyCycle[1], 0) << "no student is watched any more";
}

TEST_F(ConsoleTimers, UnansweredCallEndsAtTenSeconds)
{
    Console &c = console();
    // The phone time-out applies only with the network phone option, box type 4, hardware in use
    // and the phone started.
    c.options.OptNetPhone = true;
    c.options.OptBoxType = 4;
    c.options.OptSkipHardware = false;
    c.modes.NetPhoneStarted = true;
    // The test clock now reads 50000 ms.
    t.clock().advance(50000);
    PhoneSeatRow &row = c.modes.PhoneSeatTable[7];
    row.State = 1;
    // The call started 9999 ms earlier. It is still ringing, and one more millisecond brings it to
    // 10000 ms.
    row.DialTick = 50000 - 9999;
    NetPhoneTimer_Timer(c);
    EXPECT_EQ(row.State, 1) << "9,999 ms: still ringing";
    t.clock().advance(1);
    NetPhoneTimer_Timer(c);
    EXPECT_EQ(row.State, 0) << "10,000 ms: ended";

    // A start after the clock (the counter wrapped): counted from 0.
    PhoneSeatRow &late = c.modes.PhoneSeatTable[9];
    late.State = 1;
    // The start time of 60000 is later than the clock's 50001. The tick resets it to 0, which
    // counts 50001 ms as passed, far past 10 s.
    late.DialTick = 60000;
    NetPhoneTimer_Timer(c);
    EXPECT_EQ(late.DialTick, 0);
    EXPECT_EQ(late.State, 0) << "the whole counter value has passed";

    // When the phone is not started, a tick only stops its timer.
    c.modes.NetPhoneStarted = false;
    timer("NetPhoneTimer").start(1);
    NetPhoneTimer_Timer(c);
    EXPECT_FALSE(timer("NetPhoneTimer").isActive());
}

TEST_F(ConsoleTimers, TapeDeckWaitBlinksAndStopRestoresEverySeat)
{
    Console &c = console();
    c.seatmap.ShowLocateCodeFlag = 0; // the numbers show
    // Seats 2 and 3 are waiting on the tape deck. Seat 3 is still pending, so it gets no picture
    // on the first tick.
    c.recorders.TapeSeatBusy[2] = true;
    c.recorders.TapeSeatBusy[3] = true;
    c.recorders.TapeSeatPending[3] = true;
    QTimer &tape = timer("TapeOperTimer");
    // The START tag makes the first tick hide the waiting seats and switch the tag to FLASH.
    WindowTimers::setTag(tape, QStringLiteral("START"));
    tape.start(350);
    for (int seat = 1; seat <= 4; ++seat)
        control(E::StdNoLabel, seat).Visible = true;
    TapeOperTimer_Timer(c);
    EXPECT_EQ(WindowTimers::tag(tape), QStringLiteral("FLASH"));
    EXPECT_FALSE(control(E::StdNoLabel, 2).Visible) << "the first tick hides the waiting seats";
    EXPECT_TRUE(control(E::NoTapeImage, 2).Visible);
    EXPECT_FALSE(control(E::NoTapeImage, 3).Visible) << "still pending: no picture";
    EXPECT_TRUE(control(E::StdNoLabel, 1).Visible);
    const QRectF label = control(E::StdNoLabel, 2).Bounds;
    // The tape picture sits 3 left of and 6 above the top-left corner of the number label.
    EXPECT_EQ(control(E::NoTapeImage, 2).Bounds.topLeft(), QPointF(label.left() - 3, label.top() - 6));
    // A FLASH tick shows the labels that the previous tick hid.
    TapeOperTimer_Timer(c);
    EXPECT_TRUE(control(E::StdNoLabel, 2).Visible);

    // After STOP the test gives two ticks, then expects the timer stopped and seats 1 to 3 back to
    // label shown and no picture.
    WindowTimers::setTag(tape, QStringLiteral("STOP"));
    TapeOperTimer_Timer(c);
    TapeOperTimer_Timer(c);
    EXPECT_FALSE(tape.isActive());
    for (int seat : {1, 2, 3}) {
        EXPECT_TRUE(control(E::StdNoLabel, seat).Visible) << seat;
        EXPECT_FALSE(control(E::NoTapeImage, seat).Visible) << seat;
    }
}

TEST_F(ConsoleTimers, LabelAndButtonBlinks)
{
    Console &c = console();
    // With this flag, the test expects the locate label and the number label to blink together.
    c.seatmap.ShowLocateCodeFlag = 1;
    QTimer &blink = timer("StudOperTimer");
    // The timer's tag holds the number of the seat whose labels blink.
    WindowTimers::setTag(blink, QStringLiteral("6"));
    control(E::SiteLocateLabel, 6).Visible = true;
    control(E::StdNoLabel, 6).Visible = true;
    StudOperTimer_Timer(c);
    EXPECT_FALSE(control(E::SiteLocateLabel, 6).Visible);
    EXPECT_FALSE(control(E::StdNoLabel, 6).Visible);
    StudOperTimer_Timer(c);
    EXPECT_TRUE(control(E::SiteLocateLabel, 6).Visible);

    // The box call buttons are loaded before BoxCallTimer can colour them.
    LoadBoxCallPanel(c);
    WindowTimers::setTag(timer("BoxCallTimer"), QStringLiteral("12"));
    control(E::BoxCallButton, 12).BackColor = SysButtonFaceColor;
    // Each tick swaps seat 12's call button between the button face colour and the active colour.
    BoxCallTimer_Timer(c);
    EXPECT_EQ(control(E::BoxCallButton, 12).BackColor, c.colors.ActiveButtonColor);
    BoxCallTimer_Timer(c);
    EXPECT_EQ(control(E::BoxCallButton, 12).BackColor, SysButtonFaceColor);
}
