// The function buttons of both consoles: the order of a switch, its
// guards, the deferred click and its replay, and what the console shows
// after a switch on or off.
#include "boxcmd/source_table.h"
#include "classes/broadcast_group_form.h"
#include "classes/exercise_team_form.h"
#include "core/advance_options.h"
#include "core/core_state.h"
#include "core/main_windows_state.h"
#include "core/runtime_state.h"
#include "core/seat_tables_state.h"
#include "mainwin/mainwin_state.h"
#include "mainwin_fixture.h"
#include "modes/modes_state.h"
#include "panel/panel_state.h"
#include "rating/rating_state.h"
#include "support/memory_serial_port.h"
#include "support/modal_answerer.h"

#include "mouse_events.h"

#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Each test starts from a console marked ready with startup done. Clicks go straight to
// FunctionButton_Click on the chosen window, and two modal answerers confirm the plan windows that
// group exercise and group broadcast open, counting how often each was shown.
class FunctionSwitch : public ::testing::Test, protected MainWinFixture {
protected:
    FunctionSwitch()
    {
        console().runtime.ConsoleReady = true;
        console().core.StartupDone = true;
    }
    // Without a window argument the click comes from the main console. The floating console's
    // tests pass ConsoleWindow::HandBox.
    void click(int function, ConsoleWindow window = ConsoleWindow::Main)
    {
        FunctionButton_Click(console(), window, function);
    }
    // Reads the panel state of one console window, so each test checks the button marks, frames
    // and combo states that window would show.
    ConsoleWindowPanel &view(ConsoleWindow window = ConsoleWindow::Main) { return View(console(), window); }
    // The plan windows of group exercise and group broadcast, confirmed as
    // they open (the broadcast with vertical groups).
    ModalAnswerer<ExerciseTeamForm> teamPlan{[](ExerciseTeamForm &form) { mouseClick(form.SetButton()); }};
    ModalAnswerer<BroadcastGroupForm> groupPlan{[](BroadcastGroupForm &form) {
        mouseClickMark(form.TypeOption(1));
        mouseClick(form.SetButton());
    }};
};

} // namespace

TEST_F(FunctionSwitch, SwitchOnQuietsTheHardwareThenEntersTheFunction)
{
    Console &c = console();
    // These flags are set before the click because a switch-on must reset each of them, and the
    // checks below see whether it did.
    c.mainwinState.HintSeat = 7;
    c.mainwin.StatusPanelText[3] = QStringLiteral("2");
    c.mainwinState.VideoSpyOn = true;
    c.options.OptStudentFixCcd = true;
    c.seats.SeatInfo[4].Talk = true;
    c.rating.RecordingUnsaved = true;
    c.options.OptSkipHardware = false;
    // OptSkipHardware is false, so the switch writes its frames to the host link, and the memory
    // ports keep them for the checks that follow.
    const MemoryPorts ports = openMemoryHostLink(c);
    click(2);
    // The console's unsaved recording is asked about first.
    EXPECT_EQ(messages, QStringList{text("MStr_AbandonRecData")});
    EXPECT_FALSE(c.rating.RecordingUnsaved);
    // The box recorders take teaching's audio path.
    EXPECT_TRUE(ports.host->allWritten().contains("P0100\rP0P00\r"));
    EXPECT_FALSE(c.mainwinState.VideoSpyOn) << "image monitoring reset";
    EXPECT_FALSE(c.seats.SeatInfo[4].Talk) << "the seats' operation flags cleared";
    // This button is visible because OptStudentFixCcd was set before the click.
    EXPECT_TRUE(c.panel.window(PanelWindow::Main).VideoSpyButton.Visible) << "teaching with a camera offers image monitoring";
    EXPECT_EQ(c.core.CurrentFunction, 2);
    EXPECT_EQ(c.core.CurrentFunctionItem, 0);
    EXPECT_TRUE(view().FunctionButtonOn[2]);
    EXPECT_TRUE(ItemFrameVisible(c, ConsoleWindow::Main, 2));
    EXPECT_FALSE(ItemFrameVisible(c, ConsoleWindow::Main, 0));
    EXPECT_FALSE(view().TeacherComboEnabled);
    EXPECT_FALSE(view().ClassComboEnabled);
    EXPECT_TRUE(view().MusicFrame.Visible) << "students have headphones";
    EXPECT_EQ(c.mainwinState.HintSeat, -1);
    EXPECT_TRUE(c.mainwin.StatusPanelText[3].isEmpty());
    EXPECT_EQ(c.mainwin.StatusPanelText[1], QStringLiteral("  "));
    EXPECT_EQ(c.mainwin.StatusPanelTip[1], text("MStr_MessageField"));
    // The switch leaves the UI idle again, so a later click is run at once rather than deferred.
    EXPECT_TRUE(c.core.UiIdle);
    EXPECT_TRUE(c.runtime.ConsoleReady);
    EXPECT_EQ(c.runtime.EarSourceType, 2);
}

