// The tape deck window in the running console: opened by teaching item 8
// and exam item 9, worked with the teacher's clicks, the boxes' decks
// answered by the fake host unit; the frames at the host byte for byte,
// the seats' blink and the buttons as the teacher sees them.
#include "recorder_window_lab.h"

#include "core/advance_options.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/main_windows_state.h"
#include "core/seat_tables_state.h"
#include "core/text_variables.h"
#include "core/window_timers.h"
#include "exam/exam_state.h"
#include "hostlink/hostlink_state.h"
#include "mainwin/main_form.h"
#include "mainwin/main_window.h"
#include "mainwin/mainwin_state.h"
#include "modes/modes_state.h"
#include "panel/item_marks.h"
#include "panel/panel_state.h"
#include "recorders/box_recorders.h"
#include "recorders/recorders_state.h"
#include "recorders/tape_rec_form.h"
#include "recorders/tape_rec_rules.h"
#include "support/class_pick.h"
#include "support/run_events.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Frames = RecorderWindowLab::Frames;

// The record tab's Stop: the decks stop, the boxes back in their mode,
// then the teacher's routing (the teacher's source on) with no seat to
// listen to.
const Frames StopAll{"k0A00", "M 00 00", "S 81 02 {2}", "xAA00"};

// Drives the tape deck window through a RecorderWindowLab, which runs the console against a fake
// host unit: clicks go in through the lab, the frames they cause come out of lab.batch(), box
// replies come in through lab.answer(), and the window's timers advance only when a test calls
// flashTick, goBackTick or seatBlinkTick. Each test gets a fresh fixture and lab, started in
// SetUp. A test opens the window by clicking a function and then its item, and calls batch() after
// each step. That drains the frames so far, so each expectation sees only the frames of the step
// before it.
class TapeRecWindow : public ::testing::Test {
protected:
    // ASSERT in SetUp is a fatal failure, so gtest skips the test body when the console does not
    // reach its running state.
    void SetUp() override { ASSERT_TRUE(lab.start()); }

    // The teaching function's item 8, with the window it opens.
    TapeRecForm &openInTeaching()
    {
        // EXPECT rather than ASSERT, because gtest's fatal assertions can only return from void
        // functions and this helper returns a reference.
        EXPECT_TRUE(lab.clickFunction(TuitionFunction));
        // Drains the frames of the function's own start, so the caller's next batch() holds only
        // what the window sends.
        lab.batch();
        EXPECT_TRUE(lab.clickItem(TuitionFunction, 8));
        EXPECT_NE(lab.tapeForm(), nullptr);
        return *lab.tapeForm();
    }
    // Tab 0 is the record tab and tab 1 the play tab, as the checks against TapeRecordTab and the
    // play tab's buttons below show; which is one of TapeRewindButton, TapeStopButton or
    // TapeActionButton.
    QToolButton *button(int tab, int which) { return lab.tapeForm()->Button(tab, which); }
    bool enabled(int tab, int which) { return button(tab, which)->isEnabled(); }
    Console &c() { return lab.c(); }
    // The seats' blink timer is looked up by name in the main window's timer map;
    // WindowTimers::tag reads the START or STOP tag it carries.
    QTimer &seatBlink() { return c().mainwinState.timers[QStringLiteral("TapeOperTimer")]; }
    // Expected texts come from the console's own text table by key, so these checks hold for
    // whatever text the table has loaded.
    QString text(const char *key) { return c().texts.value(key); }

    RecorderWindowLab lab;
};

} // namespace

