// Exam commands with the worked question sequences, the unified collection
// and the in-class phone, byte for byte.
#include "boxcmd_fixture.h"

#include "boxcmd/boxcmd_state.h"
#include "boxcmd/poll_round_time.h"
#include "core/advance_options.h"
#include "core/core_state.h"
#include "core/seat_tables_state.h"
#include "exam/exam_state.h"
#include "hostlink/hostlink_state.h"
#include "mainwin/mainwin_state.h"
#include "modes/modes_state.h"

#include <gmock/gmock.h>

#include <algorithm>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {
// Amplifier on channel 70 with its button off, monitor output off, only the
// teacher's source on (channel 40), the quiz timed, question 3.
class ExamTest : public BoxCmdTest {
protected:
    ExamTest()
    {
        activeSeats({12});
        teacherChannel(40);
        sourceButton(1, 1, 40, true);
        amplifier(70);
        c().options.OptExamTime = true;
        c().exam.ExamCollectSeconds = 30;
        c().core.CurrentFunction = 6;
    }
};
} // namespace

TEST_F(ExamTest, QuestionByQuestionOnVoqKdHostThree)
{
    configure(4, 3);
    // Seat 12 is talking both pending and committed, so the question frame is followed by its
    // release "S 12 12 {}", and SeatInfo Talk ends false.
    c().seats.PendingTalk[12] = {true, true};
    c().seats.SeatInfo[12].Talk = true;
    ConnectSub::IssueExamQuestion(c(), 3);
    // On box type 4 the question number goes first as C 99 03, then a z to y batch releases seat
    // 12, routes the teacher's channel 40 and resets the amplifier on 70, and G and one more
    // amplifier frame close it.
    EXPECT_THAT(frames(), ElementsAre("C 99 03", "z 00 00", "S 12 12 {}", "F 00 00 {40}", "S 00 70 {}",
                                      "S 81 40 {40}", "S 00 70 {}", "y 00 00", "G 00 00", "S 00 70 {}"));
    // Besides the frames, the question arms ForceGetTimer at a 100 ms interval and sets the
    // expected reply mode to 15.
    const QTimer &forceGet = c().mainwinState.timers[QStringLiteral("ForceGetTimer")];
    EXPECT_TRUE(forceGet.isActive());
    EXPECT_EQ(forceGet.interval(), 100);
    EXPECT_FALSE(c().seats.SeatInfo[12].Talk);
    EXPECT_EQ(c().hostlink.ExpectedReplyMode, 15);
    clearFrames();
    // Collecting repeats the routing batch without the talk release, and ends with i and g before
    // the last amplifier frame where the question had G.
    ConnectSub::CollectExamAnswers(c(), 3);
    EXPECT_THAT(frames(), ElementsAre("z 00 00", "F 00 00 {40}", "S 00 70 {}", "S 81 40 {40}", "S 00 70 {}",
                                      "y 00 00", "i 00 00", "g 00 00", "S 00 70 {}"));
}

TEST_F(ExamTest, VoqKaTellsTheQuestionAfterTheRoutingAndPollsTheAnswers)
{
    configure(1, 1);
    c().hostlink.Delays.AnswerCollectDelay = 80;
    ConnectSub::StartExamMode(c());
    // 12 * 80 is seat 12, the fixture's only active seat, times the collect delay of 80, so the
    // limit is 960.
    EXPECT_EQ(c().boxcmd.AnswerPollLimit, 12 * 80);
    clearFrames();
    ConnectSub::IssueExamQuestion(c(), 3);
    // On this box type the C 99 03 frame comes after the routing batch, which is bracketed by l
    // and L, instead of first as on box type 4.
    EXPECT_THAT(frames(), ElementsAre("l 00 00", "z 00 00", "F 00 00 {40}", "S 00 70 {}", "S 81 40 {40}",
                                      "S 00 70 {}", "L 00 00", "y 00 00", "C 99 03", "l 00 00", "S 00 70 {}",
                                      "L 00 00"));
    clearFrames();
    const qint64 before = c().clock().tickCount();
    ConnectSub::CollectExamAnswers(c(), 3);
    // No end-of-poll mark: the wait ends after the poll limit, then 500 ms.
    EXPECT_GE(c().clock().tickCount() - before, 960 + 500);
    // The elapsed ticks must lie in [960 + 500, 960 + 500 + 50): the poll limit, the 500 ms tail
    // and 50 ticks of slack.
    EXPECT_LT(c().clock().tickCount() - before, 960 + 500 + 50);
    EXPECT_THAT(frames(), ElementsAre("l 00 00", "G 00 00", "y 00 00", "g 00 00", "z 00 00", "F 00 00 {40}",
                                      "S 00 70 {}", "S 81 40 {40}", "S 00 70 {}", "L 00 00", "y 00 00", "l 00 00",
                                      "S 00 70 {}", "L 00 00"));
}

