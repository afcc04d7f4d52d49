/*
 * Checks group-wise rectangle selection. The fixture gives each seat team and group numbers equal
 * to its grid column and colours derived from those numbers. It also copies the table to pending,
 * sets the texts of three refusals, and records every message while answering OK. Tests go through
 * ApplySeatRect with two corner seats, or straight through SelectRectExercise, SelectRectBroadcast
 * or SelectRectNetPhone with a block from SeatRangeToRect. The checks read pending New columns,
 * committed SeatInfo flags, tags, fills and the undo button. Functions 3, 4 and 8 are exercise,
 * broadcast and phone.
 */
#include "modes/rect_selection.h"

#include "boxcmd/source_table.h"
#include "classes/class_state.h"
#include "core/advance_options.h"
#include "core/color_scheme.h"
#include "core/core_state.h"
#include "core/main_windows_state.h"
#include "core/text_variables.h"
#include "modes/modes_state.h"
#include "panel/panel_state.h"
#include "seat_map_fixture.h"
#include "seatmap/help_queue.h"
#include "seatmap/seat_table_ops.h"
#include "support/modal_windows.h"

#include <gtest/gtest.h>

namespace {

// Teams (and groups) by grid column: seat column c is team c.
class GroupSelection : public ::testing::Test, protected SeatMapFixture {
protected:
    GroupSelection()
    {
        activateAll();
        for (int seat = 1; seat <= 64; ++seat) {
            SeatInfoRow &row = seats().SeatInfo[seat];
            // (seat - 1) % 8 + 1 gives the column: seat 10 is team 2, seat 59 is team 3.
            row.TeamNo = qint16((seat - 1) % 8 + 1);
            // Team 1's colour is 0x010000, and group 2's colour is 0x000200; both values are
            // checked below.
            row.TeamColor = 0x010000 * row.TeamNo;
            row.GroupNo = row.TeamNo;
            row.GroupColor = 0x000100 * row.GroupNo;
        }
        SeatTableToPending(console());
        t->texts.set(QStringLiteral("MStr_PleaseSelectOperFunction"), QStringLiteral("select function"));
        t->texts.set(QStringLiteral("MStr_BeforeRunGroupInit"), QStringLiteral("groups first"));
        t->texts.set(QStringLiteral("MStr_NoSelectMusicType"), QStringLiteral("select source"));
        // Refusals are recorded by text and answered OK, so a test can check which refusal came.
        t->messageResponder = [this](const MessageRequest &request) {
            messages.append(request.text);
            return int(MsgOk);
        };
    }
    std::vector<int> seatsWith(const PendingColumn<bool> &column)
    {
        std::vector<int> result;
        for (int seat = 1; seat <= 64; ++seat) {
            if (column[seat].New)
                result.push_back(seat);
        }
        return result;
    }
    // column(3) is 3, 11, 19, ..., 59.
    static std::vector<int> column(int c)
    {
        std::vector<int> result;
        for (int row = 0; row < 8; ++row)
            result.push_back(c + row * 8);
        return result;
    }
    // A block of a single seat, whose team or group then decides what is selected.
    SeatBlock one(int seat) { return SeatRangeToRect(console(), seat, seat); }
    QStringList messages;
};

} // namespace

TEST_F(GroupSelection, ExerciseWithoutTeamsHandsTheBlockToTheTeamForming)
{
    t->core.CurrentFunction = 3;
    // With no exercise plan, the block from 10 to 3 loses Selected and is committed.
    ApplySeatRect(console(), 10, 3);
    // Seats 2, 3, 10 and 11 leave the exercise, and the choice is committed.
    std::vector<int> leaving;
    for (int seat = 1; seat <= 64; ++seat) {
        if (!seats().SeatInfo[seat].Selected)
            leaving.push_back(seat);
    }
    EXPECT_EQ(leaving, (std::vector<int>{2, 3, 10, 11}));
    EXPECT_FALSE(t->mainwin.UndoButtonEnabled); // committed by Enter
}

TEST_F(GroupSelection, ExerciseMonitoringMovesFromTeamToTeamOverTheWholeGrid)
{
    t->core.CurrentFunction = 3;
    t->modes.ExercisePlan = 1;
    // With this operation on, a drag on seat 3 moves the whole PendingFlag10 mark from column 5 to
    // column 3.
    t->panel.ItemButtonOn[3][3] = true;
    for (int seat : column(5))
        seats().PendingFlag10[seat].New = true;
    ApplySeatRect(console(), 3, 3);
    EXPECT_EQ(seatsWith(seats().PendingFlag10), column(3));
    EXPECT_TRUE(seats().SeatInfo[59].ListenIn) << "committed at once";
    EXPECT_FALSE(seats().SeatInfo[5].ListenIn);
    EXPECT_FALSE(t->mainwin.UndoButtonEnabled);
    // Seat 11 is team 3 again, so the mark is toggled off for the whole team.
    ApplySeatRect(console(), 11, 11);
    EXPECT_TRUE(seatsWith(seats().PendingFlag10).empty()) << "the same team again toggles off";
}