TEST_F(TapeRecWindow, TeachingItemEightOpensItAndPressingItAgainClosesIt)
{
    TapeRecForm &form = openInTeaching();
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Operate cassette"));
    EXPECT_EQ(c().core.CurrentFunctionItem, 8);
    EXPECT_TRUE(ItemButtonOn(c(), TuitionFunction, 8));
    const QRect main = c().mainwin.MainWindow->frameGeometry();
    // A tolerance of 4 pixels in summed x and y distance leaves room for rounding when the form is
    // centred.
    EXPECT_LE((form.geometry().center() - main.center()).manhattanLength(), 4) << "centred on the main window";
    EXPECT_TRUE(form.windowFlags() & Qt::WindowStaysOnTopHint);

    // The record tab, stopped, on the A side; no class: bare numbers.
    EXPECT_EQ(form.Tabs()->currentIndex(), TapeRecordTab);
    EXPECT_EQ(form.Tabs()->tabText(0), text("MStr_DigRecItem(7)"));
    EXPECT_EQ(form.Tabs()->tabText(1), text("MStr_DigRecItem(3)"));
    EXPECT_TRUE(enabled(0, TapeRewindButton));
    EXPECT_FALSE(enabled(0, TapeStopButton));
    EXPECT_TRUE(enabled(0, TapeActionButton));
    EXPECT_EQ(button(0, TapeRewindButton)->toolTip(), QStringLiteral(" Rewind "));
    EXPECT_EQ(button(0, TapeStopButton)->toolTip(), text("MStr_DigRecItem(2)"));
    for (int b : {TapeRewindButton, TapeStopButton, TapeActionButton})
        EXPECT_FALSE(enabled(1, b)) << "the play tab's buttons wait for their tab";
    EXPECT_TRUE(form.SideOption(1)->isChecked());
    EXPECT_EQ(form.StudentLabel()->text(), QStringLiteral("Seat No."));
    QStringList items;
    for (int i = 0; i < form.StudentCombo()->count(); ++i)
        items << form.StudentCombo()->itemText(i);
    EXPECT_EQ(items, QStringList({"  1", "  2", "  3", "  4"}));
    // At 12 twips a pixel, 792 twips is 792 / 12 = 66 pixels; the class case below has 1840 / 12 =
    // 153.3, which gives 153.
    EXPECT_EQ(form.StudentCombo()->width(), 66) << "792 twips";
    // An index of -1 means no student is chosen, which keeps the play tab's buttons disabled.
    EXPECT_EQ(form.StudentCombo()->currentIndex(), -1);

    // A second click on the same item closes the window and turns the item off.
    ASSERT_TRUE(lab.clickItem(TuitionFunction, 8));
    EXPECT_EQ(lab.tapeForm(), nullptr);
    EXPECT_FALSE(ItemButtonOn(c(), TuitionFunction, 8));
    EXPECT_EQ(c().core.CurrentFunctionItem, 0);
    // The window never started the decks, so closing it sends no stop frames.
    EXPECT_EQ(lab.batch(), Frames{}) << "nothing ran: nothing to stop";
}

TEST_F(TapeRecWindow, WithAClassTheListNamesTheStudents)
{
    PickTeacherAnnAndClass1A(c());
    TapeRecForm &form = openInTeaching();
    EXPECT_EQ(form.StudentLabel()->text(), QStringLiteral("Student"));
    EXPECT_EQ(form.StudentCombo()->itemText(0), QStringLiteral("  1. Student 1"));
    EXPECT_EQ(form.StudentCombo()->itemText(3), QStringLiteral("  4. Student 4"));
    // With a class the entries carry names, so the combo is wider than with bare seat numbers.
    EXPECT_EQ(form.StudentCombo()->width(), 153) << "1840 twips";
}

