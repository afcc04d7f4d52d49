// Recording on every box, or playing one student's box, from teaching
// item 7 and exam item 10 in the running console: the tabs, the student
// list of the seated class, the play side's states on the seat's face and
// in the frames at the fake host, the sources a recording needs, a change
// of tab while a side runs, and the exam's listening marks let go at Stop.
#include "box_recorder_lab.h"

#include "core/advance_options.h"
#include "core/console.h"
#include "core/main_windows_state.h"
#include "core/seat_tables_state.h"
#include "mainwin/main_form.h"
#include "modes/modes_state.h"
#include "panel/item_marks.h"
#include "panel/panel_frames.h"
#include "panel/panel_state.h"
#include "recorders/box_recorders.h"
#include "recorders/recorders_state.h"
#include "support/class_pick.h"
#include "support/run_events.h"
#include "support/seat_map_input.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

namespace {

constexpr RecorderSide Rec = RecorderSide::Record;
constexpr RecorderSide Play = RecorderSide::Play;

class AssignRecPlayWindow : public BoxRecorderTest {
protected:
    BoxRecorderWindow &openInTeaching() { return open(TuitionFunction, 7); }
    bool showTab(int tab) { return RecorderWindowLab::clickTab(form().Tabs(), tab); }
};

} // namespace

