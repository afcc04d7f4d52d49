// Reset, start-up, shutdown, link test, call keys and box modes, byte for
// byte per box type, host version and demonstration mode.
#include "boxcmd/boxcmd_state.h"
#include "boxcmd_fixture.h"
#include "classes/class_state.h"
#include "core/advance_options.h"
#include "core/core_state.h"
#include "core/runtime_state.h"
#include "core/seat_tables_state.h"
#include "hostlink/hostlink_state.h"
#include "mainwin/mainwin_state.h"
#include "netbox/netbox_state.h"
#include "recorders/recorders_state.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// On box type 4 a reset writes its three frames only while HostFrameSent is set; the second call
// writes nothing, so the first must leave that flag cleared. TeacherRecState ends at 3 either way.
TEST_F(BoxCmdTest, ResetSendsOnlyAfterAFrameWasSent)
{
    configure(4, 3);
    c().hostlink.HostFrameSent = true;
    ConnectSub::ResetAllRouting(c());
    EXPECT_THAT(frames(), ElementsAre("F 00 00 {}", "T 00 00", "H 81 00"));
    clearFrames();
    ConnectSub::ResetAllRouting(c());
    EXPECT_THAT(frames(), IsEmpty());
    EXPECT_EQ(c().recorders.TeacherRecState, 3);
}

TEST_F(BoxCmdTest, ResetWithThePortClosedLeavesTheNextResetSilentToo)
{
    configure(4, 3);
    c().hostlink.HostFrameSent = false;
    c().hostlink.ControlPcCom->close();
    ConnectSub::ResetAllRouting(c());
    // The memory port is reopened directly; the reset still stays silent because nothing has set
    // HostFrameSent since.
    ports.host->open = true;
    ConnectSub::ResetAllRouting(c());
    EXPECT_THAT(frames(), IsEmpty());
}

TEST_F(BoxCmdTest, TypeOneResetCarriesTheBitmapOfItsHostVersion)
{
    // Each case builds its own rig, whose constructor's configure and clearFrames give a clean
    // start for every host version.
    struct Case {
        int host;
        std::vector<std::string> expected;
    };
    // The facade's busy bracket adds l and L on host versions 1 and 2.
    for (const Case &k : {Case{1, {"l 00 00", "F 00 00 {}", "S 00 70 {}", "L 00 00"}},
                          Case{3, {"F 00 00 {}", "S 00 70 {}"}}}) {
        BoxCmdRig rig;
        rig.configure(1, k.host);
        rig.amplifier(70);
        rig.c().hostlink.HostFrameSent = true;
        ConnectSub::ResetAllRouting(rig.c());
        // On host version 1 the busy frame l is written first, so the reset frame read below sits
        // at index 1.
        EXPECT_EQ(rig.frames(), k.expected);
        // 9 bitmap bytes on host versions 1 and 2, 10 on 3 and 4.
        const QByteArray &reset = rig.ports.host->written[k.host == 1 ? 1 : 0];
        EXPECT_EQ(reset.size(), k.host == 1 ? 15 : 16);
    }
}

TEST_F(BoxCmdTest, TypeFourResetInTheDemonstrationSendsShortFrames)
{
    configure(4, 3);
    amplifier(70);
    // With the one-box demonstration on, F, T and H go out in short form while the speaker frame S
    // keeps its arguments and bitmap.
    c().options.OptOneBoxDemo = true;
    c().hostlink.HostFrameSent = true;
    ConnectSub::ResetAllRouting(c());
    EXPECT_THAT(frames(), ElementsAre("F00", "S 00 70 {}", "T00", "H81"));
}