TEST_F(TapeRecWindow, RecordNeedsASourceAndAnotherSourceNeedsTheBroadcast)
{
    TapeRecForm &form = openInTeaching();
    QStringList &messages = lab.lab.app.messages;

    // With no source selected, Record only shows a message and sends no frame.
    ASSERT_TRUE(lab.click(button(0, TapeActionButton)));
    EXPECT_EQ(messages, QStringList{"Please select audio source."});
    EXPECT_EQ(lab.batch(), Frames{});

    // The CD without the earphone broadcast.
    messages.clear();
    ASSERT_TRUE(lab.clickSource(6));
    lab.batch();
    ASSERT_TRUE(lab.click(button(0, TapeActionButton)));
    EXPECT_EQ(messages, QStringList{"Audio not broadcast to student's headset"});
    EXPECT_EQ(lab.batch(), Frames{});
    EXPECT_FALSE(enabled(0, TapeStopButton)) << "still stopped";

    // The teacher's own source records without it.
    messages.clear();
    ASSERT_TRUE(lab.clickSource(6));
    ASSERT_TRUE(lab.clickSource(1));
    lab.batch();
    ASSERT_TRUE(lab.click(button(0, TapeActionButton)));
    EXPECT_TRUE(messages.isEmpty());
    // These are the same four frames as SequenceRecordAllA in the deck command table: stop all,
    // boxes' mode off, deck 1 selected, record on side A.
    EXPECT_EQ(lab.batch(), Frames({"k0A00", "m 00 00", "k0X00", "k0G00"}));
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Operate cassette ( Be recording... )"));
    EXPECT_FALSE(enabled(0, TapeRewindButton));
    EXPECT_TRUE(enabled(0, TapeStopButton));
    EXPECT_TRUE(enabled(0, TapeActionButton)) << "the running button stays lit";
    EXPECT_EQ(button(0, TapeStopButton)->toolTip(), QStringLiteral(" Stop recording "));
    EXPECT_FALSE(form.SideFrame()->isEnabled());
    // 0xFF marks the window as recording; closing the window puts it back to 0.
    EXPECT_EQ(c().modes.RecWindowRecording, 0xFF);
    EXPECT_TRUE(seatBlink().isActive());
    EXPECT_EQ(WindowTimers::tag(seatBlink()), QStringLiteral("START"));

    // The Record button blinks under its patch.
    ASSERT_TRUE(form.FlashTimer().isActive());
    // Each 300 ms tick toggles the patch over the running button, so it goes hidden, shown, hidden
    // over two ticks.
    EXPECT_EQ(form.FlashTimer().interval(), 300);
    QWidget *patch = form.Patch(0);
    EXPECT_EQ(patch->geometry().center(), button(0, TapeActionButton)->geometry().center());
    EXPECT_FALSE(patch->isVisible());
    lab.flashTick();
    EXPECT_TRUE(patch->isVisible());
    lab.flashTick();
    EXPECT_FALSE(patch->isVisible());
    // Pressed again it does nothing.
    ASSERT_TRUE(lab.click(button(0, TapeActionButton)));
    EXPECT_EQ(lab.batch(), Frames{});

    // Closing stops the decks first, then the item goes off.
    ASSERT_TRUE(lab.click(form.CloseButton()));
    const Frames closing = lab.batch();
    // The size check comes first, so the two-frame slice below never reads past the end of the
    // batch.
    ASSERT_GE(closing.size(), 2u);
    EXPECT_EQ(Frames(closing.begin(), closing.begin() + 2), Frames({"k0A00", "M 00 00"}));
    EXPECT_EQ(closing, StopAll);
    EXPECT_EQ(lab.tapeForm(), nullptr);
    EXPECT_FALSE(ItemButtonOn(c(), TuitionFunction, 8));
    EXPECT_EQ(c().core.CurrentFunctionItem, 0);
    EXPECT_EQ(c().modes.RecWindowRecording, 0);
    EXPECT_EQ(WindowTimers::tag(seatBlink()), QStringLiteral("STOP"));
}

TEST_F(TapeRecWindow, ARewindOfAllEndsOnceEveryActiveBoxHasAnswered)
{
    TapeRecForm &form = openInTeaching();
    // Side option 2 selects the B side, so the rewind below sends k0K00 instead of k0I00.
    ASSERT_TRUE(lab.click(form.SideOption(2)));
    EXPECT_EQ(c().recorders.TapeDirection, 2);
    ASSERT_TRUE(lab.clickSource(1));
    lab.batch();

    ASSERT_TRUE(lab.click(button(0, TapeRewindButton)));
    EXPECT_EQ(lab.batch(), Frames({"k0A00", "m 00 00", "k0K00"}));
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Operate cassette ( Be rewinding... )"));
    EXPECT_TRUE(enabled(0, TapeRewindButton));
    EXPECT_TRUE(enabled(0, TapeStopButton));
    EXPECT_FALSE(enabled(0, TapeActionButton));
    EXPECT_EQ(button(0, TapeStopButton)->toolTip(), QStringLiteral(" Stop rewind "));
    EXPECT_EQ(form.Patch(0)->geometry().center(), button(0, TapeRewindButton)->geometry().center());
    // The go-back timer checks the boxes' answers every 300 ms, and the rewind ends only on one of
    // its ticks.
    ASSERT_TRUE(form.GoBackTimer().isActive());
    EXPECT_EQ(form.GoBackTimer().interval(), 300);
    ASSERT_TRUE(seatBlink().isActive());
    EXPECT_EQ(seatBlink().interval(), 350);

    // The seats blink while their decks work.
    lab.seatBlinkTick();
    for (int seat = 1; seat <= 4; ++seat)
        EXPECT_FALSE(lab.seatLabelShown(seat)) << seat;

    // Three boxes answer: the fourth holds the rewind; the seats without a
    // box (5 to 64) never answer and hold nothing.
    lab.answer({1, 2, 3}, 'O');
    lab.goBackTick();
    EXPECT_EQ(lab.batch(), Frames{});
    EXPECT_EQ(c().recorders.DeckState, DeckRewinding);
    lab.seatBlinkTick();
    lab.seatBlinkTick();
    // An answered seat stays shown. Seat 4 is still unanswered and keeps toggling: hidden after
    // the first tick, shown after the second, hidden after the third, shown again after the
    // fourth.
    EXPECT_TRUE(lab.seatLabelShown(1)) << "answered: steady";
    EXPECT_FALSE(lab.seatLabelShown(4)) << "still blinking";
    lab.seatBlinkTick();
    EXPECT_TRUE(lab.seatLabelShown(1));
    EXPECT_TRUE(lab.seatLabelShown(4));

    // A reply of 'N' ends the wait just as 'O' does; the tick that follows runs the record tab's
    // full Stop.
    lab.answer({4}, 'N');
    lab.goBackTick();
    EXPECT_EQ(lab.batch(), StopAll);
    EXPECT_FALSE(form.GoBackTimer().isActive());
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Operate cassette"));
    EXPECT_FALSE(enabled(0, TapeStopButton));
    EXPECT_TRUE(enabled(0, TapeActionButton));
    EXPECT_TRUE(form.SideFrame()->isEnabled());
    // The seat blink's next tick shows every seat and ends it.
    lab.seatBlinkTick();
    EXPECT_FALSE(seatBlink().isActive());
    for (int seat = 1; seat <= 4; ++seat)
        EXPECT_TRUE(lab.seatLabelShown(seat)) << seat;
}