TEST_F(ExamTest, StartAndStopPerModel)
{
    struct Case {
        int boxType;
        std::vector<std::string> start;
        std::vector<std::string> stop;
    };
    // Each case lists what start and then stop send for one box type; type 55 sends only the P
    // frames and a bare c, and type 1 sends neither P frames nor c.
    const Case cases[] = {
        {4, {"C 99 00", "g 00 00", "i 00 00", "P0L00", "P0E00"}, {"C 99 00", "g 00 00", "i 00 00", "c 00 00"}},
        {6, {"C 99 00", "g 00 00", "i 00 00", "P0L00", "P0E00", "g 01 00"},
         {"C 99 00", "g 00 00", "i 00 00", "c 00 00", "G 01 00"}},
        {2, {"C 99 00", "g 00 00", "i 00 00"}, {"C 99 00", "g 00 00", "i 00 00", "c 00 00"}},
        {1, {"C 99 00", "g 00 00", "y 00 00"}, {"C 99 00", "g 00 00", "y 00 00"}},
        {55, {"P0L00", "P0E00"}, {"c 00 00"}},
    };
    for (const Case &k : cases) {
        // A fresh rig per case keeps the frames and the started state of one box type out of the
        // next.
        BoxCmdRig rig;
        rig.configure(k.boxType, 3);
        rig.c().options.OptExamTime = true;
        ConnectSub::StopExamMode(rig.c(), false); // before any start: nothing
        ConnectSub::StartExamMode(rig.c());
        // Frames are not cleared after the early stop, so this comparison also shows that stop
        // sent nothing before a start.
        EXPECT_EQ(rig.frames(), k.start) << k.boxType;
        rig.clearFrames();
        ConnectSub::StopExamMode(rig.c(), false);
        EXPECT_EQ(rig.frames(), k.stop) << k.boxType;
    }
}

TEST_F(ExamTest, WithoutAnAmplifierTheQuestionStillEndsItsBusyMark)
{
    configure(4, 1);
    // With the speaker option off there is no amplifier frame, yet the question must still send
    // exactly one l before exactly one L and leave BoxesBusy false.
    c().options.OptSpeaker = false;
    ConnectSub::IssueExamQuestion(c(), 3);
    EXPECT_FALSE(c().boxcmd.BoxesBusy);
    const std::vector<std::string> issued = frames();
    ASSERT_EQ(std::count(issued.begin(), issued.end(), "l 00 00"), 1);
    EXPECT_EQ(std::count(issued.begin(), issued.end(), "L 00 00"), 1);
    EXPECT_LT(std::find(issued.begin(), issued.end(), "l 00 00"), std::find(issued.begin(), issued.end(), "L 00 00"));
    clearFrames();
    // The next batch must send its own l and L pair, which shows the busy mark was not left set by
    // the question.
    ConnectSub::ApplyMonitorSeats(c());
    const std::vector<std::string> next = frames();
    EXPECT_EQ(std::count(next.begin(), next.end(), "l 00 00"), 1) << "the next batch marks the boxes busy afresh";
    EXPECT_EQ(std::count(next.begin(), next.end(), "L 00 00"), 1);
    EXPECT_FALSE(c().boxcmd.BoxesBusy);
}

