// The teaching buttons on the started console: each item's on and off path
// (off also for an item that never ran), the companion program's commands,
// the web link and the contest.
#include "modes_lab.h"

#include "boxcmd/boxcmd_state.h"
#include "boxcmd/source_table.h"
#include "camera/camera_state.h"
#include "core/advance_options.h"
#include "core/core_state.h"
#include "core/runtime_state.h"
#include "core/seat_tables_state.h"
#include "core/settings_tables.h"
#include "mainwin/mainwin_state.h"
#include "modes/function_modes.h"
#include "modes/modes_state.h"
#include "panel/panel_state.h"
#include "recorders/box_recorder_window.h"
#include "recorders/recorders_state.h"
#include "recorders/tape_rec_form.h"
#include "support/modal_answerer.h"
#include "support/qt_printers.h"
#include "two_list_answer.h"

#include <QTimer>

#include <gtest/gtest.h>

namespace {

using Frames = std::vector<QByteArray>;

// Each test starts from a running console in function 2 with its item mode entered, so the presses
// below reach the teaching items.
class TuitionItems : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(lab.start());
        c().core.CurrentFunction = 2;
        EnterItemMode(c(), 2);
        // The frames sent during the start are drained here, so each later lab.frames() sees only
        // what the test's own presses sent.
        lab.frames();
    }
    Console &c() { return lab.console(); }
    // ItemButtonOn is indexed by function, then by item; row 2 is the teaching row that every test
    // here uses.
    bool itemOn(int item) { return c().panel.ItemButtonOn[2][size_t(item)]; }
    // The launcher records each start request as one string: the program, then its arguments. The
    // tests compare against these strings.
    QStringList &started() { return lab.app.launcher->started; }
    // A press as the click hands it over to an exclusive item.
    void press(int item, bool on)
    {
        // CurrentFunctionItem is set before the handler runs, the same way a click sets it. The
        // handler therefore sees the item as the running exclusive one on a press, and sees none
        // on a release. Nothing clears it afterwards, so the handler alone decides its final
        // value.
        c().core.CurrentFunctionItem = on ? item : 0;
        HandleTuitionButton(c(), item, on);
    }
    ModesLab lab;
};

// Every item switched off without having run changes nothing but its mark
// and starts nothing (the companion program is absent).
TEST_F(TuitionItems, EveryOffPathIsSafeForAnItemThatNeverRan)
{
    // The loop covers items 1 to 18, each switched off directly with no press before it. The Talk
    // and Screen flags of the first four seats must equal the copy taken before each call.
    for (int item = 1; item <= 18; ++item) {
        const SeatInfoTable before = c().seats.SeatInfo;
        HandleTuitionButton(c(), item, false);
        EXPECT_FALSE(itemOn(item)) << item;
        for (int seat = 1; seat <= 4; ++seat) {
            EXPECT_EQ(c().seats.SeatInfo[seat].Talk, before[seat].Talk) << item;
            EXPECT_EQ(c().seats.SeatInfo[seat].Screen, before[seat].Screen) << item;
        }
    }
    // Because the companion program is absent, none of the off paths may launch a stop command.
    EXPECT_TRUE(started().isEmpty());
    EXPECT_FALSE(c().modes.RushAnswerOn);
}

TEST_F(TuitionItems, ScreenBroadcastWithoutTheCompanionCommitsTheScreenFlags)
{
    for (int seat = 1; seat <= 4; ++seat)
        c().seats.SeatInfo[seat].Selected = true;
    c().seats.SeatInfo[2].RemoteControl = true;
    // Seat 2 is marked as remote-controlled, both in its pending pair and in its committed flag.
    // The broadcast's start must clear the committed flag.
    c().seats.PendingFlag8[2] = {true, true};
    press(1, true);
    for (int seat = 1; seat <= 4; ++seat)
        EXPECT_TRUE(c().seats.SeatInfo[seat].Screen) << seat;
    EXPECT_FALSE(c().seats.SeatInfo[2].RemoteControl) << "the remote-controlled seat is let go";
    EXPECT_EQ(c().camera.PreviewCallCount, 1) << "the preview follows the broadcast";

    // Off while remote control runs: both end.
    c().panel.ItemButtonOn[2][2] = true;
    // Item 2 is made the running exclusive item and is marked. Switching item 1 off must therefore
    // also end item 2 and clear CurrentFunctionItem to 0.
    c().core.CurrentFunctionItem = 2;
    HandleTuitionButton(c(), 1, false);
    for (int seat = 1; seat <= 4; ++seat)
        EXPECT_FALSE(c().seats.SeatInfo[seat].Screen) << seat;
    EXPECT_FALSE(itemOn(1));
    EXPECT_FALSE(itemOn(2));
    EXPECT_EQ(c().core.CurrentFunctionItem, 0);
}