TEST_F(TapeRecWindow, AStopByHandEndsTheRewindsWaitToo)
{
    TapeRecForm &form = openInTeaching();
    ASSERT_TRUE(lab.clickSource(1));
    lab.batch();
    ASSERT_TRUE(lab.click(button(0, TapeRewindButton)));
    lab.batch();
    ASSERT_TRUE(lab.click(button(0, TapeStopButton)));
    // A Stop by hand also stops the go-back timer, which is why late answers cannot end anything
    // afterwards.
    EXPECT_EQ(lab.batch(), StopAll);
    EXPECT_FALSE(form.GoBackTimer().isActive());

    // A recording started now is not ended by the boxes' late answers.
    ASSERT_TRUE(lab.click(button(0, TapeActionButton)));
    lab.batch();
    // All four boxes answer after the rewind was cancelled; the new recording keeps running and no
    // frame goes out.
    lab.answer({1, 2, 3, 4}, 'O');
    EXPECT_FALSE(form.GoBackTimer().isActive());
    EXPECT_EQ(c().recorders.DeckState, DeckRecording);
    EXPECT_EQ(lab.batch(), Frames{});
}

TEST_F(TapeRecWindow, ThePlayTabDrivesOneStudentsDeckAndATabChangeStopsIt)
{
    TapeRecForm &form = openInTeaching();
    // Index 2 on the panel is the CD's button; the asserts below check its type and that it is
    // visible before the tab changes.
    const int cd = 2; // the CD's source button
    ASSERT_EQ(c().panel.SourceButtons[cd].SourceType, 6);
    EXPECT_TRUE(c().panel.MusicButton[cd].Visible);

    // The play tab: the boxes' routing ends and their path is set.
    ASSERT_TRUE(lab.clickTab(TapePlayTab));
    // Opening the play tab ends the boxes' routing and sends P0J00, the frame SendDeckPathJ sends
    // on its own.
    EXPECT_EQ(lab.batch(), Frames({"F 00 00 {}", "T 00 00", "H 81 00", "P0J00"}));
    EXPECT_EQ(c().modes.RecWindowTab, TapePlayTab);
    EXPECT_FALSE(c().panel.MusicButton[cd].Visible) << "only the teacher's source on the play tab";
    for (int b : {TapeRewindButton, TapeStopButton, TapeActionButton})
        EXPECT_FALSE(enabled(1, b)) << "no student chosen";
    for (int b : {TapeRewindButton, TapeStopButton, TapeActionButton})
        EXPECT_FALSE(enabled(0, b));

    // Choosing a student enables Rewind and Play, but not Stop, since nothing is running yet.
    lab.chooseStudent(QStringLiteral("  3"));
    EXPECT_TRUE(enabled(1, TapeRewindButton));
    EXPECT_TRUE(enabled(1, TapeActionButton));

    // Play: the teacher hears the seat, then the deck plays side A.
    ASSERT_TRUE(lab.click(button(1, TapeActionButton)));
    // The frames from k0A00 on match SequencePlaySeatA of the deck table with seat 03 in place of
    // 05; the frames before them route seat 3 to the teacher.
    EXPECT_EQ(lab.batch(), Frames({"z 00 00", "F 00 00 {}", "S 81 02 {10}", "y 00 00", "k0A00", "m 00 00", "k0X00",
                                   "t 03 00", "P0G00", "t 03 00", "k0F00"}));
    // Seat 3 shows as playing in both the seat table and the new recorder state, and OperSeat
    // remembers it for the stop.
    EXPECT_EQ(c().seats.SeatInfo[3].RecState, DeckPlaying);
    EXPECT_EQ(c().seats.SeatRecState[3].New, DeckPlaying);
    EXPECT_EQ(c().recorders.OperSeat, 3);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Operate cassette ( Playing ... )"));
    EXPECT_EQ(button(1, TapeStopButton)->toolTip(), QStringLiteral(" Stop playing "));
    EXPECT_FALSE(enabled(1, TapeRewindButton));
    EXPECT_FALSE(form.StudentFrame()->isEnabled());
    EXPECT_EQ(form.Patch(1)->geometry().center(), button(1, TapeActionButton)->geometry().center());

    // Back to the record tab: the student's deck stops first.
    ASSERT_TRUE(lab.clickTab(TapeRecordTab));
    // The stop-seat sequence for seat 3 goes first, then the teacher's routing is cleared, then
    // the same frames the play tab sends when it opens.
    EXPECT_EQ(lab.batch(), Frames({"M 00 00", "P0J00", "P0E00", "s 03 00", "t 03 00", "k0B00", "z 00 00",
                                   "F 00 00 {}", "S 81 02 {}", "y 00 00", "F 00 00 {}", "T 00 00", "H 81 00",
                                   "P0J00"}));
    EXPECT_EQ(c().seats.SeatInfo[3].RecState, DeckStopped);
    // An OperSeat of -1 means no seat is being operated.
    EXPECT_EQ(c().recorders.OperSeat, -1);
    EXPECT_TRUE(c().panel.MusicButton[cd].Visible);
    EXPECT_TRUE(enabled(0, TapeRewindButton));
    EXPECT_TRUE(enabled(0, TapeActionButton));
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Operate cassette"));
}

