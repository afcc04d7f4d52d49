// Recorder and tape commands, the interpreter system, the ZYL facade and the
// talk release, byte for byte.
#include "boxcmd/boxcmd_state.h"
#include "boxcmd/engines.h"
#include "boxcmd_fixture.h"
#include "core/advance_options.h"
#include "core/core_state.h"
#include "core/main_windows_state.h"
#include "core/runtime_state.h"
#include "core/seat_tables_state.h"
#include "core/settings_tables.h"
#include "exam/exam_state.h"
#include "hostlink/hostlink_state.h"
#include "interpreter/interpreter_state.h"
#include "panel/panel_state.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {
class RecorderTest : public BoxCmdTest {
protected:
    RecorderTest()
    {
        activeSeats({3, 7, 12});
        teacherChannel(40);
    }
};
} // namespace

TEST_F(RecorderTest, TapeRouteHeardByTheTeacherAndWithTheEarphoneByTheClass)
{
    configure(4, 3);
    // The third argument picks the tape state: 3 leaves the teacher's list empty, 4 adds seat 7 to
    // it, and 5 with MOutButtonOn also puts seat 7 on the F frame.
    ConnectSub::RouteTapeSeats(c(), 7, 3);
    ConnectSub::RouteTapeSeats(c(), 7, 4);
    c().panel.MOutButtonOn = true;
    ConnectSub::RouteTapeSeats(c(), 7, 5);
    EXPECT_THAT(frames(), ElementsAre("z 00 00", "F 00 00 {}", "S 81 40 {}", "y 00 00",           // stopped
                                      "z 00 00", "F 00 00 {}", "S 81 40 {7}", "y 00 00",          // playing
                                      "z 00 00", "F 00 00 {7}", "S 81 40 {7}", "y 00 00"));       // earphone on
}

TEST_F(RecorderTest, TapeRouteOfAllBoxesSendsNothing)
{
    configure(4, 3);
    // Seat 0 here means every box, and no frame at all is sent for it.
    ConnectSub::RouteTapeSeats(c(), 0, 4);
    EXPECT_THAT(frames(), IsEmpty());
}

TEST_F(RecorderTest, RecordAndTapeCommandsPerModel)
{
    configure(3, 3);
    ConnectSub::SendSeatRecordCommand(c(), 0);
    configure(2, 3);
    ConnectSub::SendSeatRecordCommand(c(), 0);
    configure(4, 3);
    ConnectSub::SendSeatRecordCommand(c(), -1); // nothing changed
    const qint64 before = c().clock().tickCount();
    ConnectSub::SendSeatTapeCommand(c(), 7, 12);
    // The tape command waits: at least 5 ticks pass on the test clock.
    EXPECT_GE(c().clock().tickCount() - before, 5);
    // The type 3 and type 2 calls for seat 0 give the P0J00 and P0E00 pair and both s 00 00
    // frames; -1 on type 4 adds nothing; the tape command gives the last five frames.
    EXPECT_THAT(frames(), ElementsAre("P0J00", "P0E00", "s 00 00", "s 00 00", "t 12 00", "P0G00", "t 12 00",
                                      "Q 07 00", "t 00 00"));
}

TEST_F(RecorderTest, RecordCommandForEveryChangedActiveSeat)
{
    configure(2, 3);
    c().seats.SeatRecState[3] = {3, 4};
    c().seats.SeatRecState[5] = {3, 4}; // inactive seat
    c().seats.SeatRecState[12] = {3, 4};
    // -1 sends an s frame for each active seat whose record state changed; seat 5 changed but is
    // inactive, so only seats 3 and 12 appear.
    ConnectSub::SendSeatRecordCommand(c(), -1);
    EXPECT_THAT(frames(), ElementsAre("s 03 00", "s 12 00"));
}

TEST_F(RecorderTest, RatingListenHearsTheControlPc)
{
    configure(4, 3);
    // This button on channel 33 is the source that rating listen routes.
    sourceButton(4, 2, 33);
    ConnectSub::StartRatingListen(c(), false);
    // true adds the teacher's channel 40 to the F frame; stopping empties it.
    ConnectSub::StartRatingListen(c(), true);
    ConnectSub::StopRatingListen(c());
    EXPECT_THAT(frames(), ElementsAre("F 00 00 {33}", "F 00 00 {33,40}", "F 00 00 {}"));
}

TEST_F(RecorderTest, RatingListenWithoutAControlPcMarksNoChannel)
{
    configure(4, 3);
    ConnectSub::StartRatingListen(c(), false);
    // With no such source button the F frame carries no channel.
    EXPECT_THAT(frames(), ElementsAre("F 00 00 {}"));
}