TEST_F(FunctionSwitch, AnotherFunctionClosesTheOldOneFirstAndTheSameButtonSwitchesOff)
{
    Console &c = console();
    click(2);
    // This state belongs to the running teaching function. Clicking another function must clear it
    // before the exercise opens.
    c.modes.NullButtonOn[5] = true;
    c.modes.ExercisePlan = 4;
    c.panel.MusicButtonOn[2] = true;
    c.panel.MOutButtonOn = true;
    click(3);
    // Leaving teaching cleared the source buttons; the exercise's entry
    // asked for its team plan.
    EXPECT_FALSE(c.panel.MusicButtonOn[2] || c.panel.MOutButtonOn);
    EXPECT_EQ(teamPlan.shown(), 1);
    EXPECT_EQ(c.core.CurrentFunction, 3);
    EXPECT_FALSE(view().FunctionButtonOn[2]);
    EXPECT_TRUE(view().FunctionButtonOn[3]);
    EXPECT_FALSE(c.modes.NullButtonOn[5]);

    // With no class items, the class combo stays disabled after the switch-off (checked below).
    c.mainwinState.selectors.ClassComboItems.clear();
    c.modes.ExercisePlan = 4;
    c.modes.ExerciseAssigning = true;
    // A second click on the active button switches it off. That closes the exercise, dropping plan
    // 4 and the assigning flag.
    click(3);
    // The source buttons go to "none" when the exercise is closed.
    for (int b = 1; b <= 9; ++b)
        EXPECT_FALSE(c.panel.MusicButton[size_t(b)].Visible) << b;
    EXPECT_FALSE(c.panel.MOutButton.Visible);
    EXPECT_EQ(c.modes.ExercisePlan, 0) << "the exercise was closed";
    EXPECT_FALSE(c.modes.ExerciseAssigning);
    EXPECT_EQ(c.core.CurrentFunction, 0);
    EXPECT_FALSE(view().FunctionButtonOn[3]);
    EXPECT_TRUE(ItemFrameVisible(c, ConsoleWindow::Main, 0));
    EXPECT_TRUE(view().TeacherComboEnabled);
    EXPECT_FALSE(view().ClassComboEnabled) << "no class to choose";
    // Two classes give the combo something to offer. The first click on 4 opens the group plan,
    // and the second switches it off and enables the combo.
    c.mainwinState.selectors.ClassComboItems = QStringList{QStringLiteral("6a"), QStringLiteral("7b")};
    click(4);
    EXPECT_EQ(groupPlan.shown(), 1);
    click(4);
    EXPECT_TRUE(view().ClassComboEnabled);
}

TEST_F(FunctionSwitch, ARunningMonitoringCycleIsClosedOnSwitchOn)
{
    Console &c = console();
    // Monitoring slot 1 is set as if it were cycling through students. Switching on function 6
    // must close the cycle.
    c.modes.NullButtonOn[1] = true;
    c.modes.SpyCycle[1] = 5;
    click(6);
    EXPECT_FALSE(c.modes.NullButtonOn[1]);
    EXPECT_EQ(c.modes.SpyCycle[1], 0) << "no student is watched any more";
    EXPECT_EQ(c.core.CurrentFunction, 6);
}