TEST_F(TapeRecWindow, AOneSeatRewindEndsWithThePlayTabsStopOnceItsBoxAnswers)
{
    TapeRecForm &form = openInTeaching();
    ASSERT_TRUE(lab.clickTab(TapePlayTab));
    lab.batch();
    lab.chooseStudent(QStringLiteral("  2"));

    ASSERT_TRUE(lab.click(button(1, TapeRewindButton)));
    // These frames are SequenceRewindSeatA with seat 02.
    EXPECT_EQ(lab.batch(), Frames({"k0A00", "m 00 00", "k0X00", "t 02 00", "k0J00"}));
    // Only the operated seat is marked busy, so the rewind waits for box 2 alone.
    EXPECT_TRUE(c().recorders.TapeSeatBusy[2]);
    EXPECT_FALSE(c().recorders.TapeSeatBusy[1]) << "only the operated seat waits";
    ASSERT_TRUE(form.GoBackTimer().isActive());
    EXPECT_TRUE(seatBlink().isActive());
    EXPECT_FALSE(enabled(1, TapeActionButton));
    EXPECT_FALSE(form.StudentFrame()->isEnabled());

    // A tick before box 2 answers sends nothing.
    lab.goBackTick();
    EXPECT_EQ(lab.batch(), Frames{});
    lab.answer({2}, 'O');
    lab.goBackTick();
    // Once box 2 has answered, the next tick runs the play tab's stop for seat 2 and clears the
    // teacher's routing, but does not send the tab's opening frames again.
    EXPECT_EQ(lab.batch(), Frames({"M 00 00", "P0J00", "P0E00", "s 02 00", "t 02 00", "k0B00", "z 00 00",
                                   "F 00 00 {}", "S 81 02 {}", "y 00 00"}));
    EXPECT_FALSE(form.GoBackTimer().isActive());
    EXPECT_EQ(c().recorders.OperSeat, -1);
    EXPECT_TRUE(form.StudentFrame()->isEnabled()) << "the next student can be chosen";
    EXPECT_TRUE(enabled(1, TapeActionButton));
    EXPECT_FALSE(enabled(1, TapeStopButton));
    EXPECT_EQ(WindowTimers::tag(seatBlink()), QStringLiteral("STOP"));
}