TEST_F(AssignRecPlayWindow, TeachingItemSevenOpensBothTabsWithTheClassesStudents)
{
    BoxRecorderWindow &window = openInTeaching();
    EXPECT_EQ(window.objectName(), QStringLiteral("AssignRecPlayForm"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Operate student box"));
    ASSERT_EQ(window.Tabs()->count(), 2);
    EXPECT_EQ(window.Tabs()->tabText(0), text("MStr_DigRecItem(7)"));
    EXPECT_EQ(window.Tabs()->tabText(1), text("MStr_DigRecItem(3)"));
    EXPECT_EQ(window.Tabs()->currentIndex(), 0);
    EXPECT_EQ(c().modes.RecWindowTab, 0);
    EXPECT_EQ(window.StudentLabel()->text(), QStringLiteral("Student"));
    QStringList students;
    for (int i = 0; i < window.StudentCombo()->count(); ++i)
        students << window.StudentCombo()->itemText(i);
    EXPECT_EQ(students, QStringList({"  1. Student 1", "  2. Student 2", "  3. Student 3", "  4. Student 4"}));
    EXPECT_EQ(window.StudentCombo()->width(), 153) << "1840 twips";
    EXPECT_EQ(button(Play, BoxRecStart)->toolTip(), text("MStr_DigRecItem(3)"));
    EXPECT_EQ(buttons(Rec), QStringLiteral("---"));
    EXPECT_EQ(buttons(Play), QStringLiteral("---"));

    ASSERT_TRUE(showTab(1));
    EXPECT_EQ(c().modes.RecWindowTab, 1);
    chooseSegment(3);
    EXPECT_EQ(buttons(Play), QStringLiteral("---")) << "a student is wanted too";
    chooseEntry(QStringLiteral("  2. Student 2"));
    EXPECT_EQ(buttons(Play), QStringLiteral("--P"));
    EXPECT_EQ(buttons(Rec), QStringLiteral("---")) << "the record side waits for its tab";
}

// Play, Play, Pause, Play, Pause on student 2's box: Play while it plays
// or pauses does nothing, the second Pause resumes the box with the same
// "f".
TEST_F(AssignRecPlayWindow, PlayPausePlayPauseOnOneStudentsBox)
{
    BoxRecorderWindow &window = openInTeaching();
    ASSERT_TRUE(showTab(1));
    chooseSegment(3);
    chooseEntry(QStringLiteral("  2. Student 2"));
    lab.batch();
    struct Step {
        int button;
        Frames frames;
        int face;
        const char *shown;
        int tookMs;
    };
    // The play frames wait 5 ms for the box before the last "t".
    const Step steps[] = {
        {BoxRecStart, {"t 02 00", "P0G00", "t 02 00", "Q 03 00", "t 00 00"}, RecPlaying, "PPP", 205},
        {BoxRecStart, {}, RecPlaying, "PPP", 0},
        {BoxRecPause, {"f 02 00"}, RecPaused, "PPP", 200},
        {BoxRecStart, {}, RecPaused, "PPP", 0},
        {BoxRecPause, {"f 02 00"}, RecPlaying, "PPP", 200},
        {BoxRecStop, {"P0J00", "P0E00", "s 02 00"}, RecStopped, "--P", 200},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.button);
        const Press done = press(Play, step.button);
        EXPECT_EQ(boxFrames(done.frames), step.frames);
        EXPECT_EQ(done.tookMs, step.tookMs);
        EXPECT_EQ(seatFace(2), step.face);
        EXPECT_EQ(c().seats.SeatInfo[2].RecState, step.face);
        EXPECT_EQ(buttons(Play), QLatin1String(step.shown));
        EXPECT_EQ(window.InfoFrame()->isEnabled(), step.face == RecStopped);
    }
    EXPECT_EQ(c().recorders.OperSeat, -1);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Operate student box"));
}

TEST_F(AssignRecPlayWindow, RecordingNeedsASourceThatTheStudentsHear)
{
    openInTeaching();
    chooseSegment(9);
    QStringList &messages = lab.lab.app.messages;
    ASSERT_TRUE(RecorderWindowLab::click(button(Rec, BoxRecStart)));
    EXPECT_EQ(messages, QStringList{"Please select audio source."});
    EXPECT_EQ(lab.batch(), Frames{});
    messages.clear();
    ASSERT_TRUE(lab.clickSource(6));
    lab.batch();
    ASSERT_TRUE(RecorderWindowLab::click(button(Rec, BoxRecStart)));
    EXPECT_EQ(messages, QStringList{"Audio not broadcast to student's headset"});
    EXPECT_EQ(lab.batch(), Frames{});
    EXPECT_EQ(buttons(Rec), QStringLiteral("--P")) << "still stopped";
    messages.clear();
    ASSERT_TRUE(lab.clickSource(6));
    ASSERT_TRUE(lab.clickSource(1));
    lab.batch();
    EXPECT_EQ(press(Rec, BoxRecStart).frames, Frames{"r 09 00"}) << "the teacher's own source needs no broadcast";
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_FALSE(form().InfoFrame()->isEnabled());
}

// A change of tab while the record side runs stops every box first, hides
// the sources but the teacher's, resets the routing and, in teaching,
// sets the boxes' audio path J.
TEST_F(AssignRecPlayWindow, ChangingTheTabStopsTheRecordingFirst)
{
    openInTeaching();
    chooseSegment(4);
    ASSERT_TRUE(lab.clickSource(1));
    lab.batch();
    press(Rec, BoxRecStart);
    ASSERT_TRUE(showTab(1));
    const Frames frames = lab.batch();
    ASSERT_GE(frames.size(), 2u);
    EXPECT_EQ(frames.front(), "s 00 00");
    EXPECT_EQ(frames.back(), "P0J00");
    EXPECT_EQ(c().modes.RecWindowRecording, 0);
    EXPECT_FALSE(c().recorders.AssignRecording);
    EXPECT_EQ(buttons(Rec), QStringLiteral("---"));
    EXPECT_FALSE(c().panel.MusicButton[2].Visible) << "the play tab offers only the teacher's source";
    EXPECT_TRUE(c().panel.MusicButton[1].Visible);
}

TEST_F(AssignRecPlayWindow, StopOnThePlayTabGivesTheStudentListTheKeys)
{
    BoxRecorderWindow &window = openInTeaching();
    ASSERT_TRUE(showTab(1));
    chooseSegment(3);
    chooseEntry(QStringLiteral("  4. Student 4"));
    press(Play, BoxRecStart);
    press(Play, BoxRecStop);
    EXPECT_EQ(window.focusWidget(), window.StudentCombo());
}

// In the exam, a seat clicked while the boxes record is the one the
// teacher listens to; Stop lets every listening mark go.
TEST_F(AssignRecPlayWindow, InTheExamStopAfterARecordingClearsTheListeningMarks)
{
    // The exam lets the teacher listen to a recording seat.
    c().options.OptRecEarSpy = QStringLiteral("True");
    open(ExamFunction, 10);
    chooseSegment(6);
    ASSERT_TRUE(lab.clickSource(1));
    lab.batch();
    press(Rec, BoxRecStart);
    clickSeat(c(), 3);
    ASSERT_TRUE(runEventsUntil([&] { return c().seats.PendingFlag10[3].New; }));
    // Enter on the console's keyboard.
    PressAndReleaseKey(c().mainwin.MainWindow->TempText(), Qt::Key_Return);
    EXPECT_TRUE(c().seats.PendingFlag10[3].Committed);
    ASSERT_TRUE(c().seats.SeatInfo[3].ListenIn);
    lab.batch();
    press(Rec, BoxRecStop);
    EXPECT_FALSE(c().seats.SeatInfo[3].ListenIn);
    EXPECT_FALSE(c().seats.PendingFlag10[3].New);
    EXPECT_FALSE(c().seats.PendingFlag10[3].Committed);
}

TEST_F(AssignRecPlayWindow, AFunctionKeyActsAsOnTheConsole)
{
    BoxRecorderWindow &window = openInTeaching();
    EXPECT_TRUE(functionKeyActs(&window));
}

// A student whose seat went out of use after the list was made has no box
// to play: Play sends nothing and no seat's recorder changes.
TEST_F(AssignRecPlayWindow, AStudentWhoseSeatWentOutOfUseGetsNothing)
{
    openInTeaching();
    ASSERT_TRUE(showTab(1));
    chooseSegment(3);
    chooseEntry(QStringLiteral("  2. Student 2"));
    lab.batch();
    // The box at seat 2 dropped out of the class meanwhile.
    c().seats.SeatInfo[2].Active = false;
    ASSERT_TRUE(RecorderWindowLab::click(button(Play, BoxRecStart)));
    EXPECT_EQ(lab.batch(), Frames{});
    EXPECT_EQ(buttons(Play), QStringLiteral("--P")) << "still stopped";
    for (int seat = 0; seat <= 4; ++seat)
        EXPECT_NE(c().seats.SeatRecState[size_t(seat)].New, RecPlaying) << seat;
    EXPECT_EQ(c().recorders.OperSeat, -1);
}