TEST_F(TuitionItems, ScreenBroadcastOnEndsTheExcludeAssignment)
{
    c().panel.ItemButtonOn[2][3] = true;
    c().core.CurrentFunctionItem = 3;
    // The handler is called directly, so CurrentFunctionItem is still 3 during the call. The
    // broadcast's start itself has to unmark item 3 and clear the value.
    HandleTuitionButton(c(), 1, true);
    EXPECT_FALSE(itemOn(3));
    EXPECT_EQ(c().core.CurrentFunctionItem, 0);
}

TEST_F(TuitionItems, CompanionCommandsStopTheBroadcastFirstAndOneShotsEndThemselves)
{
    // With the companion present, each command is started as the named program followed by one
    // switch.
    c().runtime.PellarPresent = true;
    c().runtime.PellarProgram = QStringLiteral("Dravel");
    press(1, true);
    EXPECT_EQ(started(), QStringList{"Dravel /sbf"});
    started().clear();
    // Item 13 is pressed while the broadcast runs, so the stop command is started before item 13's
    // own. Both items end unmarked, and item 13 clears CurrentFunctionItem by itself.
    press(13, true);
    EXPECT_EQ(started(), QStringList({"Dravel /stop", "Dravel /sr"}));
    EXPECT_FALSE(itemOn(1));
    EXPECT_FALSE(itemOn(13));
    EXPECT_EQ(c().core.CurrentFunctionItem, 0);

    started().clear();
    // Only the last started command is checked for each item. Afterwards items 11 and 12 stay
    // marked, while item 14 unmarks itself.
    const std::pair<int, const char *> commands[] = {{11, "Dravel /s"}, {12, "Dravel /m"}, {14, "Dravel /sp"}};
    for (const auto &[item, command] : commands) {
        press(item, true);
        EXPECT_EQ(started().back(), QLatin1String(command));
    }
    EXPECT_TRUE(itemOn(11) && itemOn(12));
    EXPECT_FALSE(itemOn(14));

    // Off stops the program; the net movie also puts the boxes back into
    // teaching, and its start resets the routing even when nothing was
    // routed since the last reset.
    started().clear();
    press(15, true);
    EXPECT_EQ(started(), QStringList{"Dravel /nm"});
    const Frames reset = lab.frames();
    ASSERT_FALSE(reset.empty());
    // The routing reset must come first among the frames the net movie's start sends.
    EXPECT_EQ(reset.front(), frame("l0000"));
    press(15, false);
    EXPECT_EQ(started(), QStringList({"Dravel /nm", "Dravel /stop"}));
    // The extra parentheses keep the braced list from being split into macro arguments; the off
    // path must send exactly these two frames, in this order.
    EXPECT_EQ(lab.frames(), (Frames{frame("P0J00"), frame("P0E00")}));
}