TEST_F(TapeRecWindow, ExamItemNineOpensItAndLeavingTheExamStopsAndClosesIt)
{
    ASSERT_TRUE(lab.clickFunction(ExamFunction));
    lab.batch();
    ASSERT_TRUE(lab.clickItem(ExamFunction, 9));
    ASSERT_NE(lab.tapeForm(), nullptr);
    EXPECT_EQ(c().core.CurrentFunctionItem, 9);
    ASSERT_TRUE(lab.clickSource(1));
    lab.batch();
    ASSERT_TRUE(lab.click(lab.tapeForm()->Button(0, TapeActionButton)));
    EXPECT_EQ(lab.batch(), Frames({"k0A00", "m 00 00", "k0X00", "k0G00"}));

    // A second click on the exam function leaves the exam.
    ASSERT_TRUE(lab.clickFunction(ExamFunction));
    // The function's own end first (routes, boxes' mode), then the window
    // stops the decks as its Stop does.
    const Frames leaving = lab.batch();
    const Frames stop{"k0A00", "M 00 00", "S 81 02 {}", "xAA00"};
    // std::search looks for the stop frames as one unbroken run anywhere in the batch, because the
    // function's own frames come before them.
    EXPECT_NE(std::search(leaving.begin(), leaving.end(), stop.begin(), stop.end()), leaving.end())
        << ::testing::PrintToString(leaving);
    EXPECT_EQ(lab.tapeForm(), nullptr);
    EXPECT_FALSE(ItemButtonOn(c(), ExamFunction, 9));
    EXPECT_EQ(c().modes.RecWindowRecording, 0);
}

TEST_F(TapeRecWindow, AtShutdownItClosesWithoutAFrame)
{
    TapeRecForm &form = openInTeaching();
    ASSERT_TRUE(lab.clickSource(1));
    lab.batch();
    ASSERT_TRUE(lab.click(form.Button(0, TapeActionButton)));
    lab.batch();

    // The flag is set only for this unload and cleared right after it. The window closes without
    // sending frames and leaves item 8 on.
    c().core.ShuttingDown = true;
    UnloadTapeRecForm(c());
    c().core.ShuttingDown = false;
    EXPECT_EQ(lab.tapeForm(), nullptr);
    EXPECT_EQ(lab.batch(), Frames{});
    EXPECT_TRUE(ItemButtonOn(c(), TuitionFunction, 8)) << "the shutdown itself ends the function";
}

// In the exam, boxes with a display read replies as the exam's answer
// fetch; the decks' answers still end the rewind, and no student gets an
// answer from them.
TEST(TapeRecInExam, ARewindOfAllEndsOnTheDecksAnswersWhenBoxesHaveADisplay)
{
    RecorderWindowLab lab;
    // A lab of its own, started with student displays enabled, so the boxes' replies go through
    // the exam's answer fetch.
    ASSERT_TRUE(lab.start([](AdvanceOptions &o) { o.OptStudentLcdDisp = true; }));
    Console &c = lab.c();
    ASSERT_TRUE(lab.clickFunction(ExamFunction));
    lab.batch();
    ASSERT_TRUE(lab.clickItem(ExamFunction, 9));
    ASSERT_NE(lab.tapeForm(), nullptr);
    TapeRecForm &form = *lab.tapeForm();
    ASSERT_TRUE(lab.clickSource(1));
    lab.batch();
    ASSERT_TRUE(RecorderWindowLab::click(form.Button(0, TapeRewindButton)));
    lab.batch();
    // The test requires the reply mode the host link is in after the rewind in the exam with
    // displays, so that the answers below are read in that mode.
    ASSERT_EQ(c.hostlink.ExpectedReplyMode, 15);
    ASSERT_TRUE(form.GoBackTimer().isActive());

    lab.answer({1, 2, 3, 4}, 'O');
    lab.goBackTick();
    // The deck replies still end the rewind with the record tab's stop frames.
    EXPECT_EQ(lab.batch(), Frames({"k0A00", "M 00 00", "S 81 02 {2}", "xAA00"}));
    EXPECT_FALSE(form.GoBackTimer().isActive());
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Operate cassette"));
    // For each of seats 1 to 4, entry 1 of its exam answers stays empty: the deck replies are not
    // stored as a student's answer.
    for (int seat = 1; seat <= 4; ++seat)
        EXPECT_EQ(c.exam.StudentAnswers[size_t(seat)][1], QString()) << seat;
}
