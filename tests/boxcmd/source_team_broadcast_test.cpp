// Source presses, the amplifier route, the free-source start and stop, team
// practice and group broadcast, byte for byte.
#include "boxcmd/boxcmd_state.h"
#include "boxcmd/source_table.h"
#include "boxcmd_fixture.h"
#include "classes/class_state.h"
#include "core/advance_options.h"
#include "core/core_state.h"
#include "core/runtime_state.h"
#include "core/seat_tables_state.h"
#include "core/settings_tables.h"
#include "core/text_variables.h"
#include "hostlink/hostlink_state.h"
#include "modes/modes_state.h"
#include "panel/panel_state.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {
class SourceTest : public BoxCmdTest {
protected:
    SourceTest()
    {
        activeSeats({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
        teacherChannel(40);
    }
};
} // namespace

// A teacher press in function 1 turns MusicButtonOn[1] on. On host version 1 the mask and
// amplifier block and the teacher's route each get their own l/L pair, and the amplifier route is
// sent again after the batch. Without OptTrSpeaker the amplifier's set stays empty even though the
// teacher's source is on.
TEST_F(SourceTest, DataManagementTeacherPressOnTypeFourHostOne)
{
    configure(4, 1);
    amplifier(70);
    c().core.CurrentFunction = 1;
    c().core.CurrentFunctionItem = 1;
    ConnectSub::RouteDataAdSource(c(), 1);
    EXPECT_TRUE(c().panel.MusicButtonOn[1]);
    EXPECT_THAT(frames(), ElementsAre("l 00 00", "z 00 00", "F 00 00 {40}", "S 00 70 {}", "L 00 00", "l 00 00",
                                      "S 81 40 {40}", "L 00 00", "y 00 00", "l 00 00", "S 00 70 {}", "L 00 00"));
}

// The same call toggles source 1: the first press turns it on, the second turns it off.
TEST_F(SourceTest, TeamPracticeReappliesThePlanOnlyWhenASourceGoesOff)
{
    configure(4, 3);
    c().core.CurrentFunction = 3;
    // On: the mask with the source's channel, nothing more.
    ConnectSub::RouteExerciseSource(c(), 1);
    EXPECT_THAT(frames(), ElementsAre("z 00 00", "F 00 00 {40}", "y 00 00"));
    clearFrames();
    // Off: the plan in force (no teams) is applied again, which resets the
    // routing and gives the boxes their call keys back.
    ConnectSub::RouteExerciseSource(c(), 1);
    EXPECT_THAT(frames(), ElementsAre("z 00 00", "F 00 00 {}", "y 00 00", "F 00 00 {}", "T 00 00", "H 81 00",
                                      "D 00 00"));
}

// Frames build up over both calls: host version 1 sends only l/L, and host version 3 adds nothing.
TEST_F(SourceTest, TeacherSourceOffSendsOnlyTheFacadeBracket)
{
    configure(4, 1);
    ConnectSub::SelectTeacherSource(c(), 0);
    configure(4, 3);
    ConnectSub::SelectTeacherSource(c(), 0);
    EXPECT_THAT(frames(), ElementsAre("l 00 00", "L 00 00"));
}

TEST_F(SourceTest, MonitorOutWhileRoutingBusyChangesNothing)
{
    // While RoutingBusy is set the toggle is refused, so MOutButtonOn stays off.
    c().core.RoutingBusy = true;
    ConnectSub::ToggleMonitorOut(c());
    EXPECT_FALSE(c().panel.MOutButtonOn);
    c().core.RoutingBusy = false;
    configure(4, 3);
    c().core.CurrentFunction = 10;
    ConnectSub::ToggleMonitorOut(c());
    EXPECT_TRUE(c().panel.MOutButtonOn);
    EXPECT_FALSE(frames().empty());
    // The interpreter's earphone routing, without the busy pointer.
    EXPECT_EQ(frames().at(1), "i 00 00");
}

// Each case sends exactly one frame, the amplifier route. Button 4 is on but has no source, so its
// channel 33 never appears. SavedMarks put seats 3 and 40 in the talk group: 3 appears with
// OptTalkSpeaker, and 40 only with OptTrSpeaker.
TEST_F(SourceTest, AmplifierRouteBySourceTypeChannelAndOptions)
{
    struct Case {
        int boxType;
        bool talkSpeaker;
        bool trSpeaker;
        std::string expected;
    };
    const Case cases[] = {
        {4, false, false, "S 00 70 {0,31}"},     // channel 0 reaches the amplifier on types 4 to 6
        {3, false, false, "S 00 70 {31}"},       // and not on 1 to 3
        {2, false, false, "S 00 70 {31}"},       // type 2 runs type 3's
        {4, false, true, "S 00 70 {0,31,40}"},   // the teacher only with OptTrSpeaker
        {4, true, false, "S 00 70 {0,3,31}"},    // the talk group without the teacher
    };
    for (const Case &k : cases) {
        BoxCmdRig rig;
        rig.configure(k.boxType, 3);
        rig.teacherChannel(40);
        rig.amplifier(70);
        rig.sourceButton(1, 1, 40, true);
        rig.sourceButton(2, 6, 0, true);
        rig.sourceButton(3, 7, 31, true);
        rig.sourceButton(4, 0, 33, true); // on, but no source
        rig.c().options.OptTalkSpeaker = k.talkSpeaker;
        rig.c().options.OptTrSpeaker = k.trSpeaker;
        rig.c().hostlink.SavedMarks[3] = true;
        rig.c().hostlink.SavedMarks[40] = true;
        ConnectSub::ToggleSpeaker(rig.c());
        EXPECT_EQ(rig.frames(), std::vector<std::string>{k.expected}) << k.boxType;
    }
    // This rig has no amplifier configured, so neither call sends a frame.
    configure(4, 3);
    ConnectSub::RouteActiveSources(c(), 1, true); // no amplifier: nothing, even in function 10
    c().core.CurrentFunction = 10;
    ConnectSub::RouteActiveSources(c(), 1, true);
    EXPECT_THAT(frames(), IsEmpty());
}

// Type 1 sends H 00 00 and leaves out G and the P0J00/P0E00 pair. Types 4 to 6 send an H0 frame
// whose bytes differ with SourceButtonCount. Type 6 with one button skips P0J00/P0E00. Type 55
// sends no z/y and no G. Every type sets FreeMusicStarted and reply mode 4.
TEST_F(SourceTest, FreeSourceStartByBoxType)
{
    struct Case {
        int boxType;
        int buttons;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {4, 9, {"z 00 00", "G 00 00", "H0\\x0800", "F 00 00 {40}", "S 81 40 {40}", "P0J00", "P0E00", "y 00 00"}},
        {6, 1, {"z 00 00", "G 00 00", "H0\\x0000", "F 00 00 {40}", "S 81 40 {40}", "y 00 00"}},
        {5, 0, {"z 00 00", "G 00 00", "H0", "F 00 00 {40}", "S 81 40 {40}", "P0J00", "P0E00", "y 00 00"}},
        {1, 9, {"z 00 00", "H 00 00", "F 00 00 {40}", "S 81 40 {40}", "y 00 00"}},
        {3, 9, {"z 00 00", "G 00 00", "H 00 00", "F 00 00 {40}", "S 81 40 {40}", "P0J00", "P0E00", "y 00 00"}},
        {55, 2, {"H0\\x0100", "F 00 00 {40}", "S 81 40 {40}", "P0J00", "P0E00"}},
    };
    for (const Case &k : cases) {
        BoxCmdRig rig;
        rig.configure(k.boxType, 3);
        rig.teacherChannel(40);
        rig.c().panel.SourceButtonCount = k.buttons;
        rig.c().core.CurrentFunction = 5;
        ConnectSub::StartFreeMusicMode(rig.c());
        EXPECT_EQ(rig.frames(), k.expected) << k.boxType;
        EXPECT_TRUE(rig.c().boxcmd.FreeMusicStarted);
        EXPECT_EQ(rig.c().hostlink.ExpectedReplyMode, 4);
    }
}

TEST_F(SourceTest, FreeSourceStopOncePerStart)
{
    // Before any start, the stop sends nothing.
    configure(4, 3);
    ConnectSub::StopFreeMusicMode(c(), false);
    c().boxcmd.FreeMusicStarted = true;
    // Only this stop sends its frames: h, g, i. The next call sends none, so FreeMusicStarted is
    // used up by one stop.
    ConnectSub::StopFreeMusicMode(c(), false);
    ConnectSub::StopFreeMusicMode(c(), false);
    configure(1, 3);
    // With the second argument true, the stop still sends: h then y on type 1, and h alone on type
    // 55.
    ConnectSub::StopFreeMusicMode(c(), true);
    configure(55, 3);
    ConnectSub::StopFreeMusicMode(c(), true);
    EXPECT_THAT(frames(), ElementsAre("h 00 00", "g 00 00", "i 00 00", "h 00 00", "y 00 00", "h 00 00"));
}

namespace {
class TeamTest : public BoxCmdTest {
protected:
    // Seats 1 and 2 form team 2 and seats 3 and 4 form team 5. Seat 5 is in team 0 and seat 6
    // alone in team 4. Channel 50 is configured for the control PC.
    TeamTest()
    {
        activeSeats({1, 2, 3, 4, 5, 6});
        teacherChannel(40);
        c().settings.ChannelSetup[50] = {1, 2}; // control PC
        team(1, 2);
        team(2, 2);
        team(3, 5);
        team(4, 5);
        team(5, 0);
        team(6, 4);
    }
    void team(int seat, int number) { c().seats.SeatInfo[seat].TeamNo = qint16(number); }
};
} // namespace

// Seat 6 is absent in the roll call, so team 4 gets no frame, and seat 5 in team 0 gets none
// either. Teams 2 and 5 get their member sets plus the teacher's 40, because the teacher's source
// is on. The last route lets the teacher hear the control PC on 50.
TEST_F(TeamTest, TeamRoutingOnHostOneWithTheTeacherSourceOn)
{
    configure(4, 1);
    amplifier(70);
    c().core.CurrentFunction = 3;
    sourceButton(1, 1, 40, true);
    c().classes.RollCallTaken = true;
    for (int seat : {1, 2, 3, 4, 5})
        c().classes.Presence[seat].State = 1;
    c().classes.Presence[6].State = 3; // team 4 is absent
    ConnectSub::SendExerciseRouting(c());
    EXPECT_THAT(frames(), ElementsAre(
        "l 00 00", "z 00 00", "F 00 00 {}", "S 00 70 {}", "F 00 00 {40}", "S 00 70 {}", "L 00 00", "l 00 00",
        "S 81 40 {40}", "S 01 01 {1,2,40}", "S 02 02 {1,2,40}", "S 03 03 {3,4,40}", "S 04 04 {3,4,40}",
        "S 81 40 {50}", "L 00 00", "y 00 00"));
    EXPECT_TRUE(c().modes.TeamChannelMarks[5][3]);
    EXPECT_FALSE(c().modes.TeamChannelMarks[5][1]);
    EXPECT_EQ(c().runtime.dialogs.ProgressMax, 3);
}

// Seats 1 and 2 leave team 2 and seats 3 and 4 join team 5. The teacher's route comes first, then
// the joiners, then the leavers, whose sets lose the teacher's channel.
TEST_F(TeamTest, JoinMovesFromTeamTwoToTeamFive)
{
    c().core.CurrentFunction = 3;
    c().modes.TeamChannelMarks[2][1] = c().modes.TeamChannelMarks[2][2] = true;
    c().modes.TeamChannelMarks[5][3] = c().modes.TeamChannelMarks[5][4] = true;
    for (int seat : {1, 2})
        c().seats.PendingFlag11[seat] = {false, true};
    for (int seat : {3, 4})
        c().seats.PendingFlag11[seat] = {true, false};
    struct Case {
        int boxType;
        int teacher;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {4, 40, {"S 81 40 {3,4,40,50}", "S 03 03 {3,4,40,50}", "S 04 04 {3,4,40,50}", "S 01 01 {1,2}",
                 "S 02 02 {1,2}", "y 00 00"}},
        // VOQ-KA to VOQ-KC: a teacher on channel 0 stays in the released team, no "y".
        {1, 0, {"S 81 00 {0,3,4,50}", "S 03 03 {0,3,4,50}", "S 04 04 {0,3,4,50}", "S 01 01 {0,1,2}",
                "S 02 02 {0,1,2}"}},
    };
    for (const Case &k : cases) {
        clearFrames();
        configure(k.boxType, 3);
        // Clears the fixture's channel 40, so each case has only its own teacher channel
        // configured.
        c().settings.ChannelSetup[40] = {};
        teacherChannel(k.teacher);
        ConnectSub::ApplyExerciseSeats(c(), 4, false);
        EXPECT_EQ(frames(), k.expected) << k.boxType;
        // Clears this case's teacher channel, so the next case does not find two teacher channels.
        c().settings.ChannelSetup[k.teacher] = {};
    }
}

TEST_F(TeamTest, MonitorSwitchedOffHearsTheControlPcAlone)
{
    for (int type : {1, 4}) {
        clearFrames();
        configure(type, 3);
        c().seats.PendingFlag10[3] = {true, false};
        // Seat 3's Flag10 is newly set: the teacher's first frame holds only the control PC's 50.
        // Type 4 adds one more frame and type 1 none.
        ConnectSub::ApplyExerciseSeats(c(), 3, true);
        EXPECT_EQ(frames().front(), "S 81 40 {50}") << type;
        EXPECT_EQ(frames().size(), type == 4 ? 2u : 1u);
    }
    clearFrames();
    // This runs on type 4, the loop's last configuration, and the teacher hears seat 3 plus the
    // control PC.
    ConnectSub::ApplyNetPhoneSeats(c(), 1, false);
    EXPECT_THAT(frames(), ElementsAre("S 81 40 {3,50}", "y 00 00"));
}

TEST_F(TeamTest, MovedSeatLeavesItsOldTeamAndJoinsTheNew)
{
    configure(4, 3);
    team(2, 5); // the group editor already wrote the new team
    // Seat 2's old team 2 is routed first, leaving seats 1 and 2 with only their own channels.
    // Then team 5, now including seat 2, gets {2,3,4} on all three seats.
    ConnectSub_VOQKD::RouteGroupMembers(c(), 2, 5, 2);
    EXPECT_THAT(frames(), ElementsAre("S 01 01 {1}", "S 02 02 {2}", "S 02 02 {2,3,4}", "S 03 03 {2,3,4}",
                                      "S 04 04 {2,3,4}"));
}

TEST_F(TeamTest, SoftVariantTeamsGoOverTheNetwork)
{
    // On type 55 neither team routing call sends a box frame.
    configure(55, 1);
    ConnectSub::SendExerciseRouting(c());
    ConnectSub::ApplyExerciseSeats(c(), 4, true);
    EXPECT_THAT(frames(), IsEmpty());
}

namespace {
class BroadcastTest : public BoxCmdTest {
protected:
    BroadcastTest()
    {
        activeSeats({1, 2, 3, 4, 5, 6});
        teacherChannel(40);
        sourceButton(3, 6, 7);
        c().core.CurrentFunction = 4;
    }
    // Writes a seat's source pair as {now, before}. A non-zero channel gets type 6, and 0 means no
    // source.
    void source(int seat, int now, int before)
    {
        c().seats.SeatMusicType[seat] = {quint8(now ? 6 : 0), quint8(before ? 6 : 0)};
        c().seats.SeatMusicChannel[seat] = {quint8(now), quint8(before)};
    }
};
} // namespace

// On host version 1, seats 1 and 2 each get source 7 with the teacher, then a t/P0I00 and a
// t/P0M00 pair, all inside one l/L pair. Giving the source back removes 7 from seat 1's route,
// which is at index 1, after l.
TEST_F(BroadcastTest, AGroupGetsItsSourceAndGivesItBack)
{
    configure(4, 1);
    for (int seat : {1, 2})
        source(seat, 7, 0);
    ConnectSub::ApplyBroadcastSeats(c());
    EXPECT_THAT(frames(), ElementsAre("l 00 00", "S 01 01 {7,40}", "t 01 00", "P0I00", "t 01 00", "P0M00",
                                      "S 02 02 {7,40}", "t 02 00", "P0I00", "t 02 00", "P0M00", "L 00 00"));
    clearFrames();
    for (int seat : {1, 2})
        source(seat, 0, 7);
    ConnectSub::ApplyBroadcastSeats(c());
    EXPECT_EQ(frames().at(1), "S 01 01 {40}");
}

// The two talkers' source is unchanged, so their routes carry the talk group, source 7 and the
// teacher. The teacher's route holds the talkers and itself, but not 7.
TEST_F(BroadcastTest, TalkersWaitForAnEnterWithoutSourceChange)
{
    configure(4, 3);
    source(1, 7, 7);
    source(2, 7, 7);
    c().seats.PendingTalk[1] = {true, false};
    c().seats.PendingTalk[2] = {true, false};
    sourceButton(1, 1, 40, true);
    ConnectSub::ApplyBroadcastSeats(c());
    EXPECT_THAT(frames(), ElementsAre("S 01 01 {1,2,7,40}", "S 02 02 {1,2,7,40}", "S 81 40 {1,2,40}"));
}

TEST_F(BroadcastTest, SourcePressesInGroupBroadcastAndFreeSource)
{
    configure(4, 3);
    // In function 4, pressing button 1 sends no frame. Each button-3 press sends one teacher
    // route: {7} while 3 is active, empty once it is off.
    ConnectSub::RouteBroadcastSource(c(), 1); // the teacher button stays as it was
    EXPECT_FALSE(c().panel.MusicButtonOn[1]);
    ConnectSub::RouteBroadcastSource(c(), 3);
    EXPECT_EQ(c().panel.ActiveSourceButton, 3);
    ConnectSub::RouteBroadcastSource(c(), 3);
    EXPECT_EQ(c().panel.ActiveSourceButton, 0);
    c().core.CurrentFunction = 5;
    ConnectSub::RouteBroadcastSource(c(), 1);
    ConnectSub::RouteBroadcastSource(c(), 3);
    ConnectSub::RouteBroadcastSource(c(), 3);
    // Nobody talks and the teacher is off: the teacher's box hears on channel 0.
    EXPECT_THAT(frames(), ElementsAre("S 81 40 {7}", "S 81 40 {}", "S 81 00 {7}", "S 81 00 {}"));
}

// In function 2 item 5, with seat 4 as SourceSeat, a source press shows the
// MStr_StudentNowTranslate text through messageResponder. It then leaves button 3 off and sends no
// frame.
TEST_F(BroadcastTest, InterpretationItemRefusesASourceChangeWhileAStudentInterprets)
{
    configure(4, 3);
    c().core.CurrentFunction = 2;
    c().core.CurrentFunctionItem = 5;
    c().boxcmd.SourceSeat = 4;
    QString shown;
    c().messageResponder = [&](const MessageRequest &request) {
        shown = request.text;
        return 1;
    };
    c().texts.set(QStringLiteral("MStr_StudentNowTranslate"), QStringLiteral("interpreting"));
    ConnectSub::RouteBroadcastSource(c(), 3);
    EXPECT_EQ(shown, "interpreting");
    EXPECT_FALSE(c().panel.MusicButtonOn[3]);
    EXPECT_THAT(frames(), IsEmpty());
}
