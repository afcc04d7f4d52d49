// Playing one booth's box from the interpreter system (item 3) in the
// running console: the booth list from the seats' booths, the booth-0
// seat played on its own box, the pictures lit by the state (nothing
// blinks, nothing waits), Play resuming a pause, and the seat stopped on
// the seat map when the window goes.
#include "box_recorder_lab.h"

#include "core/console.h"
#include "core/core_state.h"
#include "core/seat_tables_state.h"
#include "core/settings_tables.h"
#include "panel/item_marks.h"
#include "panel/panel_state.h"
#include "recorders/box_recorders.h"
#include "recorders/recorders_state.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace {

constexpr RecorderSide Play = RecorderSide::Play;

class AssignPlayWindow : public BoxRecorderTest {
protected:
    void SetUp() override
    {
        BoxRecorderTest::SetUp();
        // Booth 0 at seat 3, booth 2 at seat 1 (the table holds the booth
        // number + 1).
        c().settings.SeatBoothTable[3] = 1;
        c().settings.SeatBoothTable[1] = 3;
    }
    BoxRecorderWindow &openIt() { return open(TranSysFunction, 3); }
    // The lit pictures of Pause, Stop and Play: "L" lit, "d" dark.
    QString lit()
    {
        QString shown;
        const RecorderSideView view = BoxRec_View(c()).sides[size_t(Play)];
        for (ButtonPicture picture : view.pictures)
            shown += picture == ButtonPicture::Lit ? QLatin1Char('L') : QLatin1Char('d');
        return shown;
    }
};

} // namespace

TEST_F(AssignPlayWindow, InterpreterItemThreeListsTheBooths)
{
    BoxRecorderWindow &window = openIt();
    EXPECT_EQ(window.objectName(), QStringLiteral("AssignPlayForm"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Operate student box"));
    EXPECT_EQ(window.Tabs(), nullptr);
    EXPECT_EQ(window.StudentLabel()->text(), text("MStr_SimpleIK"));
    QStringList booths;
    for (int i = 0; i < window.StudentCombo()->count(); ++i)
        booths << window.StudentCombo()->itemText(i);
    EXPECT_EQ(booths, QStringList({"  0", "  2"}));
    EXPECT_EQ(window.StudentCombo()->width(), 66) << "792 twips";
    EXPECT_EQ(button(Play, BoxRecStart)->objectName(), QStringLiteral("PlayButton"));
    EXPECT_EQ(button(Play, BoxRecStart)->toolTip(), text("MStr_DigRecItem(3)"));
    EXPECT_EQ(buttons(Play), QStringLiteral("---"));
    chooseSegment(4);
    EXPECT_EQ(buttons(Play), QStringLiteral("---")) << "a booth is wanted too";
    chooseEntry(QStringLiteral("  0"));
    EXPECT_EQ(buttons(Play), QStringLiteral("--P"));
    EXPECT_EQ(lit(), QStringLiteral("ddd"));
}

// Play, Pause, Pause, Play, Stop on booth 0's seat: the second Pause does
// nothing, Play resumes with "f"; the button of the state is lit and no
// press waits.
TEST_F(AssignPlayWindow, TheBoothZeroSeatPlaysOnItsOwnBox)
{
    BoxRecorderWindow &window = openIt();
    chooseSegment(4);
    chooseEntry(QStringLiteral("  0"));
    lab.batch();
    struct Step {
        int button;
        Frames frames;
        int face;
        const char *lit;
        int tookMs;
    };
    const Step steps[] = {
        {BoxRecStart, {"t 03 00", "P0G00", "t 03 00", "Q 04 00", "t 00 00"}, RecPlaying, "ddL", 5},
        {BoxRecPause, {"f 03 00"}, RecPaused, "Ldd", 0},
        {BoxRecPause, {}, RecPaused, "Ldd", 0},
        {BoxRecStart, {"f 03 00"}, RecPlaying, "ddL", 0},
        {BoxRecStop, {"P0J00", "P0E00", "s 03 00"}, RecStopped, "ddd", 0},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.button);
        const Press done = press(Play, step.button);
        EXPECT_EQ(boxFrames(done.frames), step.frames);
        EXPECT_EQ(done.tookMs, step.tookMs);
        EXPECT_EQ(seatFace(3), step.face);
        EXPECT_EQ(lit(), QLatin1String(step.lit));
        EXPECT_EQ(window.InfoFrame()->isEnabled(), step.face == RecStopped) << "booth and segment stay fixed";
        EXPECT_FALSE(window.FlashTimer().isActive()) << "nothing blinks";
        EXPECT_EQ(window.windowTitle(), QStringLiteral("Operate student box"));
    }
}

TEST_F(AssignPlayWindow, ClosingWhilePlayingStopsTheSeatOnTheMapAndGivesTheSourcesBack)
{
    ASSERT_TRUE(lab.clickFunction(TranSysFunction));
    lab.batch();
    const std::vector<bool> before = {c().panel.MusicButton[1].Visible, c().panel.MusicButton[2].Visible};
    ASSERT_TRUE(lab.clickItem(TranSysFunction, 3));
    ASSERT_NE(lab.boxForm(), nullptr);
    BoxRecorderWindow &window = form();
    EXPECT_FALSE(c().panel.MusicButton[2].Visible) << "only the teacher's source while it is open";
    chooseSegment(4);
    chooseEntry(QStringLiteral("  2"));
    press(Play, BoxRecStart);
    EXPECT_EQ(seatFace(1), RecPlaying);
    EXPECT_EQ(c().recorders.OperSeat, 1);
    ASSERT_TRUE(RecorderWindowLab::click(window.CloseButton()));
    EXPECT_EQ(lab.boxForm(), nullptr);
    EXPECT_EQ(seatFace(1), RecStopped);
    EXPECT_EQ(c().seats.SeatRecState[1].Committed, RecStopped);
    EXPECT_EQ(c().recorders.OperSeat, -1);
    EXPECT_FALSE(ItemButtonOn(c(), TranSysFunction, 3));
    EXPECT_EQ(c().core.CurrentFunctionItem, 0);
    EXPECT_EQ((std::vector<bool>{c().panel.MusicButton[1].Visible, c().panel.MusicButton[2].Visible}), before);
    EXPECT_EQ(c().recorders.AssignSegment, 4);
}

TEST_F(AssignPlayWindow, WithoutBoothsNothingCanPlay)
{
    c().settings.SeatBoothTable.fill(0);
    BoxRecorderWindow &window = openIt();
    EXPECT_EQ(window.StudentCombo()->count(), 0);
    chooseSegment(4);
    EXPECT_EQ(buttons(Play), QStringLiteral("---"));
}

TEST_F(AssignPlayWindow, AFunctionKeyActsAsOnTheConsole)
{
    BoxRecorderWindow &window = openIt();
    EXPECT_TRUE(functionKeyActs(&window));
}
