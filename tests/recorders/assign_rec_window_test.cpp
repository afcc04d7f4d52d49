// Recording on every student box from group broadcast (item 3) in the
// running console: the segment chosen, Record, Pause and Stop clicked as
// the teacher does, the frames read at the fake host byte for byte with
// the window's wait on the console's clock between the presses, the boxes'
// full-storage reports listed, and the segment and place the window had
// offered again.
#include "box_recorder_lab.h"

#include "core/console.h"
#include "core/core_state.h"
#include "core/main_windows_state.h"
#include "hostlink/hostlink_state.h"
#include "mainwin/main_form.h"
#include "mainwin/teacher_class_frame.h"
#include "modes/modes_state.h"
#include "panel/item_marks.h"
#include "platform/twips.h"
#include "recorders/box_recorders.h"
#include "recorders/recorders_state.h"
#include "support/class_pick.h"

#include <QComboBox>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

namespace {

constexpr RecorderSide Rec = RecorderSide::Record;

class AssignRecWindow : public BoxRecorderTest {
protected:
    BoxRecorderWindow &openIt() { return open(BroadcastFunction, 3); }
    QStringList fullList()
    {
        QStringList lines;
        for (int row = 0; row < form().FullList()->count(); ++row)
            lines << form().FullList()->item(row)->text();
        return lines;
    }
};

} // namespace

TEST_F(AssignRecWindow, GroupBroadcastItemThreeOpensItOnTopWithNothingChosen)
{
    BoxRecorderWindow &window = openIt();
    EXPECT_EQ(window.objectName(), QStringLiteral("AssignRecForm"));
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(window.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(window.isModal());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Operate student box"));
    EXPECT_TRUE(ItemButtonOn(c(), BroadcastFunction, 3));
    const QRect main = c().mainwin.MainWindow->frameGeometry();
    EXPECT_LE((window.geometry().center() - main.center()).manhattanLength(), 4) << "centred";

    EXPECT_EQ(window.NoCombo()->count(), 99);
    EXPECT_EQ(window.NoCombo()->itemText(0), QStringLiteral("  1"));
    EXPECT_EQ(window.NoCombo()->itemText(98), QStringLiteral(" 99"));
    EXPECT_EQ(window.NoCombo()->currentIndex(), -1);
    EXPECT_EQ(window.Tabs()->count(), 1);
    EXPECT_EQ(window.Tabs()->tabText(0), text("MStr_DigRecItem(7)"));
    EXPECT_EQ(buttons(Rec), QStringLiteral("---")) << "no segment: nothing works";
    EXPECT_EQ(button(Rec, BoxRecPause)->toolTip(), text("MStr_DigRecItem(1)"));
    EXPECT_EQ(button(Rec, BoxRecStop)->toolTip(), text("MStr_DigRecItem(2)"));
    EXPECT_EQ(button(Rec, BoxRecStart)->toolTip(), text("MStr_DigRecItem(7)"));
    chooseSegment(5);
    EXPECT_EQ(buttons(Rec), QStringLiteral("--P")) << "a segment: Record works";
    EXPECT_EQ(lab.batch(), Frames{});
}

// Record, Pause, Pause, Stop: each press sends, then the window waits
// 200 ms on the console's clock before its buttons take the next one.
TEST_F(AssignRecWindow, RecordPausePauseStopOnEveryBox)
{
    BoxRecorderWindow &window = openIt();
    chooseSegment(5);
    struct Step {
        int button;
        Frames frames;
        const char *shown;
        const char *caption;
        int recording;
    };
    const Step steps[] = {
        {BoxRecStart, {"r 05 00"}, "PPP", "Operate student box ( Be recording... )", 0xFF},
        {BoxRecPause, {"f 00 00"}, "PPP", "Operate student box ( Be recording... )", 0xFF},
        {BoxRecPause, {"f 00 00"}, "PPP", "Operate student box ( Be recording... )", 0xFF},
        {BoxRecStop, {"s 00 00"}, "--P", "Operate student box", 0},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.button);
        const Press done = press(Rec, step.button);
        EXPECT_EQ(done.frames, step.frames);
        EXPECT_EQ(done.tookMs, BoxRecSettleMs);
        EXPECT_EQ(buttons(Rec), QLatin1String(step.shown));
        EXPECT_EQ(window.windowTitle(), QLatin1String(step.caption));
        EXPECT_EQ(c().modes.RecWindowRecording, step.recording);
        EXPECT_EQ(c().recorders.AssignRecording, step.recording != 0);
        EXPECT_EQ(window.SegFrame()->isEnabled(), step.recording == 0) << "the segment stays while it records";
    }
}

