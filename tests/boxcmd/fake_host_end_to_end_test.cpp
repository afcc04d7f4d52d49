// The command set through the real serial path (QSerialPort on the
// pseudo-terminal VOQ_COM1 names) against the fake host unit: the start-up
// and one sequence per family arrive byte for byte, and a booth key from
// the host comes back as the listener's route.
#include "boxcmd_fixture.h"

#include "hostlink/command_frame.h"
#include "hostlink/host_port.h"
#include "hostlink/receive_poll.h"
#include "support/fake_host_unit.h"
#include "support/poll_host.h"

#include <QElapsedTimer>

#include <gmock/gmock.h>

#include <functional>
#include <poll.h>

using ::testing::ElementsAre;

namespace {

class BoxCmdFakeHost : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(host.isReady());
        qputenv("VOQ_COM1", host.deviceName().toLocal8Bit());
        Console &c = t.console();
        c.options.OptCom = 1;
        c.options.OptNoDelay = true;
        c.options.OptStudentDigRecorder = true;
        c.options.OptExamTime = false;
        for (int seat = 1; seat <= 12; ++seat) {
            c.seats.SeatInfo[seat].Active = true;
            c.seats.BoxCodes[seat].Voq1 = QString::number(seat);
        }
        c.settings.ChannelSetup[40] = {1, 1};
        c.panel.SourceButtonSlots[1] = {true, 1, 40};
        c.panel.SourceButtonCount = 1;
        c.options.OptSpeaker = true;
        c.options.OptSpeakerChannel = 70;
    }
    void TearDown() override
    {
        CloseHostLink(t.console());
        qunsetenv("VOQ_COM1");
    }
    void open(int boxType, int hostVersion)
    {
        Console &c = t.console();
        c.options.OptBoxType = quint8(boxType);
        c.options.OptVoqHostVer = quint8(hostVersion);
        host.setHostVersion(hostVersion);
        OpenHostLink(c, true);
        ASSERT_TRUE(HostPortOpen(c));
        ClearCommandBuffer(c);
    }
    std::vector<std::string> received(size_t count)
    {
        EXPECT_TRUE(host.waitForFrames(count)) << "got " << host.frames().size();
        std::vector<std::string> out;
        for (const auto &f : host.frames())
            out.push_back(renderFrame(f.bytes, t->options.OptVoqHostVer));
        host.clearFrames();
        return out;
    }
    bool pollUntil(const std::function<bool()> &done) { return pollHostUntil(t.console(), done); }

    FakeHostUnit host;
    TestConsole t;
};

} // namespace

TEST_F(BoxCmdFakeHost, StartUpOfTypeFourOnHostTwo)
{
    open(4, 2);
    t->classes.BoxHelpMode = false;
    ConnectSub::SendBoxStartup(t.console());
    EXPECT_THAT(received(9), ElementsAre("l 00 00", "s 00 00", "F 00 00 {}", "S 00 70 {}", "T 00 00", "H 81 00",
                                         "d 00 00", "P 02 00", "L 00 00"));
}

TEST_F(BoxCmdFakeHost, TeachingEnterRoutesTheTalkGroup)
{
    open(3, 2);
    t->modes.CurrentFunction = 2;
    t->seats.PendingTalk[3] = {true, false};
    t->seats.PendingTalk[9] = {false, true};
    ConnectSub::ApplyTuitionSeats(t.console());
    EXPECT_THAT(received(14), ElementsAre("z 00 00", "l 00 00", "F 00 00 {}", "S 00 70 {}", "L 00 00", "l 00 00",
                                          "R 09 09 {}", "S 03 03 {3,40}", "S 81 40 {3,40}", "L 00 00", "l 00 00",
                                          "S 00 70 {}", "L 00 00", "y 00 00"));
}

TEST_F(BoxCmdFakeHost, FreeSourceStartAndTeamRoutingAndBroadcast)
{
    open(4, 3);
    t->modes.CurrentFunction = 5;
    t->panel.SourceButtonCount = 3;
    ConnectSub::StartFreeMusicMode(t.console());
    EXPECT_THAT(received(9), ElementsAre("z 00 00", "G 00 00", "H0\\x0200", "F 00 00 {40}", "S 00 70 {}",
                                         "S 81 40 {40}", "P0J00", "P0E00", "y 00 00"));
    t->modes.CurrentFunction = 3;
    t->seats.SeatInfo[1].TeamNo = 1;
    t->seats.SeatInfo[2].TeamNo = 1;
    for (int seat = 3; seat <= 12; ++seat)
        t->seats.SeatInfo[seat].Active = false;
    t->hostlink.HostFrameSent = true;
    ConnectSub::SendExerciseRouting(t.console());
    EXPECT_THAT(received(9), ElementsAre("z 00 00", "F 00 00 {}", "S 00 70 {}", "F 00 00 {}", "S 00 70 {}",
                                         "S 01 01 {1,2}", "S 02 02 {1,2}", "S 81 40 {}", "y 00 00"));
    t->modes.CurrentFunction = 4;
    t->seats.SeatMusicType[1] = {6, 0};
    t->seats.SeatMusicChannel[1] = {33, 0};
    ConnectSub::ApplyBroadcastSeats(t.console());
    EXPECT_THAT(received(5), ElementsAre("S 01 01 {33,40}", "t 01 00", "P0I00", "t 01 00", "P0M00"));
}

TEST_F(BoxCmdFakeHost, ExamQuestionAndPhoneStart)
{
    open(6, 3);
    t->modes.CurrentFunction = 6;
    t->options.OptExamTime = true;
    ConnectSub::StartExamMode(t.console());
    EXPECT_THAT(received(6), ElementsAre("C 99 00", "g 00 00", "i 00 00", "P0L00", "P0E00", "g 01 00"));
    ConnectSub::IssueExamQuestion(t.console(), 4);
    EXPECT_THAT(received(9), ElementsAre("C 99 04", "z 00 00", "F 00 00 {}", "S 00 70 {}", "S 81 40 {}",
                                         "S 00 70 {}", "y 00 00", "G 00 00", "S 00 70 {}"));
    t->modes.CurrentFunction = 8;
    ConnectSub::StartNetPhoneMode(t.console());
    EXPECT_THAT(received(2), ElementsAre("K0A00", "P0A00"));
}

TEST_F(BoxCmdFakeHost, BoothKeyFromTheHostComesBackAsTheListenersRoute)
{
    open(4, 3);
    t->modes.CurrentFunction = 10;
    t->settings.SeatBoothTable[5] = 3;
    ConnectSub_VOQKC::SendTranSysBoothCount(t.console());
    EXPECT_THAT(received(3), ElementsAre("z 00 00", "H0\\x0100", "y 00 00"));
    EXPECT_EQ(t->hostlink.ExpectedReplyMode, 12);
    t->hostlink.AcceptBoxReplies = true;
    host.send(FakeHostUnit::replyFrame(9, "2"));
    ASSERT_TRUE(pollUntil([&] { return t->interpreter.SeatBoothMap[9] == 5; }));
    EXPECT_THAT(received(2), ElementsAre("Y 09 00", "S 09 09 {5,40}"));
}

TEST_F(BoxCmdFakeHost, TapeCommandAndRecorderStop)
{
    open(4, 3);
    ConnectSub::SendSeatTapeCommand(t.console(), 7, 12);
    ConnectSub::SendSeatRecordCommand(t.console(), 12);
    EXPECT_THAT(received(8), ElementsAre("t 12 00", "P0G00", "t 12 00", "Q 07 00", "t 00 00", "P0J00", "P0E00",
                                         "s 12 00"));
}