TEST_F(TuitionItems, InterpretationMakesTheTeacherTheOnlySource)
{
    // Three source buttons are set up with the second one lit, music-out is lit and the speaker
    // option is on. Seats 1 and 3 both talk and listen in, pending and committed.
    c().panel.SourceButtonCount = 3;
    c().panel.MusicButtonOn[2] = true;
    c().panel.MOutButtonOn = true;
    c().options.OptSpeaker = true;
    for (int seat : {1, 3}) {
        c().seats.PendingTalk[seat] = {true, true};
        c().seats.SeatInfo[seat].Talk = true;
        c().seats.PendingFlag10[seat] = {true, true};
        c().seats.SeatInfo[seat].ListenIn = true;
    }
    press(5, true);
    for (int seat : {1, 3}) {
        EXPECT_FALSE(c().seats.SeatInfo[seat].Talk || c().seats.SeatInfo[seat].ListenIn);
        EXPECT_FALSE(c().seats.PendingTalk[seat].New || c().seats.PendingFlag10[seat].New);
    }
    EXPECT_FALSE(c().panel.MusicButtonOn[2]);
    EXPECT_TRUE(c().panel.MusicButtonOn[1]) << "the teacher is the source";
    EXPECT_FALSE(c().panel.MOutButtonOn);
    EXPECT_FALSE(c().panel.MOutButton.Visible || c().panel.SpeakerButton.Visible);

    // Leaving the function does not show the buttons again; a press does.
    c().seats.PendingFlag25[2] = {true, true};
    c().seats.SeatInfo[2].Translate = true;
    // ItemModeClosing is set around the call to stand for leaving the function. The seat's
    // Translate flag still clears, but the music-out and speaker buttons stay hidden until a real
    // release of item 5.
    c().modes.ItemModeClosing = true;
    HandleTuitionButton(c(), 5, false);
    c().modes.ItemModeClosing = false;
    EXPECT_FALSE(c().seats.SeatInfo[2].Translate);
    EXPECT_FALSE(c().panel.MOutButton.Visible);
    press(5, false);
    EXPECT_TRUE(c().panel.MOutButton.Visible && c().panel.SpeakerButton.Visible);
    // After the real release, SourceSeat is -1.
    EXPECT_EQ(c().boxcmd.SourceSeat, -1);
}

TEST_F(TuitionItems, BoxOperationAndCassetteOpenAndUnloadTheirWindows)
{
    c().seats.PendingTalk[2] = {true, true};
    c().seats.SeatInfo[2].Talk = true;
    // Seat 2's talk is cleared by the press, and item 7's window is created and shown. The release
    // must destroy it, which leaves the Window handle false.
    press(7, true);
    EXPECT_FALSE(c().seats.SeatInfo[2].Talk) << "talking seats let go of the teacher";
    ASSERT_TRUE(c().recorders.BoxRecorder.Window);
    EXPECT_EQ(c().recorders.BoxRecorder.Window->objectName(), QStringLiteral("AssignRecPlayForm"));
    EXPECT_TRUE(c().recorders.BoxRecorder.Window->isVisible());
    press(7, false);
    EXPECT_FALSE(c().recorders.BoxRecorder.Window);

    press(8, true);
    // Item 8 keeps CurrentFunctionItem at 8 while its window is open. The direct off call must
    // reset it to 0 and unload the window.
    EXPECT_EQ(c().core.CurrentFunctionItem, 8);
    ASSERT_TRUE(c().recorders.TapeRecWindow);
    EXPECT_TRUE(c().recorders.TapeRecWindow->isVisible());
    HandleTuitionButton(c(), 8, false);
    EXPECT_EQ(c().core.CurrentFunctionItem, 0);
    EXPECT_FALSE(c().recorders.TapeRecWindow);
}

TEST_F(TuitionItems, TheContestNeedsImageMonitoringAndIsDisarmedWithoutIt)
{
    c().seats.SeatInfo[3].HelpRequested = true;
    // Monitoring runs, so the item's press of the monitoring button ends it.
    c().panel.window(PanelWindow::Main).VideoSpyButton.Tag = QStringLiteral("1");
    press(9, true);
    EXPECT_FALSE(c().mainwinState.VideoSpyOn);
    EXPECT_FALSE(itemOn(9));
    EXPECT_FALSE(c().modes.RushAnswerOn) << "no contest the console does not show";
    EXPECT_EQ(c().core.CurrentFunctionItem, 0);
    EXPECT_FALSE(c().seats.SeatInfo[3].HelpRequested);

    // With VideoSpyOn set, the press arms the contest, and a release of item 9 disarms it.
    c().mainwinState.VideoSpyOn = true;
    press(9, true);
    EXPECT_TRUE(itemOn(9));
    EXPECT_TRUE(c().modes.RushAnswerOn);
    press(9, false);
    EXPECT_FALSE(c().modes.RushAnswerOn);
    // Won by a student: the button is let go.
    press(9, true);
    // ReleaseRushAnswerButton unmarks item 9 without any press of the item.
    ReleaseRushAnswerButton(c());
    EXPECT_FALSE(itemOn(9));
}