TEST_F(RecorderTest, IntercomGroupJoinsTheTeacher)
{
    configure(4, 3);
    ConnectSub_VOQKD::RouteRecorderSeats(c());
    c().seats.PendingFlag10[3] = {false, true};
    c().seats.PendingFlag10[7] = {false, true};
    ConnectSub_VOQKD::RouteRecorderSeats(c());
    // With nothing pending the teacher hears only 40; once seats 3 and 7 are pending, each gets NN
    // and NO frames with its number as one byte and is routed to 3, 7 and 40.
    EXPECT_THAT(frames(), ElementsAre("NNQ00", "S 81 40 {40}", "NOQ00",
                                      "NNQ00", "NN\\x0300", "NN\\x0700", "S 03 03 {3,7,40}", "S 07 07 {3,7,40}",
                                      "S 81 40 {3,7,40}", "NOQ00", "NO\\x0300", "NO\\x0700"));
}

namespace {
class InterpreterTest : public BoxCmdTest {
protected:
    InterpreterTest()
    {
        activeSeats({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 20});
        teacherChannel(40);
        c().core.CurrentFunction = 10;
        // Booth 1: seats 1, 2; booth 3: seats 5, 6.
        booth(1, 1);
        booth(2, 1);
        booth(5, 3);
        booth(6, 3);
    }
    // Writes the seat's booth number into SeatBoothTable as a qint16.
    void booth(int seat, int number) { c().settings.SeatBoothTable[seat] = qint16(number); }
};
} // namespace

TEST_F(InterpreterTest, StartSendsTheBoothSeatCountByBoxType)
{
    for (int seat = 7; seat <= 14; ++seat)
        booth(seat, 4);
    configure(4, 3);
    ConnectSub::StartTranSysMode(c());
    // H0\x0C carries 12: the four booth seats from the fixture plus seats 7 to 14 put in booth 4.
    EXPECT_THAT(frames(), ElementsAre("z 00 00", "G 00 00", "t 81 00", "P0B00", "H0\\x0C00", "P0J00", "P0E00",
                                      "F 00 00 {40}", "S 81 40 {40}", "t 81 00", "P0B00", "y 00 00"));
    EXPECT_TRUE(c().boxcmd.TranSysStarted);
    clearFrames();
    configure(3, 3);
    ConnectSub::StartTranSysMode(c());
    // On box type 3 the third to fifth frames become t 81 00, P0M00 and a plain H 00 00.
    EXPECT_EQ(frames().at(2), "t 81 00");
    EXPECT_EQ(frames().at(3), "P0M00");
    EXPECT_EQ(frames().at(4), "H 00 00");
}

TEST_F(InterpreterTest, BoxTypeFiveAddressesTheTeacherOnceWithTheNormalDisplay)
{
    configure(5, 3);
    boxcmd::SetTranSysRecorderMode(c(), 0);
    // Mode 0 on box type 5 sends a single t 81 00 and P0B00 pair.
    EXPECT_THAT(frames(), ElementsAre("t 81 00", "P0B00"));
}

TEST_F(InterpreterTest, BoxTypeTwoStopsWhatItsStartBegan)
{
    configure(2, 3);
    ConnectSub::StartTranSysMode(c());
    clearFrames();
    ConnectSub::StopTranSysMode(c(), false);
    // Stop sends the five frames and clears TranSysStarted.
    EXPECT_THAT(frames(), ElementsAre("t 81 00", "P0N00", "h 00 00", "g 00 00", "i 00 00"));
    EXPECT_FALSE(c().boxcmd.TranSysStarted);
}

TEST_F(InterpreterTest, StopOnlyAfterAStart)
{
    configure(4, 3);
    ConnectSub::StopTranSysMode(c(), false);
    c().boxcmd.TranSysStarted = true;
    ConnectSub::StopTranSysMode(c(), false);
    ConnectSub::StopTranSysMode(c(), false);
    // Stop before any start sends nothing; the first stop after TranSysStarted is set sends five
    // frames and clears the flag, so the third call is silent again.
    EXPECT_THAT(frames(), ElementsAre("t 81 00", "P0N00", "h 00 00", "g 00 00", "i 00 00"));
}