TEST_F(FunctionSwitch, ClicksDuringASwitchAreDeferredOnceAndReplayed)
{
    Console &c = console();
    // With the UI busy, the first click is stored in DeferredFunction and later clicks are
    // ignored. The timer replays the stored click only once UiIdle is true again, then clears it.
    c.core.UiIdle = false;
    click(2);
    click(4);
    click(5);
    EXPECT_EQ(c.mainwinState.DeferredFunction, 2) << "only the first click is kept";
    EXPECT_EQ(c.core.CurrentFunction, 0);
    WaitFunModeTimer_Timer(c);
    EXPECT_EQ(c.core.CurrentFunction, 0) << "no replay while the switch runs";
    c.core.UiIdle = true;
    WaitFunModeTimer_Timer(c);
    EXPECT_EQ(c.core.CurrentFunction, 2);
    EXPECT_EQ(c.mainwinState.DeferredFunction, 0);
    // Never after shutdown has begun.
    c.mainwinState.DeferredFunction = 3;
    // Once closing has begun, the timer leaves deferred function 3 unreplayed, so function 2 stays
    // current.
    c.core.AppClosingFlag = true;
    WaitFunModeTimer_Timer(c);
    EXPECT_EQ(c.core.CurrentFunction, 2);
}

TEST_F(FunctionSwitch, BusyPointerDropsTheClickAndFixedTeamsRefuseFreeSource)
{
    Console &c = console();
    // A busy pointer makes the click vanish: nothing switches and nothing is stored for replay.
    c.mainwinState.MainBusyPointer = true;
    click(2);
    EXPECT_EQ(c.core.CurrentFunction, 0);
    EXPECT_EQ(c.mainwinState.DeferredFunction, 0) << "dropped, not deferred";
    c.mainwinState.MainBusyPointer = false;

    // Several boxes on a channel: the exercise's teams are the channels.
    c.options.OptBoxNumber = 2;
    click(3);
    ASSERT_EQ(c.core.CurrentFunction, 3);
    c.rating.RecordingUnsaved = true;
    click(5);
    EXPECT_EQ(messages, QStringList{text("MStr_FixModeNoSupplyThisFunction")}) << "refused before the recording is asked about";
    EXPECT_EQ(c.core.CurrentFunction, 3) << "the active function stays";
    EXPECT_TRUE(c.rating.RecordingUnsaved);
}

TEST_F(FunctionSwitch, InterpreterExcludesTheBoothsWhileItRuns)
{
    Console &c = console();
    // The stored choice is false. Interpreter (10) sets OptExcludeTranSite while it runs, and
    // leaving it for another function or switching it off restores the stored value.
    c.runtime.SavedExcludeTranSite = false;
    click(10);
    EXPECT_TRUE(c.options.OptExcludeTranSite);
    click(2);
    EXPECT_FALSE(c.options.OptExcludeTranSite);
    click(10);
    click(10);
    EXPECT_FALSE(c.options.OptExcludeTranSite) << "switched off: the stored choice again";
}

TEST_F(FunctionSwitch, OneBoxPerChannelRebuildsTheSeatTableButForTheGroupFunctions)
{
    Console &c = console();
    // One box per channel: group function 4 keeps its plan's group numbers on the seats, while
    // teaching rebuilds the seat table and clears them.
    c.options.OptBoxNumber = 1;
    click(4);
    ASSERT_EQ(c.core.CurrentFunction, 4);
    const int group = c.seats.SeatInfo[5].GroupNo;
    EXPECT_NE(group, 0) << "the groups of the plan stay on the seats";
    click(2);
    EXPECT_EQ(c.seats.SeatInfo[5].GroupNo, 0) << "teaching rebuilt the seat table";
}