TEST_F(ExamTest, AnswerPadByQuizTypeAndRange)
{
    configure(3, 3);
    c().exam.ExamType = 2;
    ConnectSub::SetAnswerPadMode(c());
    c().options.OptMaxAnswer = false;
    ConnectSub::SetAnswerPadMode(c());
    c().exam.ExamType = 1;
    ConnectSub::SetAnswerPadMode(c());
    configure(4, 3);
    c().options.OptOneBoxDemo = true;
    ConnectSub::SetAnswerPadMode(c());
    // One frame per call, in order: x for quiz type 2, u once OptMaxAnswer is off, U for type 1,
    // and X00 on box type 4 in one-box demo.
    EXPECT_THAT(frames(), ElementsAre("x 00 00", "u 00 00", "U 00 00", "X00"));
}

TEST_F(ExamTest, QuestionNumbersAbove99AreNotSent)
{
    configure(4, 3);
    ConnectSub::IssueExamQuestion(c(), 120);
    EXPECT_THAT(frames(), testing::Not(testing::Contains(testing::StartsWith("C"))));
    // The skipped frame is logged in Refusals with the full number 120.
    EXPECT_TRUE(c().boxcmd.Refusals.contains("SkippedFrame(C 99 120)"));
}

TEST_F(ExamTest, UnifiedCollectionFrames)
{
    configure(4, 3);
    c().options.OptStudentLcdDisp = true;
    c().seats.SeatInfo[12].SeatText = 7;
    ConnectSub_VOQKD::SendNetSeatGroup(c(), 20);
    ConnectSub_VOQKD::SendNetSeatChannel(c(), 12);
    ConnectSub_VOQKD::SendNetSeatSetup(c(), 12);
    c().seats.SeatInfo[12].StudentNo = 23;
    c().options.OptOneBoxDemo = true;
    ConnectSub_VOQKD::SendNetSeatSetup(c(), 12);
    // The byte after NB carries group 20 as 0x14, after NC seat 12 as 0x0C, after ND SeatText 7;
    // with StudentNo 23 in one-box demo the setup becomes t12 and ND with 0x17.
    EXPECT_THAT(frames(), ElementsAre("NB\\x1400", "NC\\x0C00", "t 12 00", "ND\\x0700", "t12", "ND\\x17"));
    clearFrames();
    configure(3, 3);
    // On box type 3 the seat setup sends nothing.
    ConnectSub_VOQKD::SendNetSeatSetup(c(), 12);
    EXPECT_THAT(frames(), IsEmpty());
}

TEST_F(ExamTest, StudentNumberAbove255IsNotSentAsOneByte)
{
    configure(4, 3);
    c().options.OptStudentLcdDisp = true;
    c().seats.SeatInfo[12].StudentNo = 300;
    ConnectSub_VOQKD::SendNetSeatSetup(c(), 12);
    // 300 does not fit one byte, so only the t frame goes out and the N frame is logged as
    // skipped.
    EXPECT_THAT(frames(), ElementsAre("t 12 00"));
    EXPECT_TRUE(c().boxcmd.Refusals.contains("SkippedFrame(N 68 300)"));
}

TEST_F(ExamTest, UnifiedModeOnReleasesTalkAndOpensTheKeys)
{
    configure(4, 3);
    c().options.OptStudentLcdDisp = true;
    ConnectSub_VOQKD::SendNetExamMode(c(), true);
    // Turning the mode on sends the same release-and-route batch the question sends, with N 05 00
    // before the final amplifier frame.
    EXPECT_THAT(frames(), ElementsAre("z 00 00", "F 00 00 {40}", "S 00 70 {}", "S 81 40 {40}", "S 00 70 {}",
                                      "y 00 00", "G 00 00", "N 05 00", "S 00 70 {}"));
}