TEST_F(InterpreterTest, BoothKeys)
{
    configure(4, 3);
    ConnectSub::HandleRecorderReply(c(), 20, 2); // booth 3: first seat 5
    EXPECT_EQ(c().interpreter.SeatBoothMap[20], 5);
    ConnectSub::HandleRecorderReply(c(), 20, 2); // again: back to the floor, still acknowledged
    EXPECT_EQ(c().interpreter.SeatBoothMap[20], -1);
    ConnectSub::HandleRecorderReply(c(), 20, 9); // booth 10 has no seat
    ConnectSub::HandleRecorderReply(c(), 5, 0);  // a booth seat does not choose
    c().options.OptMultiMeet = true;
    ConnectSub::HandleRecorderReply(c(), 5, 2); // its own booth: no acknowledgement
    ConnectSub::HandleRecorderReply(c(), 81, 2);
    // Key k selects booth k + 1: seat 20 toggles onto and off seat 5 with a Y each time, booth 10
    // only re-routes seat 20 to the teacher, seat 5 without OptMultiMeet and seat 81 send nothing.
    EXPECT_THAT(frames(), ElementsAre("Y 20 00", "S 20 20 {5,40}", "Y 20 00", "S 20 20 {40}", "S 20 20 {40}",
                                      "S 05 05 {40}"));
}

TEST_F(InterpreterTest, SpeakingAssignmentWithoutASpeaker)
{
    configure(4, 3);
    amplifier(70);
    c().core.CurrentFunctionItem = 2;
    ConnectSub::ApplyTranSysSeats(c());
    // Booth seats 1, 2, 5 and 6 are each routed to themselves and 40; with no speaker chosen the
    // teacher hears only 40 and the amplifier on 70 is cleared.
    EXPECT_THAT(frames(), ElementsAre("z 00 00", "i 00 00", "F 00 00 {40}", "S 01 01 {1,40}", "S 02 02 {2,40}",
                                      "S 05 05 {5,40}", "S 06 06 {6,40}", "S 81 40 {40}", "t 81 00", "P0B00",
                                      "S 00 70 {}", "y 00 00"));
}

TEST_F(InterpreterTest, MonitoringRoutesTheTeacherOnlyOnAChange)
{
    configure(4, 3);
    c().core.CurrentFunctionItem = 7;
    ConnectSub::ApplyTranSysSeats(c());
    // With nothing pending the monitoring item sends no frame.
    EXPECT_THAT(frames(), IsEmpty());
    c().seats.PendingFlag10[9] = {true, false};
    ConnectSub::ApplyTranSysSeats(c());
    ConnectSub_VOQKC::EndTranSysSpeaking(c());
    // Seat 9's pending flag makes the teacher hear 9 with 40; ending speaking restores 40 alone,
    // and the New flag is consumed.
    EXPECT_THAT(frames(), ElementsAre("S 81 40 {9,40}", "S 81 40 {40}"));
    EXPECT_FALSE(c().seats.PendingFlag10[9].New);
}

TEST_F(InterpreterTest, TeacherSourceToggleSendsOnlyTheModeFrames)
{
    configure(4, 1);
    ConnectSub::RouteTranSysSource(c(), 1);
    // On host version 1 the toggle is bracketed by l and L and sends no routing frames.
    EXPECT_THAT(frames(), ElementsAre("l 00 00", "z 00 00", "t 81 00", "P0N00", "y 00 00", "L 00 00"));
}

namespace {
class ZylTest : public BoxCmdTest {
protected:
    ZylTest()
    {
        c().options.OptZylBox = true;
        activeSeats({4, 9});
        c().seats.BoxCodes[4].Zyl1 = QStringLiteral("1");
        c().seats.BoxCodes[4].Zyl2 = QStringLiteral("2");
        c().seats.BoxCodes[9].Zyl1 = QStringLiteral("2");
        c().seats.BoxCodes[9].Zyl2 = QStringLiteral("3");
        clearFrames();
    }
    // Returns every byte written to the host port, accumulated across calls, so later checks
    // include earlier bytes.
    QByteArray written() { return ports.host->allWritten(); }
};
} // namespace

TEST_F(ZylTest, FrameCopiedToTheZylNetPortForItsCommands)
{
    c().options.OptZylVer = 2;
    ConnectSub::SendZylFrame(c(), 0xAA, 0x15, 0);
    ConnectSub::SendZylFrame(c(), 0xAA, 0x52, 0x12);
    EXPECT_EQ(written(), QByteArray::fromHex("aa1500aa5212"));
    c().options.OptZylVer = 0;
    ConnectSub::SendZylFrame(c(), 0xAA, 0x11, 0);
    // With version 0 the 0x11 frame is not written, so the buffer is unchanged.
    EXPECT_EQ(written(), QByteArray::fromHex("aa1500aa5212"));
}