TEST_F(TuitionItems, TheWebLinkGoesToTheBrowserAsOneArgument)
{
    // The outer spaces are trimmed, but the inner one stays. The address reaches xdg-open as a
    // single argument.
    c().settings.WebLinkAddress = QStringLiteral(" http://example.org/a b ");
    press(10, true);
    EXPECT_EQ(started(), QStringList{"xdg-open http://example.org/a b"});
    EXPECT_FALSE(itemOn(10));
    EXPECT_EQ(c().core.CurrentFunctionItem, 0);
    // Read as a browser option: refused.
    c().settings.WebLinkAddress = QStringLiteral("--new-window=/etc");
    press(10, true);
    EXPECT_EQ(started().size(), 1);
    EXPECT_EQ(lab.app.messages, QStringList{"Web-site address : Content error."});
    EXPECT_FALSE(itemOn(10));
}

TEST_F(TuitionItems, RandomPickNeedsTwoSelectableSeats)
{
    // Only seat 1 is selected, so the draw's check fails and the item is refused.
    for (int seat = 2; seat <= 4; ++seat)
        c().seats.SeatInfo[seat].Selected = false;
    c().seats.SeatInfo[1].Selected = true;
    press(6, true);
    EXPECT_EQ(lab.app.messages, QStringList{"The effective seats is insufficient."});
    EXPECT_FALSE(itemOn(6));
    EXPECT_EQ(c().core.CurrentFunctionItem, 0);

    // Enough seats, the dialog confirmed: the draw's timer starts at 1 ms.
    c().seats.SeatInfo[2].Selected = true;
    // Every AskPeopleForm that opens is answered by picking rows 0 and 3 and pressing OK.
    ModalAnswerer<AskPeopleForm> askPeople([](AskPeopleForm &form) { answerTwoLists(form, std::make_pair(0, 3)); });
    press(6, true);
    // The draw's timer is found by name in the main window state's timer map. The release of item
    // 6 must stop it.
    QTimer &timer = c().mainwinState.timers[QStringLiteral("RandomGetTimer")];
    EXPECT_TRUE(timer.isActive());
    EXPECT_EQ(timer.interval(), 1);
    EXPECT_EQ(c().modes.RandomPickLimit, 50);
    press(6, false);
    EXPECT_FALSE(timer.isActive());
}

TEST_F(TuitionItems, IntercomAndTheSeatItemsRouteTheMonitoredSeats)
{
    // No seat listened to: nothing to route.
    press(18, true);
    // With no seat listened in on, starting the intercom sends no frames.
    EXPECT_TRUE(lab.frames().empty());
    // While remote control runs, the intercom's end leaves the routing.
    c().core.CurrentFunctionItem = 2;
    HandleTuitionButton(c(), 18, false);
    EXPECT_TRUE(lab.frames().empty());
    // Otherwise the listen-in routing comes back, as for items 16 and 17.
    for (int item : {16, 17, 18}) {
        // With no exclusive item running, switching off any of items 16, 17 or 18 restores the
        // routing and sends frames.
        c().core.CurrentFunctionItem = 0;
        HandleTuitionButton(c(), item, false);
        EXPECT_FALSE(lab.frames().empty()) << item;
    }
    // Seat 4 is marked as listened in; the intercom's start then makes it talk and sends routing
    // frames.
    c().seats.PendingFlag10[4] = {true, true};
    press(18, true);
    EXPECT_TRUE(c().seats.SeatInfo[4].Talk);
    EXPECT_FALSE(lab.frames().empty());
}

} // namespace