TEST_F(BoxCmdTest, StartUpPerBoxType)
{
    struct Case {
        int boxType;
        int host;
        std::vector<std::string> expected;
    };
    // Box type 55 starts up with no frame at all; host version 1 wraps the sequence in l and L,
    // while type 4 on host version 3 sends no bracket.
    const Case cases[] = {
        // Free-source stop (h, y), exam stop (g, y), batch end (y).
        {1, 1, {"l 00 00", "z 00 00", "F 00 00 {}", "S 00 70 {}", "h 00 00", "y 00 00", "g 00 00", "y 00 00",
                "y 00 00", "L 00 00"}},
        {4, 3, {"s 00 00", "F 00 00 {}", "S 00 70 {}", "T 00 00", "H 81 00", "D 00 00", "P 02 00"}},
        {2, 1, {"l 00 00", "s 00 00", "F 00 00 {}", "S 00 70 {}", "T 00 00", "H 81 00", "D 00 00", "P 02 00",
                "L 00 00"}},
        {55, 3, {}},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.boxType);
        BoxCmdRig rig;
        rig.configure(k.boxType, k.host);
        rig.amplifier(70);
        // The same recorder and help-mode settings hold for every case, so the expected lists
        // differ only by box type and host version.
        rig.c().options.OptStudentDigRecorder = true;
        rig.c().classes.BoxHelpMode = true;
        ConnectSub::SendBoxStartup(rig.c());
        EXPECT_EQ(rig.frames(), k.expected);
    }
}

TEST_F(BoxCmdTest, TypeOneStartUpStopsThePhoneTimerAndClearsTheSentFlag)
{
    configure(1, 3);
    ConnectSub::SendBoxStartup(c());
    // Start-up on type 1 must leave HostFrameSent false, so a reset right after it stays silent,
    // and must leave the phone timer stopped.
    EXPECT_FALSE(c().hostlink.HostFrameSent);
    EXPECT_FALSE(c().mainwinState.timers[QStringLiteral("NetPhoneTimer")].isActive());
}

TEST_F(BoxCmdTest, StartUpWithThePortClosedDoesNothingAtAll)
{
    c().hostlink.ControlPcCom->close();
    c().recorders.TeacherRecState = 5;
    c().hostlink.CommandBuffer[1] = 'X';
    // With the port closed start-up returns before touching any state: the recorder state and the
    // sentinel byte in the command buffer both survive.
    ConnectSub::SendBoxStartup(c());
    EXPECT_EQ(c().recorders.TeacherRecState, 5);
    EXPECT_EQ(c().hostlink.CommandBuffer[1], 'X');
}

TEST_F(BoxCmdTest, ShutdownPerBoxType)
{
    configure(1, 3);
    ConnectSub::SendBoxShutdown(c());
    configure(3, 3);
    ConnectSub::SendBoxShutdown(c());
    c().options.OptOneBoxDemo = true;
    // The frames accumulate across the configure calls: type 1 sends F, type 3 sends T, and the
    // demonstration shortens T to T00.
    ConnectSub::SendBoxShutdown(c());
    EXPECT_THAT(frames(), ElementsAre("F 00 00 {}", "T 00 00", "T00"));
}

TEST_F(BoxCmdTest, LinkTestOfASeatAndOfTheTeacher)
{
    seatCode(5, 17);
    configure(4, 3);
    ConnectSub::TestBoxLink(c(), 5, false);
    EXPECT_EQ(c().hostlink.LinkTestSeat, 5);
    EXPECT_EQ(c().hostlink.ExpectedReplyMode, 2);
    // Seat 5 carries its box code 17 in the frame; the teacher with no channel set up goes out as
    // 81 73.
    ConnectSub::TestBoxLink(c(), 0, true); // no teacher channel set up: 73
    EXPECT_EQ(c().hostlink.ExpectedReplyMode, 1);
    configure(1, 3);
    // On box type 1 the seat frame carries 00 in place of the box code, and in the demonstration
    // the teacher frame shrinks to W81 while LinkTestSeat becomes 81.
    ConnectSub::TestBoxLink(c(), 5, false);
    c().options.OptOneBoxDemo = true;
    ConnectSub::TestBoxLink(c(), 0, true);
    EXPECT_EQ(c().hostlink.LinkTestSeat, 81);
    EXPECT_THAT(frames(), ElementsAre("W 05 17", "W 81 73", "W 05 00", "W81"));
}

TEST_F(BoxCmdTest, LinkTestOfASeatWithoutBoxCodeSendsNothing)
{
    configure(4, 3);
    // Seat 9 was never given a box code, so no frame is sent.
    ConnectSub::TestBoxLink(c(), 9, false);
    EXPECT_THAT(frames(), IsEmpty());
}