TEST_F(ZylTest, VideoModeHeldBackWithStudentPcs)
{
    c().options.OptStPc = true;
    c().hostlink.LinkMode = 1;
    ConnectSub::SetZylVideoMode(c(), true);
    // With OptStPc on, the video mode writes nothing.
    EXPECT_TRUE(written().isEmpty());
    c().options.OptStPc = false;
    ConnectSub::SetZylVideoMode(c(), true);
    ConnectSub::SetZylVideoMode(c(), false);
    ConnectSub::SendZylIdleV2(c());
    // On, off and idle write their three-byte frames in call order, and LinkMode stays 1.
    EXPECT_EQ(written(), QByteArray::fromHex("aa2100aa1100aa1500"));
    EXPECT_EQ(c().hostlink.LinkMode, 1);
}

TEST_F(ZylTest, ResetTakesAllSeatsAndClearsCalls)
{
    c().options.OptZylVer = 2;
    ConnectSub::ResetZylBoxes(c());
    EXPECT_EQ(written(), QByteArray::fromHex("aa1100aa5300"));
    // Seat 9 gets a new select mark; with OptZylBox off a second reset writes nothing more.
    EXPECT_TRUE(c().seats.PendingSelect[9].New);
    c().options.OptZylBox = false;
    ConnectSub::ResetZylBoxes(c());
    EXPECT_EQ(written(), QByteArray::fromHex("aa1100aa5300"));
}

TEST_F(ZylTest, RemoteControlOnVersionOneTakesTheFirstSeat)
{
    c().options.OptZylVer = 1;
    c().seats.PendingFlag8[4] = {true, false};
    c().seats.PendingFlag8[9] = {true, false};
    c().core.CurrentFunction = 2;
    c().core.CurrentFunctionItem = 2;
    ConnectSub::ApplyTuitionSeats(c());
    // Seats 4 and 9 both have flag 8 pending, yet only one frame is written, for seat 4, the first
    // of the two.
    EXPECT_EQ(written(), QByteArray::fromHex("aa1612"));
}

TEST_F(ZylTest, VoqKaExamStopSendsTheZylAllOff)
{
    configure(1, 3);
    c().options.OptZylVer = 1;
    ConnectSub::StopExamMode(c(), true);
    // Only the tail is checked: the stop must end with the aa1100 frame.
    EXPECT_TRUE(written().endsWith(QByteArray::fromHex("aa1100")));
}

namespace {
class ReleaseTest : public BoxCmdTest {
protected:
    ReleaseTest()
    {
        activeSeats({1, 2, 3, 4, 5, 6, 7, 8});
        teacherChannel(40);
        amplifier(70);
    }
};
} // namespace

TEST_F(ReleaseTest, NothingTalkingStillRestoresTheTeacher)
{
    configure(4, 3);
    sourceButton(2, 6, 30, true);
    ConnectSub::ApplyMonitorSeats(c());
    // Nothing is talking, yet the batch still routes the teacher to the source button's channel 30
    // and resets the amplifier on 70.
    EXPECT_THAT(frames(), ElementsAre("z 00 00", "F 00 00 {}", "S 00 70 {}", "S 81 40 {30}", "S 00 70 {}",
                                      "y 00 00"));
    EXPECT_FALSE(c().mainwin.UndoButtonEnabled) << "nothing is left pending";
    EXPECT_EQ(c().runtime.dialogs.ProgressMax, NotShown) << "no progress window for so few seats";
}

TEST_F(ReleaseTest, TalkingSeatsAreReleasedAndRedrawn)
{
    configure(55, 3);
    c().core.CurrentFunction = 6;
    for (int seat = 1; seat <= 6; ++seat)
        c().seats.PendingTalk[seat] = {true, true};
    ConnectSub::ApplyMonitorSeats(c());
    // Six seats, F, the amplifier, the teacher; no z and y on the soft variant.
    EXPECT_EQ(frames().size(), 6u + 3u);
    EXPECT_EQ(frames().front(), "S 01 01 {}");
    // Releasing six seats sets ProgressMax to 7.
    EXPECT_EQ(c().runtime.dialogs.ProgressMax, 7);
    EXPECT_FALSE(c().exam.ClearExamAnswerFlag);
    // Both halves of seat 3's pending talk are cleared.
    EXPECT_FALSE(c().seats.PendingTalk[3].New || c().seats.PendingTalk[3].Committed);
}
