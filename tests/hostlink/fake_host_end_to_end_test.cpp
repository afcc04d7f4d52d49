#include "boxcmd/connect_sub.h"
#include "core/console.h"
#include "hostlink/command_frame.h"
#include "hostlink/host_port.h"
#include "hostlink/link_delays.h"
#include "hostlink/receive_poll.h"
#include "hostlink/zyl_link.h"
#include "seatmap/box_pairing.h"
#include "seatmap/seat_controls.h"
#include "seatmap/seat_grid.h"
#include "support/fake_host_unit.h"
#include "support/poll_host.h"
#include "support/test_console.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <poll.h>

namespace {

// The console's real serial path (QSerialPort on the pseudo-terminal that
// VOQ_COM1 names) against the fake host unit.
class FakeHostEndToEnd : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(host.isReady());
        qputenv("VOQ_COM1", host.deviceName().toLocal8Bit());
        Console &c = t.console();
        c.options.OptCom = 1;
        c.options.OptVoqHostVer = 2;
        c.options.OptBoxType = 3;
        c.seats.BoxCodes[5].Voq1 = QStringLiteral("5");
        for (int seat = 1; seat <= 64; ++seat)
            c.seats.SeatInfo[seat].Active = true;
        LoadLinkDelays(c);
    }
    void TearDown() override
    {
        CloseHostLink(t.console());
        qunsetenv("VOQ_COM1");
    }

    template <typename Done>
    bool pollUntil(Done done)
    {
        return pollHostUntil(t.console(), done);
    }

    FakeHostUnit host;
    TestConsole t;
};

} // namespace

TEST_F(FakeHostEndToEnd, FramesReachTheHostByteForByteAndAKeyFrameReachesTheInterpreter)
{
    Console &c = t.console();
    OpenHostLink(c, false);
    ASSERT_TRUE(HostPortOpen(c));
    EXPECT_EQ(host.baudRate(), 9600);

    SetCommandHeader(c, QStringLiteral("P"), 1, 0, true);
    SendBoxCommand(c, 0);
    SetCommandHeader(c, QStringLiteral("S"), 81, 5, true);
    ClearChannelMarks(c);
    for (int channel : {0, 2, 3, 9}) // first bitmap byte is 13
        MarkChannel(c, channel);
    PackChannelBitmap(c);
    SendBoxCommand(c, 0);

    ASSERT_TRUE(host.waitForFrames(2));
    EXPECT_EQ(host.frames()[0].bytes, QByteArray("P0100\r"));
    QByteArray routing("S8105");
    routing.append(char(13)).append(char(2)).append(QByteArray(7, '\0')).append('\r');
    EXPECT_EQ(host.frames()[1].bytes, routing);
    EXPECT_TRUE(host.pending().isEmpty());

    // A help key from seat 5.
    c.seats.SeatInfo[5].Selected = true;
    host.send(FakeHostUnit::replyFrame(5, "F"));
    ASSERT_TRUE(pollUntil([&] { return c.seats.HelpQueueCount == 1; }));
    EXPECT_TRUE(c.seats.SeatInfo[5].HelpRequested);
    EXPECT_EQ(c.seats.HelpQueue[1].Seat, 5);
}

TEST_F(FakeHostEndToEnd, TypeOneKeyFrameAndZylLinkTestOverThePty)
{
    Console &c = t.console();
    c.options.OptBoxType = 1;
    c.options.OptVoqHostVer = 1;
    c.options.OptZylBox = true;
    c.options.OptZylVer = 1;
    OpenHostLink(c, false);
    ASSERT_TRUE(HostPortOpen(c));
    EXPECT_EQ(host.baudRate(), 2400);

    c.seats.SeatInfo[4].Selected = true;
    host.send(FakeHostUnit::keyFrame(4, 'F'));
    ASSERT_TRUE(pollUntil([&] { return c.seats.HelpQueueCount == 1; }));

    // Pairing seat 9's ZYL box: its link test switches the line to 9600 baud
    // and waits for the box.
    BuildSeatGrid(c);
    LoadConnectPanel(c);
    c.seats.controls.edit(SeatElement::M_ConnectButton, 9).Visible = true;
    c.seats.BoxCodes[9].Zyl1 = QStringLiteral("1");
    c.seats.BoxCodes[9].Zyl2 = QStringLiteral("3");
    M_ConnectButton_Click(c, 9);
    EXPECT_EQ(host.baudRate(), 9600);
    ASSERT_TRUE(host.waitForFrames(1));
    EXPECT_EQ(host.frames()[0].bytes, QByteArray::fromHex("aa5a13"));
    host.send(FakeHostUnit::zylReply(0x13));
    ASSERT_TRUE(pollUntil([&] { return c.hostlink.ZylLinkTestSeat == 0; }));
    // The answer linked the seat's ZYL box.
    EXPECT_EQ(c.seats.controls.at(SeatElement::M_Image, 9).Picture, QStringLiteral("RedImage"));
}

TEST_F(FakeHostEndToEnd, StartUpOpensTheLinkAndInitialisesTheZylBoxes)
{
    // The host-link part of the hardware start: open in VOQ mode, then the
    // ZYL initialisation (call clear and reset), each frame on the wire.
    Console &c = t.console();
    c.options.OptZylBox = true;
    c.options.OptZylVer = 2;
    OpenHostLink(c, false);
    ConnectSub::InitZylBoxes(c);
    ASSERT_TRUE(host.waitForFrames(2));
    EXPECT_EQ(host.frames()[0].bytes, QByteArray::fromHex("aa5300"));
    EXPECT_EQ(host.frames()[1].bytes, QByteArray::fromHex("aa1100"));
    EXPECT_EQ(c.hostlink.LinkMode, VoqLinkMode);
}