TEST_F(FunctionSwitch, TheLockKeepsTheVideoInputAndThePendingSelectionIsDropped)
{
    Console &c = console();
    c.options.OptSkipHardware = false;
    c.options.OptVideoComb = true;
    c.options.OptKindMother = true;
    const MemoryPorts ports = openMemoryHostLink(c);
    // The integrators' frames of a switch: without the lock the image
    // monitoring's reset and the quieting of the hardware each select the
    // material PC, then the picture layout is reset; the lock keeps the
    // screen broadcast's input.
    const auto videoFrames = [&] {
        QStringList frames;
        for (const QByteArray &frame : ports.host->written) {
            if (frame.startsWith("KAA") || frame.startsWith("v0"))
                frames << QString::fromLatin1(frame.trimmed());
        }
        ports.host->clearWritten();
        return frames;
    };
    click(2);
    EXPECT_EQ(videoFrames(), QStringList({"KAA02", "KAA02", "v0F02"}));
    // A second click switches teaching off. Its frames are read and thrown away so the locked
    // switch below is checked on its own.
    click(2);
    videoFrames();
    c.core.ScreenBroadcastLock = true;
    // A pending selection on seat 9 with Undo and Enter enabled. The switch must drop it and
    // return the seat to Normal.
    mark(9);
    c.mainwin.UndoButtonEnabled = c.mainwin.EnterButtonEnabled = true;
    click(2);
    EXPECT_EQ(videoFrames(), QStringList({"v0F02"}));
    EXPECT_FALSE(c.mainwin.UndoButtonEnabled) << "no flash needed: Undo dropped the selection";
    EXPECT_EQ(fill(9), Normal);
}

TEST_F(FunctionSwitch, TheFloatingConsoleShowsItemsOnItsTabsInLayoutsOneToThree)
{
    Console &c = console();
    // Eighty seats with layout 2: a click from the floating console selects tab 2 of SSTab2, the
    // page that shows the function's items.
    c.options.OptSiteNumber = 80;
    c.runtime.ConsoleLayout = 2;
    click(2, ConsoleWindow::HandBox);
    EXPECT_EQ(c.mainwinState.SSTab2.SelectedTab, 2) << "the items' page";
    EXPECT_EQ(c.mainwinState.ConsolePage, 2);
    EXPECT_TRUE(view(ConsoleWindow::HandBox).FunctionButtonOn[2]);
    EXPECT_FALSE(view(ConsoleWindow::Main).FunctionButtonOn[2]) << "each window marks its own buttons";
    EXPECT_TRUE(ItemFrameVisible(c, ConsoleWindow::HandBox, 2)) << "page 2 shows the running function's items";
    EXPECT_FALSE(view(ConsoleWindow::HandBox).FunctionFrame.Visible);
    EXPECT_FALSE(c.mainwinState.HandBoxBusyPointer);
    EXPECT_TRUE(c.runtime.ConsoleReady) << "the floating console keeps the panels enabled";

    // Layout 3 uses the four-tab strip: function 3's click selects tab 3 of SSTab4.
    c.runtime.ConsoleLayout = 3;
    click(3, ConsoleWindow::HandBox);
    EXPECT_EQ(c.mainwinState.SSTab4.SelectedTab, 3);
    EXPECT_TRUE(ItemFrameVisible(c, ConsoleWindow::HandBox, 3));

    c.runtime.ConsoleLayout = 4;
    // Both strips start on tab 1. A sum of 2 afterwards shows the click in layout 4 moved neither.
    c.mainwinState.SSTab2.SelectedTab = c.mainwinState.SSTab4.SelectedTab = 1;
    click(6, ConsoleWindow::HandBox);
    EXPECT_EQ(c.mainwinState.SSTab2.SelectedTab + c.mainwinState.SSTab4.SelectedTab, 2) << "no tab strip in layout 4";
    EXPECT_TRUE(ItemFrameVisible(c, ConsoleWindow::HandBox, 6));
    EXPECT_FALSE(ItemFrameVisible(c, ConsoleWindow::HandBox, 0));

    // The replay goes to the floating console with 80 seats.
    c.core.UiIdle = false;
    click(9, ConsoleWindow::Main);
    c.core.UiIdle = true;
    WaitFunModeTimer_Timer(c);
    EXPECT_TRUE(view(ConsoleWindow::HandBox).FunctionButtonOn[9]);
}
