// The command set through the real serial path (QSerialPort on the
// pseudo-terminal VOQ_COM1 names) against the fake host unit, on the console
// as the program builds and starts it: the start-up and one sequence per
// family arrive byte for byte, and a booth key from the host comes back as
// the listener's route.
#include "boxcmd/connect_sub.h"
#include "classes/class_state.h"
#include "core/advance_options.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/seat_tables_state.h"
#include "core/settings_tables.h"
#include "hostlink/command_frame.h"
#include "hostlink/hostlink_state.h"
#include "interpreter/interpreter_state.h"
#include "panel/panel_state.h"
#include "support/fake_host_console.h"
#include "support/run_events.h"

#include <gmock/gmock.h>

#include <memory>

using ::testing::ElementsAre;

namespace {

class BoxCmdFakeHost : public ::testing::Test {
protected:
    // A lab with boxes on seats 1 to 12 and box recorders, started; then
    // the state the sequences below were worked out with, as the options
    // and the button panel would set it: each box on the channel of its seat
    // number, the teacher's source button on channel 40 (the only teacher
    // channel), an amplifier on channel 70, no exam time limit.
    void open(int boxType, int hostVersion)
    {
        std::vector<int> seats;
        for (int seat = 1; seat <= 12; ++seat)
            seats.push_back(seat);
        lab = std::make_unique<FakeHostConsole>();
        ASSERT_TRUE(lab->host.isReady());
        lab->writeLab(boxType, hostVersion, seats, [](AdvanceOptions &o) { o.OptStudentDigRecorder = true; });
        ASSERT_EQ(lab->start(), StartupResult::Running);
        ASSERT_TRUE(HostPortOpen(c()));
        for (int seat : seats)
            c().seats.BoxCodes[seat].Voq1 = QString::number(seat);
        for (ChannelSetupEntry &row : c().settings.ChannelSetup) {
            if (row.Type == 1)
                row = {};
        }
        c().settings.ChannelSetup[40] = {1, 1};
        c().panel.SourceButtonSlots[1] = {true, 1, 40};
        c().panel.SourceButtonCount = 1;
        c().options.OptSpeaker = true;
        c().options.OptSpeakerChannel = 70;
        c().options.OptExamTime = false;
        lab->framesWithin(100);
        ClearCommandBuffer(c());
    }
    Console &c() { return lab->console(); }
    std::vector<std::string> received(size_t count) { return lab->frames(count); }

    std::unique_ptr<FakeHostConsole> lab;
};

} // namespace

TEST_F(BoxCmdFakeHost, StartUpOfTypeFourOnHostTwo)
{
    open(4, 2);
    c().classes.BoxHelpMode = false;
    ConnectSub::SendBoxStartup(c());
    EXPECT_THAT(received(9), ElementsAre("l 00 00", "s 00 00", "F 00 00 {}", "S 00 70 {}", "T 00 00", "H 81 00",
                                         "d 00 00", "P 02 00", "L 00 00"));
}

TEST_F(BoxCmdFakeHost, TeachingEnterRoutesTheTalkGroup)
{
    open(3, 2);
    c().core.CurrentFunction = 2;
    c().seats.PendingTalk[3] = {true, false};
    c().seats.PendingTalk[9] = {false, true};
    ConnectSub::ApplyTuitionSeats(c());
    EXPECT_THAT(received(14), ElementsAre("z 00 00", "l 00 00", "F 00 00 {}", "S 00 70 {}", "L 00 00", "l 00 00",
                                          "R 09 09 {}", "S 03 03 {3,40}", "S 81 40 {3,40}", "L 00 00", "l 00 00",
                                          "S 00 70 {}", "L 00 00", "y 00 00"));
}

TEST_F(BoxCmdFakeHost, FreeSourceStartAndTeamRoutingAndBroadcast)
{
    open(4, 3);
    c().core.CurrentFunction = 5;
    c().panel.SourceButtonCount = 3;
    ConnectSub::StartFreeMusicMode(c());
    EXPECT_THAT(received(9), ElementsAre("z 00 00", "G 00 00", "H0\\x0200", "F 00 00 {40}", "S 00 70 {}",
                                         "S 81 40 {40}", "P0J00", "P0E00", "y 00 00"));
    c().core.CurrentFunction = 3;
    c().seats.SeatInfo[1].TeamNo = 1;
    c().seats.SeatInfo[2].TeamNo = 1;
    for (int seat = 3; seat <= 12; ++seat)
        c().seats.SeatInfo[seat].Active = false;
    c().hostlink.HostFrameSent = true;
    // The teacher's box ends on the lab's control computer (channel 5 of
    // the default channel setup of host version 3).
    ConnectSub::SendExerciseRouting(c());
    EXPECT_THAT(received(9), ElementsAre("z 00 00", "F 00 00 {}", "S 00 70 {}", "F 00 00 {}", "S 00 70 {}",
                                         "S 01 01 {1,2}", "S 02 02 {1,2}", "S 81 40 {5}", "y 00 00"));
    c().core.CurrentFunction = 4;
    c().seats.SeatMusicType[1] = {6, 0};
    c().seats.SeatMusicChannel[1] = {33, 0};
    ConnectSub::ApplyBroadcastSeats(c());
    EXPECT_THAT(received(5), ElementsAre("S 01 01 {33,40}", "t 01 00", "P0I00", "t 01 00", "P0M00"));
}

TEST_F(BoxCmdFakeHost, ExamQuestionAndPhoneStart)
{
    open(6, 3);
    c().core.CurrentFunction = 6;
    c().options.OptExamTime = true;
    ConnectSub::StartExamMode(c());
    EXPECT_THAT(received(6), ElementsAre("C 99 00", "g 00 00", "i 00 00", "P0L00", "P0E00", "g 01 00"));
    ConnectSub::IssueExamQuestion(c(), 4);
    EXPECT_THAT(received(9), ElementsAre("C 99 04", "z 00 00", "F 00 00 {}", "S 00 70 {}", "S 81 40 {}",
                                         "S 00 70 {}", "y 00 00", "G 00 00", "S 00 70 {}"));
    c().core.CurrentFunction = 8;
    ConnectSub::StartNetPhoneMode(c());
    EXPECT_THAT(received(2), ElementsAre("K0A00", "P0A00"));
}

TEST_F(BoxCmdFakeHost, BoothKeyFromTheHostComesBackAsTheListenersRoute)
{
    open(4, 3);
    c().core.CurrentFunction = 10;
    c().settings.SeatBoothTable[5] = 3;
    ConnectSub_VOQKC::SendTranSysBoothCount(c());
    EXPECT_THAT(received(3), ElementsAre("z 00 00", "H0\\x0100", "y 00 00"));
    EXPECT_EQ(c().hostlink.ExpectedReplyMode, 12);
    c().hostlink.AcceptBoxReplies = true;
    lab->host.send(FakeHostUnit::replyFrame(9, "2"));
    ASSERT_TRUE(runEventsUntil([&] { return c().interpreter.SeatBoothMap[9] == 5; }));
    EXPECT_THAT(received(2), ElementsAre("Y 09 00", "S 09 09 {5,40}"));
}

TEST_F(BoxCmdFakeHost, TapeCommandAndRecorderStop)
{
    open(4, 3);
    ConnectSub::SendSeatTapeCommand(c(), 7, 12);
    ConnectSub::SendSeatRecordCommand(c(), 12);
    EXPECT_THAT(received(8), ElementsAre("t 12 00", "P0G00", "t 12 00", "Q 07 00", "t 00 00", "P0J00", "P0E00",
                                         "s 12 00"));
}