TEST(PollRoundTime, IsComputedInThirtyTwoBits)
{
    TestConsole t;
    t->core.SeatCount = 80;
    t->seats.BoxCodes[80].Voq1 = QStringLiteral("80");
    t->hostlink.Delays.AnswerCollectDelay = 1000;
    // 80 × 1000 = 80000 is more than 16 bits hold, so this value comes out only if the product is
    // formed in at least 32 bits.
    EXPECT_EQ(GetPollRoundTime(t.console()), 80000);
}

TEST(PollRoundTime, CountsTheLabsSeatsWithACodeThatIsNotBlank)
{
    TestConsole t;
    t->core.SeatCount = 64;
    t->hostlink.Delays.AnswerCollectDelay = 100;
    t->seats.BoxCodes[12].Voq1 = QStringLiteral("12");
    t->seats.BoxCodes[40].Voq1 = QStringLiteral("   "); // a blank code is none
    t->seats.BoxCodes[70].Voq1 = QStringLiteral("70"); // beyond the lab's 64 seats
    // 1200 is seat 12 times the delay of 100; the blank code on seat 40 and seat 70, past
    // SeatCount 64, add nothing.
    EXPECT_EQ(GetPollRoundTime(t.console()), 1200);
    t->seats.BoxCodes[12].Voq1.clear();
    // With seat 12's code cleared no seat counts, so the round time is 0.
    EXPECT_EQ(GetPollRoundTime(t.console()), 0);
}

namespace {
class PhoneTest : public BoxCmdTest {
protected:
    PhoneTest()
    {
        activeSeats({5, 9, 12, 14, 20});
        configure(4, 3);
        c().core.CurrentFunction = 8;
    }
    PhoneSeatRow &row(int seat) { return c().modes.PhoneSeatTable[seat]; }
    // Gives each listed seat state 3 and writes the whole list, itself included, into Members from
    // index 1, so inCall({9, 12}) sets Members[1] = 9 and Members[2] = 12 in both rows.
    void inCall(std::initializer_list<int> seats)
    {
        for (int s : seats) {
            row(s).State = 3;
            int k = 1;
            for (int m : seats)
                row(s).Members[k++] = m;
        }
    }
};
} // namespace

TEST_F(PhoneTest, StartAndStopPerModel)
{
    ConnectSub::StartNetPhoneMode(c());
    ConnectSub::StopNetPhoneMode(c(), false);
    ConnectSub::StopNetPhoneMode(c(), false);
    configure(2, 3);
    ConnectSub::StartNetPhoneMode(c());
    // Box type 4 start sends K0A00 and P0A00, the first stop K0B00, the second stop nothing; box
    // type 2 start sends K0A00 and P 01 00.
    EXPECT_THAT(frames(), ElementsAre("K0A00", "P0A00", "K0B00", "K0A00", "P 01 00"));
}

TEST_F(PhoneTest, UnansweredDialTimesOut)
{
    ConnectSub::HandlePhoneDial(c(), 5, 9);
    // Dialling seat 9 from seat 5 puts the caller in state 1 and the called seat in state 2.
    EXPECT_EQ(row(5).State, 1);
    EXPECT_EQ(row(9).State, 2);
    ConnectSub::CheckPhoneRinging(c(), 5);
    // With no answer the check sends J to seat 9 and j to both seats, and both rows return to 0.
    EXPECT_THAT(frames(), ElementsAre("J 09 09", "j 05 05", "j 09 09"));
    EXPECT_EQ(row(5).State, 0);
    EXPECT_EQ(row(9).State, 0);
}

TEST_F(PhoneTest, TimeOutLeavesTheCalledSeatInItsCall)
{
    inCall({9, 12});
    ConnectSub::HandlePhoneDial(c(), 5, 9);
    ConnectSub::CheckPhoneRinging(c(), 5);
    // Since seat 9 is already in a call, it gets K 09 00 in place of j and keeps state 3.
    EXPECT_THAT(frames(), ElementsAre("J 09 09", "j 05 05", "K 09 00"));
    EXPECT_EQ(row(9).State, 3);
}