TEST_F(BoxCmdTest, CallKeysAndCallClearInTheDemonstration)
{
    configure(4, 3);
    c().options.OptOneBoxDemo = true;
    // A non-zero fill makes any stale buffer byte visible in the rendered frames.
    c().hostlink.CommandBuffer.fill(65);
    ConnectSub::SetBoxCallEnable(c(), false);
    ConnectSub::SetBoxCallEnable(c(), true);
    configure(5, 3);
    c().hostlink.CommandBuffer.fill(65);
    // The demonstration flag stays on through configure, yet only types 4 and 5 shorten their
    // frames here; type 2 sends d and q in full.
    ConnectSub::ClearBoxCall(c(), 12);
    configure(2, 3);
    ConnectSub::SetBoxCallEnable(c(), false);
    ConnectSub::ClearBoxCall(c(), 12);
    EXPECT_THAT(frames(), ElementsAre("D00", "D00", "q00", "d 00 00", "q 12 00"));
}

// On type 3, ear sources 1 and 3 map to different commands, A and b, each addressed to 81;
// querying seat 7 both sends N 07 and sets reply mode 8.
TEST_F(BoxCmdTest, EarSourceLevelItemModeAndPlayback)
{
    configure(3, 3);
    ConnectSub::SetTeacherEarSource(c(), 1);
    ConnectSub::SetTeacherEarSource(c(), 3);
    ConnectSub::SetEarSourceLevel(c(), 3);
    ConnectSub::SendItemModeToBoxes(c(), 1); // without the cassette option: nothing
    ConnectSub::SendItemModeToBoxes(c(), 0);
    ConnectSub::StartBoxPlayback(c()); // no class: nothing
    c().core.CurrentClass = QStringLiteral("3A");
    ConnectSub::StartBoxPlayback(c());
    ConnectSub::StopBoxPlayback(c());
    ConnectSub::QueryBoxCallMode(c(), 7);
    EXPECT_EQ(c().hostlink.ExpectedReplyMode, 8);
    ConnectSub::EndBoxLinkTest(c());
    EXPECT_THAT(frames(), ElementsAre("A 81 00", "b 81 00", "V 03 00", "P 00 00", "N 04 00", "N 03 00",
                                      "N 07 00", "w 00 00"));
}

TEST_F(BoxCmdTest, TeachingAndBroadcastStartModes)
{
    configure(4, 3);
    ConnectSub::StartTuitionMode(c());
    ConnectSub::StartBroadcastMode(c());
    ConnectSub::StartExerciseMode(c());
    // Three calls yield four raw-byte frames in this order; the whole sequence is pinned rather
    // than which call wrote which frame.
    EXPECT_THAT(frames(), ElementsAre("P0J00", "P0E00", "P0L00", "P0E00"));
}

TEST_F(BoxCmdTest, BusyBracketsDoNotNest)
{
    // Host version 1: a second busy call while busy and a second release while free write nothing,
    // so only one l and one L appear.
    configure(4, 1);
    ConnectSub::SetBoxBusy(c(), true);
    ConnectSub::SetBoxBusy(c(), true);
    ConnectSub::SetBoxBusy(c(), false);
    ConnectSub::SetBoxBusy(c(), false);
    EXPECT_THAT(frames(), ElementsAre("l 00 00", "L 00 00"));
    // Host version 3 writes no bracket and does not mark the boxes busy.
    configure(4, 3);
    ConnectSub::SetBoxBusy(c(), true);
    EXPECT_FALSE(c().boxcmd.BoxesBusy);
    // Box type 0 on host version 1 marks the boxes busy yet writes nothing, so the count stays at
    // the two frames above.
    configure(0, 1);
    ConnectSub::SetBoxBusy(c(), true);
    EXPECT_TRUE(c().boxcmd.BoxesBusy);
    EXPECT_EQ(frames().size(), 2u);
}

TEST_F(BoxCmdTest, UnknownBoxTypeStillKeepsTheFacadeState)
{
    // Box type 7 has no column: no frame goes out, but the facade still sets TeacherRecState to 3
    // and starts the phone timer with a 1 ms interval.
    configure(7, 3);
    c().recorders.TeacherRecState = 5;
    ConnectSub::ResetAllRouting(c());
    ConnectSub::StartNetPhoneMode(c());
    ConnectSub::ApplyTuitionSeats(c());
    EXPECT_EQ(c().recorders.TeacherRecState, 3);
    const QTimer &phone = c().mainwinState.timers[QStringLiteral("NetPhoneTimer")];
    EXPECT_TRUE(phone.isActive());
    EXPECT_EQ(phone.interval(), 1);
    EXPECT_THAT(frames(), IsEmpty());
}

