// The channel mask, the routing core and the apply operations that end in
// it, checked byte for byte.
#include "boxcmd_fixture.h"

#include "boxcmd/boxcmd_state.h"
#include "boxcmd/source_table.h"
#include "core/advance_options.h"
#include "core/core_state.h"
#include "core/runtime_state.h"
#include "core/seat_tables_state.h"
#include "core/settings_tables.h"
#include "hostlink/hostlink_state.h"
#include "panel/panel_state.h"
#include "seatmap/seat_controls.h"
#include "seatmap/seat_grid.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Seats 1 to 12 active on their own channels, teacher on channel 5.
class RoutingTest : public BoxCmdTest {
protected:
    RoutingTest()
    {
        activeSeats({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
        // Channel 5 is seat 5's; the teacher sits on 40.
        teacherChannel(40);
    }
    // Sets a seat's PendingTalk pair as {now, before}: {true, false} is a seat just switched to
    // talk, {false, true} one just released, and {true, true} one that talked before and still
    // does.
    void talk(int seat, bool now, bool before = false) { c().seats.PendingTalk[seat] = {now, before}; }
};

} // namespace

// On box type 4 with host version 1, z and y open and close the whole apply, and each block sits
// inside its own l/L pair. Seats 3 and 7 talk now, so each gets the group {3,7,40} with the
// teacher's channel 40. Seat 9 talked only before, so it is released with R and an empty set. The
// amplifier on 70 is sent twice: once inside the mask block and once after the routing core.
TEST_F(RoutingTest, TeachingEnterOnTypeFourHostOneWithAnAmplifier)
{
    configure(4, 1);
    amplifier(70);
    c().core.CurrentFunction = 2;
    talk(3, true);
    // Seat 7 talked before and still talks, yet it is routed again just like the newly switched
    // seat 3.
    talk(7, true, true);
    talk(9, false, true);
    ConnectSub::ApplyTuitionSeats(c());
    EXPECT_THAT(frames(), ElementsAre(
        "z 00 00", "l 00 00",
        // Channel mask and the amplifier, bracketed by SendChannelMask.
        "F 00 00 {}", "S 00 70 {}", "L 00 00",
        // Routing core: release, talk group with the teacher, no listen route.
        "l 00 00", "R 09 09 {}", "S 03 03 {3,7,40}", "S 07 07 {3,7,40}", "S 81 40 {3,7,40}", "L 00 00",
        // Amplifier.
        "l 00 00", "S 00 70 {}", "L 00 00", "y 00 00"));
}

// The same apply on host version 3 loses the z/y batch and every l/L pair. With no amplifier, only
// the mask and the two talk routes are left.
TEST_F(RoutingTest, TeachingEnterOnHostThreeHasNoBatchOrBusyFrames)
{
    configure(4, 3);
    c().core.CurrentFunction = 2;
    talk(3, true);
    ConnectSub::ApplyTuitionSeats(c());
    EXPECT_THAT(frames(), ElementsAre("F 00 00 {}", "S 03 03 {3,40}", "S 81 40 {3,40}"));
}

// Box types 1 and 2 keep z/y on host version 3, where type 4 in the test above drops them.
TEST_F(RoutingTest, VoqKaAndKbKeepTheBatchOnEveryHostVersion)
{
    for (int type : {1, 2}) {
        // Each type gets a new rig, so no frames or state from the previous type enter the
        // comparison.
        BoxCmdRig rig;
        rig.configure(type, 3);
        rig.activeSeats({3});
        rig.teacherChannel(40);
        rig.c().core.CurrentFunction = 2;
        rig.c().seats.PendingTalk[3] = {true, false};
        ConnectSub::ApplyTuitionSeats(rig.c());
        EXPECT_THAT(rig.frames(), ElementsAre("z 00 00", "F 00 00 {}", "S 03 03 {3,40}", "S 81 40 {3,40}", "y 00 00"));
    }
}

// With nobody talking and the teacher's source off, type 4 sends an empty mask and a t/P0B00 pair
// for the teacher. Type 1 sends no mask, only the teacher's S frame.
TEST_F(RoutingTest, NobodyTalksAndTheTeacherIsOff)
{
    struct Case {
        int boxType;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {4, {"z 00 00", "F 00 00 {}", "t 81 00", "P0B00", "y 00 00"}},
        // VOQ-KA sends the teacher's route with the release bitmap instead.
        {1, {"z 00 00", "S 81 40 {}", "y 00 00"}},
    };
    for (const Case &k : cases) {
        BoxCmdRig rig;
        rig.configure(k.boxType, 3);
        rig.teacherChannel(40);
        ConnectSub::ApplyNullSeats(rig.c());
        EXPECT_EQ(rig.frames(), k.expected) << k.boxType;
    }
}

// With only the teacher's source button on, the mask and the teacher's route both hold channel 40,
// and no seat frame appears.
TEST_F(RoutingTest, TeacherAloneGetsTheOnlyTalkFrame)
{
    configure(4, 3);
    sourceButton(1, 1, 40, true);
    ConnectSub::ApplyNullSeats(c());
    EXPECT_THAT(frames(), ElementsAre("z 00 00", "F 00 00 {40}", "S 81 40 {40}", "y 00 00"));
}

// Seat 9, just released, gets P0B00 in function 0 and P0M00 in function 6. In function 2 it gets
// no t/P frame at all. The teacher gets t 81/P0B00 in every case.
TEST_F(RoutingTest, ReleasedSeatsGetTheirBoxModeByFunction)
{
    struct Case {
        int function;
        std::vector<std::string> tail;
    };
    const Case cases[] = {
        {0, {"R 09 09 {}", "t 09 00", "P0B00", "t 81 00", "P0B00"}},
        {6, {"R 09 09 {}", "t 09 00", "P0M00", "t 81 00", "P0B00"}},
        {2, {"R 09 09 {}", "t 81 00", "P0B00"}},
    };
    for (const Case &k : cases) {
        BoxCmdRig rig;
        rig.configure(4, 3);
        rig.activeSeats({9});
        rig.teacherChannel(40);
        rig.c().core.CurrentFunction = quint8(k.function);
        rig.c().seats.PendingTalk[9] = {false, true};
        ConnectSub::RouteBroadcastSource(rig.c(), 1); // toggles the teacher on...
        rig.c().panel.MusicButtonOn[1] = false;         // ...and off again for the routing below
        // Clears the frames of the two source presses, so only ApplyNullSeats is compared.
        rig.clearFrames();
        ConnectSub::ApplyNullSeats(rig.c());
        auto f = rig.frames();
        // The slice leaves out the first two frames (z and F) and the final y. Every tail holds at
        // least 3 frames, so the assertion guarantees at least 4 frames and begin()+2 never passes
        // end()-1.
        ASSERT_GE(f.size(), k.tail.size() + 1);
        EXPECT_EQ(std::vector<std::string>(f.begin() + 2, f.end() - 1), k.tail) << k.function;
    }
}

// Five switched talkers leave the progress window unset. The second apply has six switched seats
// (1 to 5 are still pending, plus 6), so the count becomes 6 + 1 teacher = 7, and the value
// reaches the maximum.
TEST_F(RoutingTest, ProgressWindowFromSixSwitchedSeats)
{
    configure(4, 3);
    for (int seat = 1; seat <= 5; ++seat)
        talk(seat, true);
    ConnectSub::ApplyNullSeats(c());
    EXPECT_EQ(c().runtime.dialogs.ProgressMax, NotShown);
    talk(6, true);
    ConnectSub::ApplyNullSeats(c());
    EXPECT_EQ(c().runtime.dialogs.ProgressMax, 7);
    EXPECT_EQ(c().runtime.dialogs.ProgressBarValue, 7); // six seats and the teacher
    EXPECT_FALSE(c().runtime.progressWindow);
}

// On type 2 with the recorder option, released seat 9 gets an S frame with an empty set, at index
// 2 after z and F, where type 4 sends R.
TEST_F(RoutingTest, VoqKbReleasesWithSWhenTheRecorderModuleIsFitted)
{
    configure(2, 3);
    c().options.OptStudentDigRecorder = true;
    talk(9, false, true);
    ConnectSub::ApplyNullSeats(c());
    EXPECT_EQ(frames().at(2), "S 09 09 {}");
}

// Seat 3 is coded 75 and talks. On host version 2 its frame carries only the teacher's 40 and
// leaves out channel 75. Only the frames of the second, version-2 apply are checked, and that
// apply starts with BoxesBusy false.
TEST_F(RoutingTest, HostVersionsOneAndTwoDropChannelsFrom72)
{
    configure(4, 2);
    seatCode(3, 75);
    talk(3, true);
    c().options.OptVoqHostVer = 3; // no busy frames for the comparison
    ConnectSub::ApplyNullSeats(c());
    c().options.OptVoqHostVer = 2;
    clearFrames();
    c().boxcmd.BoxesBusy = false;
    ConnectSub::ApplyNullSeats(c());
    EXPECT_THAT(frames(), testing::Contains("S 03 75 {40}"));
}

// With no teacher channel configured, the teacher's route uses 73, and 73 also joins the talk set
// in place of 40.
TEST_F(RoutingTest, NoTeacherChannelConfiguredRoutesChannel73)
{
    configure(4, 3);
    c().settings.ChannelSetup[40] = {};
    talk(3, true);
    ConnectSub::ApplyNullSeats(c());
    EXPECT_THAT(frames(), testing::Contains("S 81 73 {3,73}"));
}

// In function 3 the mask takes seat 4's newly set Flag11 mark and the teacher's 40, but not seat
// 3, which only talks.
TEST_F(RoutingTest, GroupExerciseTakesTheJoinMarks)
{
    configure(4, 3);
    c().core.CurrentFunction = 3;
    talk(3, true);
    c().seats.PendingFlag11[4] = {true, false};
    sourceButton(1, 1, 40, true);
    ConnectSub::SendChannelMask(c());
    EXPECT_THAT(frames(), ElementsAre("F 00 00 {4,40}"));
}

// Only types 3, 4 and 6 handle the record switch; they clear RecordSwitchFlag, and only their
// frames are checked. Seat 8, just dropped, is handled before seat 4, which was just added.
TEST_F(RoutingTest, RecordSwitchRedirectsOnTypesThreeFourAndSixOnly)
{
    for (int type : {1, 2, 3, 4, 5, 6}) {
        BoxCmdRig rig;
        rig.configure(type, 3);
        rig.activeSeats({4, 8});
        rig.teacherChannel(40);
        rig.c().core.CurrentFunction = 2;
        rig.c().boxcmd.RecordSwitchFlag = true;
        rig.c().seats.PendingFlag10[4] = {true, false};
        rig.c().seats.PendingFlag10[8] = {false, true};
        ConnectSub::ApplyTuitionSeats(rig.c());
        const bool redirected = type == 3 || type == 4 || type == 6;
        EXPECT_EQ(rig.c().boxcmd.RecordSwitchFlag, !redirected) << type;
        if (redirected) {
            EXPECT_EQ(rig.frames(), (std::vector<std::string>{
                // Off-list first: the teacher's listen route, P0T00, teacher idle.
                "NNQ00", "S 81 40 {4}", "NOQ00", "t 08 00", "P0T00", "t 81 00", "P0B00",
                // Then the on-list.
                "t 04 00", "P0S00", "NNQ00", "S 81 40 {4}", "NOQ00", "t 81 00", "P0B00"}))
                << type;
        }
    }
}

// In function 5, seat 9 has been released from talk but keeps its own source channel 31: {31,40}.
// Seat 3 talks with source 30, so its set is {3,4,30,40}. Seat 4 has no source channel set, so its
// set is {3,4,40}. The teacher's set is the talk group plus seat 3's source.
TEST_F(RoutingTest, FreeSourceRoutesEachSeatWithItsOwnSource)
{
    configure(4, 3);
    c().core.CurrentFunction = 5;
    sourceButton(2, 6, 30, true);
    sourceButton(3, 7, 31, true);
    c().seats.SeatInfo[9].MusicChannel = 31;
    talk(9, false, true);
    talk(3, true);
    talk(4, true);
    c().seats.SeatInfo[3].MusicChannel = 30;
    ConnectSub::ApplyFreeMusicSeats(c());
    EXPECT_THAT(frames(), ElementsAre("S 09 09 {31,40}", "S 03 03 {3,4,30,40}", "S 04 04 {3,4,40}",
                                      "S 81 40 {3,4,30,40}"));
}

// Type 4 resends seat 6 as a single S frame. Type 6 wraps the resend in z/y addressed to seat 6
// and uses R, but uses S once the seat's MusicImage is visible. Seat 6's MusicChannel 30 survives
// both configure calls.
TEST_F(RoutingTest, ResendSeatRoutingByBoxType)
{
    c().seats.SeatInfo[6].MusicChannel = 30;
    configure(4, 3);
    ConnectSub::ResendSeatRouting(c(), 6);
    configure(6, 3);
    ConnectSub::ResendSeatRouting(c(), 6);
    // The seat's face shows its source channel's picture.
    BuildSeatGrid(c());
    LoadFreeMusicIcons(c());
    c().seats.controls.edit(SeatElement::MusicImage, 6).Visible = true;
    ConnectSub::ResendSeatRouting(c(), 6);
    EXPECT_THAT(frames(), ElementsAre("S 06 06 {30,40}", "z 06 00", "R 06 06 {30,40}", "y 06 00", "z 06 00",
                                      "S 06 06 {30,40}", "y 06 00"));
}

// Every ApplyExamSeats call reaches the ZYL seat switch on type 4, but only the first does on type
// 1. ExamZylSwitched ends up true either way, and it is reset before each type's count.
TEST_F(RoutingTest, ExamVideoBroadcastSwitchesTheZylSeatsOnceOnVoqKa)
{
    c().core.CurrentFunction = 6;
    c().core.CurrentFunctionItem = 1;
    c().seats.PendingSelect[2] = {true, true};
    for (int type : {1, 4}) {
        configure(type, 3);
        c().boxcmd.ExamZylSwitched = false;
        int switches = 0;
        // Adding the bool counts 1 for each ApplyZylSeats dispatch and 0 for any other operation.
        c().boxcmd.onZylDispatch = [&](ZylOp op, ZylModule) { switches += op == ZylOp::ApplyZylSeats; };
        ConnectSub::ApplyExamSeats(c());
        ConnectSub::ApplyExamSeats(c());
        EXPECT_EQ(switches, type == 1 ? 1 : 2) << type;
        EXPECT_TRUE(c().boxcmd.ExamZylSwitched);
    }
}

TEST_F(RoutingTest, ExamRecorderItemsLetTheTeacherHearTheOperatedSeat)
{
    // Exam items 9 and 10 with the teacher's source button on and seat 4
    // newly picked for the recorder: the teacher's box hears seat 4 and
    // itself, and the recorder takes seat 4.
    configure(4, 3);
    c().panel.MusicButtonOn[1] = true;
    c().core.CurrentFunction = 6;
    for (int item : {9, 10}) {
        SCOPED_TRACE(item);
        c().core.CurrentFunctionItem = item;
        // Flag10 is set again on each pass, so item 10 starts from the same pending state as item
        // 9.
        c().seats.PendingFlag10[4] = {true, false};
        clearFrames();
        ConnectSub::ApplyExamSeats(c());
        EXPECT_THAT(frames(), ElementsAre("S 81 40 {4,40}", "x 04 00"));
        EXPECT_EQ(c().hostlink.RecorderSeatIndex, 4);
    }
}

// In translation item 5, seats 3 and 4 are set at once. Only seat 3 becomes SourceSeat and hears
// just the teacher ({40}), while seat 4 hears seat 3. Repeating the apply on type 1 sends nothing.
TEST_F(RoutingTest, TranslationItemStartsOnlyTheFirstSeat)
{
    configure(4, 3);
    c().core.CurrentFunction = 2;
    c().core.CurrentFunctionItem = 5;
    c().seats.PendingFlag25[3] = {true, false};
    c().seats.PendingFlag25[4] = {true, false};
    ConnectSub::ApplyTuitionSeats(c());
    EXPECT_EQ(c().boxcmd.SourceSeat, 3);
    EXPECT_EQ(frames().front(), "z 00 00");
    EXPECT_EQ(frames().back(), "y 00 00");
    EXPECT_THAT(frames(), testing::Contains("S 03 03 {40}"));
    EXPECT_THAT(frames(), testing::Contains("S 04 04 {3,40}"));
    configure(1, 3);
    clearFrames();
    ConnectSub::ApplyTuitionSeats(c());
    EXPECT_THAT(frames(), IsEmpty());
}

// Seats 73 to 80 reuse codes 1 to 8. The fixture here has no teacher channel, so the teacher
// routes on 73. The frame indexes are z at 0, F at 1, talkers at 2 to 81 and the teacher at 82, so
// 84 frames in all. Only the frame's header is compared, not its set.
TEST_F(BoxCmdTest, EightyTalkersAndTheTeacherAllGetTheirFrame)
{
    configure(4, 3);
    c().core.SeatCount = 80;
    for (int seat = 1; seat <= 80; ++seat) {
        c().seats.SeatInfo[seat].Active = true;
        seatCode(seat, seat <= 72 ? seat : seat - 72);
        c().seats.PendingTalk[seat] = {true, false};
    }
    ConnectSub::ApplyNullSeats(c());
    const auto f = frames();
    ASSERT_EQ(f.size(), 1u + 1u + 81u + 1u); // z, F, the talkers and the teacher, y
    EXPECT_EQ(f.at(82).substr(0, 7), "S 81 73");
}