TEST_F(PhoneTest, AnswerJoinsAllMembers)
{
    inCall({9, 12});
    ConnectSub::HandlePhoneDial(c(), 5, 9);
    clearFrames();
    ConnectSub::HandlePhoneAnswer(c(), 9);
    // Answering joins the caller to the existing call: seats 5, 9 and 12 are each routed to all
    // three.
    EXPECT_THAT(frames(), ElementsAre("S 05 05 {5,9,12}", "S 09 09 {5,9,12}", "S 12 12 {5,9,12}"));
    // Members[3] = 12 shows the list was rewritten in seat order 5, 9, 12; appending the caller
    // would have put 5 there.
    EXPECT_EQ(row(12).Members[3], 12);
    EXPECT_EQ(row(5).State, 3);
    // The caller and the answering seat form a call group.
    EXPECT_EQ(c().seats.SeatInfo[5].GroupNo, 1);
    EXPECT_EQ(c().seats.SeatInfo[9].GroupNo, 1);
    EXPECT_TRUE(c().modes.CallGroupTable[1].Busy);
}

TEST_F(PhoneTest, CallLimitsWithAndWithoutTheCallCentre)
{
    inCall({9, 12, 14});
    ConnectSub::HandlePhoneDial(c(), 5, 9); // three in the call: room for a fourth
    EXPECT_EQ(row(5).State, 1);
    c().options.OptCallCenter = true;
    ConnectSub::HandlePhoneDial(c(), 20, 12);
    // Only the second dial sends frames: J to seat 9, first in the call's member list, and j to
    // caller 20.
    EXPECT_THAT(frames(), ElementsAre("J 09 09", "j 20 20"));
}

TEST_F(PhoneTest, HangUpOfATwoSeatCallStopsTheThirdSeatsDial)
{
    inCall({9, 12});
    ConnectSub::HandlePhoneDial(c(), 5, 9);
    clearFrames();
    ConnectSub::HandlePhoneHangUp(c(), 12);
    // Seat 12 leaving leaves seat 9 alone, so both are released and reset with t and P0B00, and
    // caller 5's dial into that call ends with j.
    EXPECT_THAT(frames(), ElementsAre("R 09 09 {}", "R 12 12 {}", "t 09 00", "t 12 00", "P0B00", "j 05 05"));
    EXPECT_EQ(row(5).State, 0);
    EXPECT_EQ(row(9).State, 0);
    configure(2, 3);
    inCall({9, 12});
    clearFrames();
    ConnectSub::HandlePhoneHangUp(c(), 12);
    // On box type 2 the same hang-up sends only the two releases, without t and P0B00; no dial is
    // pending here.
    EXPECT_THAT(frames(), ElementsAre("R 09 09 {}", "R 12 12 {}"));
}

TEST_F(PhoneTest, HangUpOfALargerCallKeepsTheOthersTogether)
{
    inCall({5, 9, 12});
    for (int s : {5, 9, 12})
        c().seats.SeatInfo[s].GroupNo = 1;
    ConnectSub::HandlePhoneHangUp(c(), 9);
    // Seat 9 gets its release and the t and P0B00 reset, and seats 5 and 12 are routed to each
    // other.
    EXPECT_THAT(frames(), ElementsAre("R 09 09 {}", "t 09 00", "P0B00", "S 05 05 {5,12}", "S 12 12 {5,12}"));
    EXPECT_EQ(row(5).Members[2], 12);
    // Seat 5's member list closes up to 5, 12 and the freed third slot is zeroed.
    EXPECT_EQ(row(5).Members[3], 0);
    // The seat leaves its call group; the others keep it.
    EXPECT_EQ(c().seats.SeatInfo[9].GroupNo, 0);
    EXPECT_EQ(c().seats.SeatInfo[5].GroupNo, 1);
    EXPECT_EQ(c().seats.SeatInfo[12].GroupNo, 1);
}
