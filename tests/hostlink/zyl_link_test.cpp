/*
 * Checks the ZYL box frames sent through the host port and, for some commands, copied to the
 * ZYL-net port. Each frame is three bytes: 0xAA, a command byte and a seat address. The address
 * packs Zyl1 and Zyl2 as the high and low nibble, so seat(7, 2, 3) addresses 0x23. Behaviour
 * splits by OptZylVer. Version 1 copies broadcast frames to the net port and obeys
 * ScreenBroadcastLock, while version 2 selects seats one at a time and sends without a copy.
 */
#include "hostlink_fixture.h"

#include "boxcmd/connect_sub.h"
#include "boxcmd/zyl_link.h"
#include "core/advance_options.h"
#include "core/core_state.h"
#include "core/runtime_state.h"
#include "core/seat_tables_state.h"
#include "hostlink/hostlink_state.h"
#include "hostlink/transmission_log.h"
#include "modes/modes_state.h"

namespace {

struct ZylTest : HostLinkTest {
    void SetUp() override
    {
        HostLinkTest::SetUp();
        c().options.OptZylBox = true;
        c().options.OptZylNetCom = 2;
        OpenHostLink(c(), true);
        // Start-up writes on both ports are cleared, so each test sees only its own frames.
        ports.host->clearWritten();
        ports.zylNet->clearWritten();
    }
    void seat(int n, int part1, int part2)
    {
        c().seats.SeatInfo[n].Active = true;
        c().seats.BoxCodes[n].Zyl1 = QString::number(part1);
        c().seats.BoxCodes[n].Zyl2 = QString::number(part2);
    }
    // All bytes written to the ZYL-net port, joined into one buffer.
    QByteArray zylNet() const { return ports.zylNet->allWritten(); }
};

} // namespace

TEST_F(ZylTest, VersionOneBroadcastGoesToTheHostAndTheZylNetPort)
{
    c().options.OptZylVer = 1;
    seat(4, 1, 2);
    c().seats.PendingFlag7[4] = {true, false};
    // Version 1 sends a single broadcast frame with address 0x00 rather than per-seat frames, and
    // copies it to the net port. The line is back in VoqLinkMode afterwards.
    ConnectSub::ApplyZylTuition(c());
    EXPECT_EQ(sent(), bytes({0xAA, 0x15, 0x00}));
    EXPECT_EQ(zylNet(), bytes({0xAA, 0x15, 0x00}));
    EXPECT_EQ(c().hostlink.LinkMode, VoqLinkMode);

    // The last seat unmarked under the screen-broadcast lock sends nothing.
    ports.host->clearWritten();
    c().core.ScreenBroadcastLock = true;
    // The pair {false, true} unmarks seat 4, the only marked seat, and with the lock on nothing
    // goes out.
    c().seats.PendingFlag7[4] = {false, true};
    ConnectSub::ApplyZylTuition(c());
    EXPECT_TRUE(sent().isEmpty());
}

TEST_F(ZylTest, VersionTwoTuitionSelectsEachNewSeatThenStarts)
{
    c().options.OptZylVer = 2;
    seat(3, 0, 3);
    seat(5, 0, 5);
    c().seats.PendingFlag7[3] = {true, false};
    c().seats.PendingFlag7[5] = {true, false};
    ConnectSub::ApplyZylTuition(c());
    // Each newly set seat is selected with a 0x54 frame carrying its address. One 0x17 frame with
    // address 0 then starts the tuition.
    EXPECT_EQ(sent(), bytes({0xAA, 0x54, 0x03, 0xAA, 0x54, 0x05, 0xAA, 0x17, 0x00}));
    EXPECT_TRUE(zylNet().isEmpty());
}

TEST_F(ZylTest, StopModeHonoursTheLockOnlyInVersionOne)
{
    c().core.ScreenBroadcastLock = true;
    c().options.OptZylVer = 1;
    // Under the lock, version 1 sends no stop frame; version 2 sends it regardless.
    ConnectSub::StopZylMode(c(), true);
    EXPECT_TRUE(sent().isEmpty());
    c().options.OptZylVer = 2;
    ConnectSub::StopZylMode(c(), true);
    EXPECT_EQ(sent(), bytes({0xAA, 0x11, 0x00}));
    EXPECT_TRUE(zylNet().isEmpty()); // direct: no copy
}

TEST_F(ZylTest, IdleFrameIsCopiedToTheZylNetPortAndLogged)
{
    // With the history window open, both the host frame and its net copy are logged. Each line
    // ends in CR LF, and unprintable bytes are shown as a space.
    c().hostlink.HistoryWindowOpen = true;
    ConnectSub::SendZylIdle(c());
    EXPECT_EQ(sent(), bytes({0xAA, 0x11, 0x00}));
    EXPECT_EQ(zylNet(), bytes({0xAA, 0x11, 0x00}));
    EXPECT_EQ(c().hostlink.History.text(),
              QStringLiteral("ZYL> AA[ ] 11[ ] 00[ ] \r\nTo Context PC (ON) > AA[ ] 11[ ] 00[ ] \r\n"));
}

TEST_F(ZylTest, ClosedZylNetPortLogsTheCopyAsOff)
{
    c().hostlink.ContextPcCom->close();
    c().hostlink.HistoryWindowOpen = true;
    // The copy is still logged, marked OFF, although nothing reaches the closed port.
    ConnectSub_ZylV1::SendZylFrameToContextPc(c(), 0xAA, 0x11, 0x00);
    EXPECT_TRUE(zylNet().isEmpty());
    EXPECT_EQ(c().hostlink.History.text(), QStringLiteral("To Context PC (OFF) > AA[ ] 11[ ] 00[ ] \r\n"));
}