TEST_F(BoxCmdTest, SoftVariantControlCommandsSendNothing)
{
    // Of the five calls on the soft variant, only StartBoxPlayback writes a frame.
    configure(55, 1);
    c().hostlink.HostFrameSent = true;
    ConnectSub::ResetAllRouting(c());
    ConnectSub::SetBoxCallEnable(c(), true);
    ConnectSub::BeginRouteBatch(c());
    ConnectSub::TestBoxLink(c(), 1, true);
    c().core.CurrentClass = QStringLiteral("3A");
    ConnectSub::StartBoxPlayback(c());
    // l and L are sent for no box of the soft variant, but the state is kept.
    EXPECT_TRUE(c().boxcmd.BoxesBusy == false);
    EXPECT_THAT(frames(), ElementsAre("N 04 00"));
}

TEST_F(BoxCmdTest, CompanionToolAsksForTheAddressOfTheFirstSeatSwitchedOn)
{
    configure(55, 3);
    activeSeats({3, 7, 9});
    c().core.CurrentFunction = 2;
    c().core.CurrentFunctionItem = 17;
    // Seats 3 and 7 have the first pending field set and seat 9 only the second; the expected
    // command targets seat 3, the lower of the first two.
    c().seats.PendingTalk[3] = {true, false};
    c().seats.PendingTalk[7] = {true, false};
    c().seats.PendingTalk[9] = {false, true};
    c().runtime.PellarPresent = true;
    c().runtime.PellarProgram = QStringLiteral("Dravel");
    ConnectSub::ApplyTuitionSeats(c());
    // The tool serves the first seat switched on, at the address its network
    // box reported; no network box has linked yet, so only the stop goes.
    EXPECT_EQ(launcher->started, QStringList({"Dravel /stop"}));
    // The refusal record names seat 3 with an empty address.
    EXPECT_TRUE(c().boxcmd.Refusals.contains("RefusedAddress(3,)"));

    // Once seat 3's box logged in with its address, the tool takes that.
    launcher->started.clear();
    // Seat 7's address is written first, yet the tool still targets seat 3.
    c().netbox.TcpClientTable[7].Address = QStringLiteral("10.0.0.7");
    c().netbox.TcpClientTable[3].Address = QStringLiteral("10.0.0.3");
    // The pending talk is set again so the second apply starts from the same seat state as the
    // first.
    c().seats.PendingTalk[3] = {true, false};
    c().seats.PendingTalk[7] = {true, false};
    c().seats.PendingTalk[9] = {false, true};
    ConnectSub::ApplyTuitionSeats(c());
    EXPECT_EQ(launcher->started, QStringList({"Dravel /stop", "Dravel /rctl 10.0.0.3"}));
}

TEST_F(BoxCmdTest, CompanionToolRefusesAnAddressThatIsNoDottedQuad)
{
    // Seat 3 has no network-box address, so the tool starts nothing even with PellarPresent set on
    // the card variant.
    configure(5, 3);
    activeSeats({3});
    c().core.CurrentFunction = 2;
    c().core.CurrentFunctionItem = 16;
    c().seats.PendingTalk[3] = {true, false};
    c().runtime.PellarPresent = true;
    c().runtime.PellarProgram = QStringLiteral("Dravel");
    ConnectSub::ApplyTuitionSeats(c());
    EXPECT_TRUE(launcher->started.isEmpty());
    // The card variant's routing still went out.
    EXPECT_FALSE(frames().empty());
}

TEST_F(BoxCmdTest, CompanionToolNotFoundStartsNothing)
{
    configure(5, 3);
    activeSeats({3});
    c().core.CurrentFunction = 2;
    c().core.CurrentFunctionItem = 16;
    c().seats.PendingTalk[3] = {true, false};
    // PellarPresent is left unset here, so RunPellarCommand launches no program, though the card
    // variant still writes its routing frames.
    ConnectSub::RunPellarCommand(c());
    EXPECT_TRUE(launcher->started.isEmpty());
    EXPECT_FALSE(frames().empty());
}