TEST_F(AssignRecWindow, RecordAndPlayAreIgnoredWhereTheyDoNothing)
{
    openIt();
    chooseSegment(12);
    press(Rec, BoxRecStart);
    // Record while it records, and while it pauses: nothing.
    for (int pauses : {0, 1}) {
        if (pauses)
            press(Rec, BoxRecPause);
        ASSERT_TRUE(RecorderWindowLab::click(button(Rec, BoxRecStart)));
        EXPECT_EQ(lab.batch(), Frames{});
    }
    EXPECT_EQ(button(Rec, BoxRecStop)->toolTip(), QStringLiteral(" Stop recording "));
}

TEST_F(AssignRecWindow, FullStorageReportsAreListedUntilTheNextRecording)
{
    BoxRecorderWindow &window = openIt();
    chooseSegment(5);
    press(Rec, BoxRecStart);
    ASSERT_TRUE(lab.reply(3, "U", [&] { return window.FullList()->count() == 1; }));
    EXPECT_EQ(fullList(), QStringList{QStringLiteral("DISK FULL  >    3.  Student 3")});
    EXPECT_EQ(window.FullList()->currentRow(), 0) << "the new line is selected";
    // The teacher's box is no student's.
    lab.lab.host.send(FakeHostUnit::replyFrame(81, "U"));
    press(Rec, BoxRecStop);
    EXPECT_EQ(fullList().size(), 1) << "the list stays after Stop";
    press(Rec, BoxRecStart);
    EXPECT_EQ(fullList(), QStringList()) << "a new recording empties it";
    press(Rec, BoxRecStop);
}

// Closing the window while it records stops every box first; the segment
// and the place are offered by the next box-recorder window, until the
// teacher or the class changes.
TEST_F(AssignRecWindow, ClosingStopsTheRecordingAndTheNextWindowOpensWhereThisOneWas)
{
    BoxRecorderWindow &window = openIt();
    chooseSegment(7);
    press(Rec, BoxRecStart);
    press(Rec, BoxRecPause);
    window.move(window.pos() + QPoint(36, 24));
    const QPoint place = window.pos();
    ASSERT_TRUE(RecorderWindowLab::click(window.CloseButton()));
    EXPECT_EQ(lab.boxForm(), nullptr);
    EXPECT_EQ(lab.batch(), Frames{"s 00 00"});
    EXPECT_EQ(c().modes.RecWindowRecording, 0);
    EXPECT_FALSE(c().recorders.AssignRecording);
    EXPECT_FALSE(ItemButtonOn(c(), BroadcastFunction, 3)) << "its item goes off";
    EXPECT_EQ(c().core.CurrentFunctionItem, 0);
    EXPECT_EQ(c().recorders.AssignSegment, 7);
    EXPECT_EQ(c().recorders.AssignWindowLeft, pixelsToTwips(place.x()));
    EXPECT_EQ(c().recorders.AssignWindowTop, pixelsToTwips(place.y()));

    ASSERT_TRUE(lab.clickItem(BroadcastFunction, 3));
    ASSERT_NE(lab.boxForm(), nullptr);
    EXPECT_EQ(form().pos(), place);
    EXPECT_EQ(form().NoCombo()->currentText(), QStringLiteral("  7"));
    EXPECT_EQ(buttons(Rec), QStringLiteral("--P"));

    // Leaving the function closes it. Another class: the next window is
    // centred with no segment.
    ASSERT_TRUE(lab.clickFunction(BroadcastFunction));
    EXPECT_EQ(lab.boxForm(), nullptr);
    MainForm &main = *c().mainwin.MainWindow;
    ASSERT_TRUE(main.TeacherClass()->ClassCombo()->isEnabled());
    PickWithKeys(main.TeacherClass()->ClassCombo(), QStringLiteral("1B"));
    ASSERT_EQ(c().core.CurrentClass, QStringLiteral("1B"));
    open(BroadcastFunction, 3);
    const QRect centre = c().mainwin.MainWindow->frameGeometry();
    EXPECT_LE((form().geometry().center() - centre.center()).manhattanLength(), 4);
    EXPECT_EQ(form().NoCombo()->currentIndex(), -1);
    EXPECT_EQ(buttons(Rec), QStringLiteral("---"));
}

TEST_F(AssignRecWindow, AFunctionKeyActsAsOnTheConsole)
{
    BoxRecorderWindow &window = openIt();
    EXPECT_TRUE(functionKeyActs(&window));
}