TEST_F(ZylTest, NothingIsSentWithoutZylBoxesOrInTheDemonstration)
{
    // Either the one-box demonstration or OptZylBox off keeps the idle frame off both ports.
    c().options.OptOneBoxDemo = true;
    ConnectSub::SendZylIdle(c());
    c().options.OptOneBoxDemo = false;
    c().options.OptZylBox = false;
    ConnectSub::SendZylIdle(c());
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_TRUE(zylNet().isEmpty());
}

TEST_F(ZylTest, LinkTestLeavesTheLineInZylModeAndExpectsModeThree)
{
    c().options.OptZylVer = 1;
    seat(9, 1, 1);
    ConnectSub::TestZylBoxLink(c(), 9);
    // Seat 9 has codes 1 and 1, which gives address 0x11. The reply mode 3 and the seat are stored
    // for the reply, and the line stays in ZylLinkMode.
    EXPECT_EQ(sent(), bytes({0xAA, 0x5A, 0x11}));
    EXPECT_EQ(c().hostlink.LinkMode, ZylLinkMode);
    EXPECT_EQ(c().hostlink.ExpectedReplyMode, 3);
    EXPECT_EQ(c().hostlink.ZylLinkTestSeat, 9);
    EXPECT_TRUE(zylNet().isEmpty());
}

TEST_F(ZylTest, SeatWhoseCodeOverflowsTheAddressByteIsNeverSent)
{
    c().options.OptZylVer = 2;
    seat(3, 0, 3);
    // Zyl1 of 16 overflows the high nibble, so seat 6 has no address.
    seat(6, 16, 1);
    c().seats.PendingFlag7[3] = {true, false};
    c().seats.PendingFlag7[6] = {true, false};
    ConnectSub::ApplyZylTuition(c());
    // Seat 6 is skipped, while seat 3 is still selected and the start frame still goes out; its
    // link test below sends nothing.
    EXPECT_EQ(sent(), bytes({0xAA, 0x54, 0x03, 0xAA, 0x17, 0x00}));
    ports.host->clearWritten();
    ConnectSub::TestZylBoxLink(c(), 6);
    EXPECT_TRUE(sent().isEmpty());
}

TEST_F(ZylTest, ExcludingSeatsLeftOutOfAnExamAndTakingThemBack)
{
    c().options.OptZylVer = 1;
    seat(1, 0, 1);
    seat(2, 0, 2);
    c().seats.PendingSelect[1] = {true, true};
    // Seat 2 is clear both now and before, so it is the seat left out of the exam.
    c().seats.PendingSelect[2] = {false, false};
    ConnectSub::ApplyZylSeats(c(), true, false);
    // The arguments (true, false) exclude seat 2 with 0x52. (true, true) below takes it back with
    // 0x51.
    EXPECT_EQ(sent(), bytes({0xAA, 0x52, 0x02}));
    ports.host->clearWritten();
    ConnectSub::ApplyZylSeats(c(), true, true);
    EXPECT_EQ(sent(), bytes({0xAA, 0x51, 0x02}));
    // One frame in the progress window, and the console ready again after.
    EXPECT_EQ(c().runtime.dialogs.ProgressMax, 1);
    EXPECT_EQ(c().runtime.dialogs.ProgressBarValue, 1);
    EXPECT_FALSE(c().runtime.progressWindow);
    EXPECT_TRUE(c().runtime.ConsoleReady);
    // After the frame, the last wait on the test clock is 500.
    EXPECT_EQ(t.clock().waits().back(), 500);
}

TEST_F(ZylTest, MonitoringAddressesTheSeatOfTheStudent)
{
    seat(7, 2, 3);
    c().seats.SeatInfo[7].SeatText = 12;
    // The student is found by SeatText 12, which is seat 7 at address 0x23. The seat is selected
    // with 0x54 before the 0x1D frame.
    ConnectSub_ZylV1::SpyZylSeat(c(), 1, 12);
    EXPECT_EQ(sent(), bytes({0xAA, 0x54, 0x23, 0xAA, 0x1D, 0x23}));
    ports.host->clearWritten();
    c().modes.SpyCycle[2] = 12;
    c().modes.NullButtonOn[3] = true;
    // With SpyCycle[2] set to 12 and NullButtonOn[3] on, argument 1 addresses seat 7 with 0x17 and
    // 0x18. Argument 0 sends 0x56 and 0x1E to address 0.
    ConnectSub_ZylV1::IntercomZylSpySeat(c(), 1);
    EXPECT_EQ(sent(), bytes({0xAA, 0x17, 0x23, 0xAA, 0x18, 0x23}));
    ports.host->clearWritten();
    ConnectSub_ZylV1::IntercomZylSpySeat(c(), 0);
    EXPECT_EQ(sent(), bytes({0xAA, 0x56, 0x00, 0xAA, 0x1E, 0x00}));
}

TEST_F(ZylTest, InitialisationClearsCallsAndResets)
{
    for (int version : {1, 2}) {
        c().options.OptZylVer = quint8(version);
        ports.host->clearWritten();
        // Both versions send the same 0x53 and 0x11 pair, each with address 0.
        ConnectSub::InitZylBoxes(c());
        EXPECT_EQ(sent(), bytes({0xAA, 0x53, 0x00, 0xAA, 0x11, 0x00}));
    }
}
