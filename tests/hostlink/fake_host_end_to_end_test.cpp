// The console's real serial path (QSerialPort on the pseudo-terminal that
// VOQ_COM1 names) against the fake host unit, on the console as the program
// builds and starts it: frames reach the host byte for byte, and frames from
// the host reach the reply interpreter through the receive timer.
#include "core/advance_options.h"
#include "core/console.h"
#include "core/seat_tables_state.h"
#include "hostlink/command_frame.h"
#include "hostlink/hostlink_state.h"
#include "seatmap/seat_controls.h"
#include "support/fake_host_console.h"
#include "support/run_events.h"
#include "support/seat_map_input.h"

#include <gtest/gtest.h>

TEST(FakeHostEndToEnd, FramesReachTheHostByteForByteAndAKeyFrameReachesTheInterpreter)
{
    FakeHostConsole lab;
    lab.writeLab(3, 2, {5});
    ASSERT_EQ(lab.start(), StartupResult::Running);
    EXPECT_EQ(lab.host.baudRate(), 9600);
    lab.framesWithin(100);
    Console &c = lab.console();

    SetCommandHeader(c, QStringLiteral("P"), 1, 0, true);
    SendBoxCommand(c, 0);
    SetCommandHeader(c, QStringLiteral("S"), 81, 5, true);
    ClearChannelMarks(c);
    for (int channel : {0, 2, 3, 9}) // first bitmap byte is 13
        MarkChannel(c, channel);
    PackChannelBitmap(c);
    SendBoxCommand(c, 0);

    ASSERT_TRUE(lab.host.waitForFrames(2));
    EXPECT_EQ(lab.host.frames()[0].bytes, QByteArray("P0100\r"));
    QByteArray routing("S8105");
    routing.append(char(13)).append(char(2)).append(QByteArray(7, '\0')).append('\r');
    EXPECT_EQ(lab.host.frames()[1].bytes, routing);
    EXPECT_TRUE(lab.host.pending().isEmpty());

    // A help key from seat 5, the seat with a box.
    lab.host.send(FakeHostUnit::replyFrame(5, "F"));
    ASSERT_TRUE(runEventsUntil([&] { return c.seats.HelpQueueCount == 1; }));
    EXPECT_TRUE(c.seats.SeatInfo[5].HelpRequested);
    EXPECT_EQ(c.seats.HelpQueue[1].Seat, 5);
}

TEST(FakeHostEndToEnd, TypeOneKeyFrameAndZylLinkTestOverThePty)
{
    FakeHostConsole lab;
    lab.writeLab(1, 1, {4, 9}, [](AdvanceOptions &o) {
        o.OptZylBox = true;
        o.OptZylVer = 1;
    });
    ASSERT_EQ(lab.start(), StartupResult::Running);
    lab.framesWithin(100);
    Console &c = lab.console();
    EXPECT_EQ(lab.host.baudRate(), 2400);

    lab.host.send(FakeHostUnit::keyFrame(4, 'F'));
    ASSERT_TRUE(runEventsUntil([&] { return c.seats.HelpQueueCount == 1; }));

    // Pairing seat 9's ZYL box on the linkage page: its link test switches
    // the line to 9600 baud and waits for the box.
    c.seats.BoxCodes[9].Zyl1 = QStringLiteral("1");
    c.seats.BoxCodes[9].Zyl2 = QStringLiteral("3");
    showSettingsPage(c, 4, LoadConnectPanel);
    lab.host.clearFrames();
    ASSERT_TRUE(clickSeatButton(c, SeatElement::M_ConnectButton, 9));
    EXPECT_EQ(lab.host.baudRate(), 9600);
    ASSERT_TRUE(lab.host.waitForFrames(1));
    EXPECT_EQ(lab.host.frames()[0].bytes, QByteArray::fromHex("aa5a13"));
    lab.host.send(FakeHostUnit::zylReply(0x13));
    ASSERT_TRUE(runEventsUntil([&] { return c.hostlink.ZylLinkTestSeat == 0; }));
    // The answer linked the seat's ZYL box.
    EXPECT_EQ(c.seats.controls.at(SeatElement::M_Image, 9).Picture, QStringLiteral("RedImage"));
}

TEST(FakeHostEndToEnd, StartUpInitialisesTheZylBoxesAfterTheVoqBoxes)
{
    // The end of the hardware start: the ZYL initialisation (call clear and
    // reset) on the wire, the line back in VOQ mode, then only the channel
    // volumes.
    FakeHostConsole lab;
    lab.writeLab(3, 2, {5}, [](AdvanceOptions &o) {
        o.OptZylBox = true;
        o.OptZylVer = 2;
    });
    ASSERT_EQ(lab.start(), StartupResult::Running);
    const auto &frames = lab.host.frames();
    ASSERT_TRUE(runEventsUntil([&] {
        lab.host.collect();
        return !frames.empty() && frames.back().bytes == "KF500\r";
    }));
    ASSERT_GE(frames.size(), 4u);
    const size_t last = frames.size() - 1;
    EXPECT_EQ(frames[last - 3].bytes, QByteArray::fromHex("aa5300"));
    EXPECT_EQ(frames[last - 2].bytes, QByteArray::fromHex("aa1100"));
    EXPECT_EQ(frames[last - 1].bytes, "KE500\r");
    EXPECT_EQ(lab->hostlink.LinkMode, VoqLinkMode);
}