TEST_F(GroupSelection, ExerciseRefusesWithoutAnOperationAndIgnoresAnInactiveOrTeamlessCorner)
{
    t->core.CurrentFunction = 3;
    t->modes.ExercisePlan = 1;
    // No operation button on: refused with "select function".
    SelectRectExercise(console(), one(3));
    EXPECT_EQ(messages, QStringList{QStringLiteral("select function")});

    t->panel.ItemButtonOn[3][4] = true;
    // An inactive corner seat selects nothing, even with a larger block.
    seats().SeatInfo[3].Active = false;
    SelectRectExercise(console(), SeatRangeToRect(console(), 3, 12));
    EXPECT_TRUE(seatsWith(seats().PendingFlag11).empty());

    seats().SeatInfo[3].Active = true;
    // A teamless corner selects nothing; teamless seat 20 stays untagged as well.
    for (int seat : {3, 20, 40})
        seats().SeatInfo[seat].TeamNo = 0;
    SelectRectExercise(console(), one(3));
    EXPECT_TRUE(seatsWith(seats().PendingFlag11).empty()) << "a seat without a team selects nothing";
    EXPECT_TRUE(tag(20).isEmpty());
}

TEST_F(GroupSelection, ExerciseJoinMarksOnlyTheChosenTeam)
{
    t->core.CurrentFunction = 3;
    t->modes.ExercisePlan = 1;
    t->panel.ItemButtonOn[3][4] = true;
    // The join operation marks column 2 in PendingFlag11 and commits Joined for its seats only.
    SelectRectExercise(console(), one(2));
    EXPECT_EQ(seatsWith(seats().PendingFlag11), column(2));
    EXPECT_TRUE(seats().SeatInfo[10].Joined) << "joining is committed at once";
    EXPECT_FALSE(seats().SeatInfo[11].Joined);
    EXPECT_FALSE(t->mainwin.UndoButtonEnabled);
}

TEST_F(GroupSelection, BlockTeamsMarkTheBlockAndGiveTheTeamColourBack)
{
    t->core.CurrentFunction = 3;
    t->modes.ExercisePlan = 6;
    t->modes.BlockTeamsActive = true;
    // A TeamColor of -1 makes seat 2 fall back to SeatNormalColor.
    seats().SeatInfo[2].TeamColor = -1;
    SelectRectExercise(console(), SeatRangeToRect(console(), 1, 2));
    EXPECT_EQ(tag(1), QStringLiteral("*"));
    EXPECT_EQ(fill(1), 0x010000);
    EXPECT_EQ(fill(2), t->colors.SeatNormalColor) << "no team colour: the normal one";
    EXPECT_TRUE(seatsWith(seats().PendingFlag10).empty());
    EXPECT_TRUE(t->mainwin.UndoButtonEnabled) << "the block waits for Enter";
}

TEST_F(GroupSelection, AssigningTogglesThePickStateAndSkipsAssignedSeats)
{
    t->core.CurrentFunction = 4;
    t->modes.BroadcastAssigning = true;
    // Seat 2 is already assigned (2) and is skipped; seats 1 and 3 toggle from 0 to 1.
    seats().GroupState[2].New = 2;
    EXPECT_EQ(modalOpenedBy([&] { ApplySeatRect(console(), 1, 3); }), QString())
        << "the teacher's Enter opens the assignment dialog";
    EXPECT_EQ(seats().GroupState[1].New, 1);
    EXPECT_EQ(seats().GroupState[2].New, 2);
    EXPECT_EQ(seats().GroupState[3].New, 1);
    // A second pick toggles seat 1 back to 0 with the normal fill.
    ApplySeatRect(console(), 1, 1);
    EXPECT_EQ(seats().GroupState[1].New, 0);
    EXPECT_EQ(fill(1), t->colors.SeatNormalColor);
}

TEST_F(GroupSelection, BroadcastRefusalsAndHelpAnswers)
{
    t->core.CurrentFunction = 4;
    // With no broadcast plan: refused with "groups first".
    SelectRectBroadcast(console(), one(3), 3);
    EXPECT_EQ(messages, QStringList{QStringLiteral("groups first")});

    t->modes.BroadcastPlan = 1;
    // In box help mode, a drag on a seat waiting for help only answers it, with no tag and no new
    // message.
    t->classes.BoxHelpMode = true;
    seats().SeatInfo[3].HelpRequested = true;
    QueueHelpRequest(console(), 3);
    SelectRectBroadcast(console(), one(3), 3);
    EXPECT_FALSE(seats().SeatInfo[3].HelpRequested);
    EXPECT_TRUE(tag(3).isEmpty()) << "the drag only answered the help request";
    EXPECT_EQ(messages.size(), 1);

    // With no help left and no music button on, the same drag is refused with "select source".
    SelectRectBroadcast(console(), one(3), 3);
    EXPECT_EQ(messages.last(), QStringLiteral("select source"));
}

TEST_F(GroupSelection, BroadcastSourceReachesEveryTouchedGroupAndAlternates)
{
    t->core.CurrentFunction = 4;
    t->modes.BroadcastPlan = 1;
    t->modes.BroadcastGroupSize = 8;
    t->panel.SourceButtonCount = 4;
    // Source slot 3 holds type 5 on channel 21, and its music button is on.
    t->panel.SourceButtonSlots[3] = {true, 5, 21};
    t->panel.MusicButtonOn[3] = true;
    t->classes.RollCallTaken = true;
    for (int seat = 1; seat <= 64; ++seat)
        t->classes.Presence[seat].State = 1;
    // Seat 18 has presence state 3 and is passed over as absent.
    t->classes.Presence[18].State = 3;
    SelectRectBroadcast(console(), one(2), 2);
    for (int seat : column(2)) {
        if (seat == 18) {
            EXPECT_EQ(seats().SeatMusicType[seat].New, 0) << "absent";
            continue;
        }
        EXPECT_EQ(seats().SeatMusicType[seat].New, 5) << seat;
        EXPECT_EQ(seats().SeatMusicChannel[seat].New, 21) << seat;
    }
    EXPECT_EQ(seats().SeatMusicType[3].New, 0);
    // Seat 10 is in group 2 too, so the committed source comes back, along with the group colour
    // 0x000200.
    SelectRectBroadcast(console(), one(10), 10);
    EXPECT_EQ(seats().SeatMusicType[2].New, 0) << "the same drag again gives the committed source back";
    EXPECT_EQ(fill(2), 0x000200) << "back to the committed source: the group colour";
}

TEST_F(GroupSelection, BroadcastTalkWithoutASourceStaysInsideTheBlock)
{
    t->core.CurrentFunction = 4;
    t->modes.BroadcastPlan = 1;
    t->options.OptBroadcastTalk = true;
    // Talk without a source marks only the seats of the block, not the whole groups.
    SelectRectBroadcast(console(), SeatRangeToRect(console(), 1, 2), 1);
    EXPECT_EQ(seatsWith(seats().PendingTalk), (std::vector<int>{1, 2}));
}

TEST_F(GroupSelection, BroadcastGroupListHoldsMoreThanFortyGroups)
{
    t->core.CurrentFunction = 4;
    t->modes.BroadcastPlan = 4;
    t->options.OptBroadcastTalk = true;
    // Every seat gets its own group, 64 in all, and every one receives PendingTalk.
    for (int seat = 1; seat <= 64; ++seat)
        seats().SeatInfo[seat].GroupNo = qint16(seat);
    SelectRectBroadcast(console(), SeatRangeToRect(console(), 1, 64), 1);
    EXPECT_EQ(seatsWith(seats().PendingTalk).size(), 64u);
}

TEST_F(GroupSelection, PhoneMovesTheListenInToTheChosenCallGroup)
{
    t->core.CurrentFunction = 8;
    // The phone refuses without its operation button on.
    SelectRectNetPhone(console(), one(4), false);
    EXPECT_EQ(messages, QStringList{QStringLiteral("select function")});

    t->panel.ItemButtonOn[8][1] = true;
    for (int seat : column(2))
        seats().PendingFlag10[seat].New = true;
    // The listen-in moves from column 2 to column 4 and is committed: seat 12 listens in, seat 10
    // no longer does.
    ApplySeatRect(console(), 4, 4);
    EXPECT_EQ(seatsWith(seats().PendingFlag10), column(4));
    EXPECT_TRUE(seats().SeatInfo[12].ListenIn);
    EXPECT_FALSE(seats().SeatInfo[10].ListenIn);

    // A corner seat with group 0 leaves the marks as they were.
    seats().SeatInfo[5].GroupNo = 0;
    const std::vector<int> before = seatsWith(seats().PendingFlag10);
    SelectRectNetPhone(console(), one(5), false);
    EXPECT_EQ(seatsWith(seats().PendingFlag10), before) << "a corner without a call group does nothing";
}
