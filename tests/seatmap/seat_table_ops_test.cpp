/*
 * Tests the seat-table operations on the shared SeatMapFixture. ResetSeatTable rebuilds rows 1 to
 * the seat count from the box codes, the class roster and the options. SeatTableToPending and
 * PendingToSeatTable copy between the table and the New/Committed pending columns, and the select,
 * talk-save and team helpers each write a chosen set of columns. Each test sets its inputs through
 * t and seats(), calls one operation on console(), and checks both the columns that must change
 * and the ones that must stay.
 */
#include "seatmap/seat_table_ops.h"

#include "classes/class_state.h"
#include "core/active_seats.h"
#include "core/advance_options.h"
#include "core/core_state.h"
#include "seat_map_fixture.h"

#include <gtest/gtest.h>

namespace {

// Joins gtest's Test with SeatMapFixture, so every TEST_F below gets a new fixture with its t,
// seats() and console() helpers.
class SeatTable : public ::testing::Test, protected SeatMapFixture {};

} // namespace

TEST_F(SeatTable, ActivationFollowsTheBoxCodesAndTheBoxesPerChannel)
{
    struct Case {
        int boxesPerChannel;
        const char *part1;
        const char *part2;
        bool active;
    };
    // With one box per channel only the first code decides: "?", an empty code or "0" leave seat
    // 10 inactive, and any other text, "-3" included, activates it. With four boxes per channel
    // both codes must be filled, and a "?" first code still fails.
    const Case cases[] = {
        {1, "?", "", false}, {1, "", "5", false}, {1, "7", "", true},  {1, "-3", "", true},
        {1, "0", "4", false}, {4, "5", "", false}, {4, "5", "2", true}, {4, "?", "2", false},
    };
    for (const Case &c : cases) {
        t->options.OptBoxNumber = quint8(c.boxesPerChannel);
        // Held at 0 in every case, so only the codes and the box count vary.
        t->options.OptSiteArrange = 0;
        seats().BoxCodes[10].Voq1 = QString::fromLatin1(c.part1);
        seats().BoxCodes[10].Voq2 = QString::fromLatin1(c.part2);
        // Each case rewrites seat 10's codes before the reset, so no result carries into the next
        // case.
        ResetSeatTable(console());
        // The streamed text names the failing case.
        EXPECT_EQ(seats().SeatInfo[10].Active, c.active) << c.boxesPerChannel << " " << c.part1 << "/" << c.part2;
    }
}

TEST_F(SeatTable, ResetWritesTheResetValuesAndLeavesRowsAboveTheSeatCount)
{
    t->options.OptSiteArrange = 0;
    seats().SeatInfo[3].Talk = true;
    seats().SeatInfo[3].HelpRequested = true;
    seats().SeatInfo[70].Active = true;
    seats().PendingTalk[3].New = true;
    // Row 70 lies above the seat count (the loops in these tests stop at 64), so only rows below
    // it are rewritten.
    ResetSeatTable(console());
    const SeatInfoRow &row = seats().SeatInfo[3];
    EXPECT_TRUE(row.Active);
    EXPECT_TRUE(row.Selected);
    EXPECT_FALSE(row.Talk);
    EXPECT_FALSE(row.HelpRequested);
    EXPECT_EQ(row.RecState, 3);
    EXPECT_EQ(row.GroupColor, -1);
    EXPECT_EQ(row.TeamColor, -1);
    EXPECT_EQ(row.Reserved21, -1);
    EXPECT_EQ(row.SourceChannel, -1);
    EXPECT_EQ(row.SeatText, 0);
    EXPECT_TRUE(seats().SeatInfo[70].Active) << "rows above SeatCount are left alone";
    EXPECT_TRUE(seats().PendingTalk[3].New) << "the reset does not touch the pending copies";
}

TEST_F(SeatTable, RosterBindsStudentsBySeatCodeAndDropsUnclaimedSeats)
{
    t->options.OptRefLocate = true;
    t->core.CurrentClass = QStringLiteral("7A");
    for (int seat = 1; seat <= 64; ++seat) {
        // Lays out an eight-column grid. Seat 20 gets row (19 / 8) + 1 = 3 and column (19 % 8) + 1
        // = 4, which is what student 1's " 3-4 " names once trimmed.
        seats().SeatLocate[seat].Row = QString::number((seat - 1) / 8 + 1);
        seats().SeatLocate[seat].Col = QString::number((seat - 1) % 8 + 1);
    }
    t->classes.Students[1].Locate = QStringLiteral(" 3-4 ");   // seat 20
    t->classes.Students[2].Locate = QStringLiteral("1-1");     // seat 1
    t->classes.Students[3].Locate = QStringLiteral("9-9");     // no such seat
    t->classes.Students[4].Locate = QStringLiteral("1-01");    // normalised to 1-1: overwrites student 2
    t->classes.Students[5].Locate = QStringLiteral("x");
    // Students 3 and 5 name no located seat, so only seats 20 and 1 end up claimed.
    ResetSeatTable(console());
    EXPECT_EQ(seats().SeatInfo[20].StudentNo, 1);
    EXPECT_EQ(seats().SeatInfo[20].SeatText, 1);
    EXPECT_EQ(seats().SeatInfo[1].StudentNo, 4);
    EXPECT_TRUE(seats().SeatInfo[20].Active);
    EXPECT_TRUE(seats().SeatInfo[1].Active);
    int active = 0;
    for (int seat = 1; seat <= 64; ++seat)
        active += seats().SeatInfo[seat].Active ? 1 : 0;
    EXPECT_EQ(active, 2) << "seats no student claims are taken out";
}

TEST_F(SeatTable, ClassOptionsChooseBindingDeactivationOrNumbering)
{
    t->core.CurrentClass = QStringLiteral("7A");
    t->options.OptSiteArrange = 3;
    seats().SeatLocate[9] = {QStringLiteral("2"), QStringLiteral("1")};
    t->classes.Students[1].Locate = QStringLiteral("2-1");

    // With roster binding on, seat 9 (row 2, column 1) is bound to student 1 even though
    // OptSchoolNoCall is also set.
    t->options.OptRefLocate = true;
    t->options.OptSchoolNoCall = true;
    ResetSeatTable(console());
    EXPECT_TRUE(seats().SeatInfo[9].Active) << "the roster binding wins";
    EXPECT_EQ(seats().SeatInfo[9].StudentNo, 1);

    // With binding off, a class set and OptSchoolNoCall still on, every seat 1..64 goes inactive.
    // ASSERT stops at the first seat that does not.
    t->options.OptRefLocate = false;
    ResetSeatTable(console());
    for (int seat = 1; seat <= 64; ++seat)
        ASSERT_FALSE(seats().SeatInfo[seat].Active) << seat;

    // Without a class, orders 0 and 5 keep seat 9 active with no text and no student, while order
    // 3 numbers it.
    t->core.CurrentClass.clear();
    for (const int order : {0, 5}) {
        t->options.OptSiteArrange = quint8(order);
        ResetSeatTable(console());
        EXPECT_TRUE(seats().SeatInfo[9].Active);
        EXPECT_EQ(seats().SeatInfo[9].SeatText, 0);
        EXPECT_EQ(seats().SeatInfo[9].StudentNo, 0);
    }
    t->options.OptSiteArrange = 3;
    ResetSeatTable(console());
    EXPECT_EQ(seats().SeatInfo[9].SeatText, 1) << "no class: numbering runs whatever the options say";
}

TEST_F(SeatTable, EnterClearsTheFlagsOfUnselectedSeatsByFunction)
{
    struct Case {
        int function;
        bool keepsTalkAndScreen;
    };
    for (const Case c : {Case{2, false}, Case{3, true}}) {
        // Only seat 4 is activated. The first SeatTableToPending makes its pending columns match
        // the table, so the writes below are the only differences.
        activate({4});
        t->core.CurrentFunction = c.function;
        SeatTableToPending(console());
        // New = false on the select column leaves seat 4 unselected once the pending values are
        // applied.
        seats().PendingSelect[4].New = false;
        seats().PendingTalk[4].New = true;
        seats().PendingFlag7[4].New = true;
        seats().PendingFlag8[4].New = true;
        seats().PendingFlag25[4].New = true;
        seats().SeatMusicType[4].New = 3;
        seats().SeatMusicChannel[4].New = 12;
        // Applying the pending values and then copying back shows what the table kept and that
        // both pending talk columns follow it. Function 2 drops talk and screen, function 3 keeps
        // them, and music type and channel survive under both.
        PendingToSeatTable(console());
        SeatTableToPending(console());
        const SeatInfoRow &row = seats().SeatInfo[4];
        EXPECT_FALSE(row.Selected);
        EXPECT_EQ(row.Talk, c.keepsTalkAndScreen) << c.function;
        EXPECT_EQ(row.Screen, c.keepsTalkAndScreen) << c.function;
        EXPECT_FALSE(row.RemoteControl);
        EXPECT_FALSE(row.Translate);
        EXPECT_EQ(row.MusicType, 3);
        EXPECT_EQ(row.MusicChannel, 12);
        EXPECT_EQ(seats().PendingTalk[4].New, c.keepsTalkAndScreen);
        EXPECT_EQ(seats().PendingTalk[4].Committed, c.keepsTalkAndScreen);
        EXPECT_FALSE(seats().PendingFlag8[4].New);
    }
}

TEST_F(SeatTable, UndoResynchronisesBothColumnsFromTheTable)
{
    activateAll();
    seats().SeatInfo[7].ListenIn = true;
    seats().SeatInfo[7].RecState = 5;
    seats().SeatInfo[7].GroupState = 2;
    // The first copy aligns the pending columns with the table. The edits below make the New
    // values of seats 7 and 8 differ, and the second copy must overwrite them.
    SeatTableToPending(console());
    seats().PendingFlag10[7].New = false;
    seats().SeatRecState[7].New = 4;
    seats().GroupState[7].New = 1;
    seats().PendingFlag11[8].New = true;
    SeatTableToPending(console());
    for (int seat = 1; seat <= 64; ++seat) {
        const SeatInfoRow &row = seats().SeatInfo[seat];
        ASSERT_EQ(seats().PendingFlag10[seat].New, row.ListenIn);
        ASSERT_EQ(seats().PendingFlag10[seat].Committed, row.ListenIn);
        ASSERT_EQ(seats().PendingFlag11[seat].New, row.Joined);
        ASSERT_EQ(seats().SeatRecState[seat].New, row.RecState);
        ASSERT_EQ(seats().SeatRecState[seat].Committed, row.RecState);
        ASSERT_EQ(seats().GroupState[seat].New, row.GroupState);
        ASSERT_EQ(seats().PendingValue21[seat].Committed, row.Reserved21);
    }
}

TEST_F(SeatTable, SelectAllReachesActiveRowsAboveTheSeatCount)
{
    // Seat 70 is active but above the seat count. Unlike the reset, select-all still reaches it
    // and sets the row and both pending select columns.
    activate({5, 70});
    seats().SeatInfo[5].Selected = false;
    seats().SeatInfo[70].Selected = false;
    SelectAllActiveSeats(console());
    for (int seat : {5, 70}) {
        EXPECT_TRUE(seats().SeatInfo[seat].Selected);
        EXPECT_TRUE(seats().PendingSelect[seat].New);
        EXPECT_TRUE(seats().PendingSelect[seat].Committed);
    }
    EXPECT_FALSE(seats().PendingSelect[6].New) << "inactive rows stay as they are";
}

TEST_F(SeatTable, SaveTalkFlagsTakesTheCommittedTalk)
{
    seats().SavedTalkFlags[9] = true;
    seats().PendingTalk[3].Committed = true;
    seats().PendingTalk[4].New = true;
    // Each seat's saved flag is overwritten from its Committed talk. Seat 3 (Committed only)
    // becomes true, seat 4 (New only) becomes false, and seat 9's earlier true is cleared.
    SaveTalkFlags(console());
    EXPECT_TRUE(seats().SavedTalkFlags[3]);
    EXPECT_FALSE(seats().SavedTalkFlags[4]);
    EXPECT_FALSE(seats().SavedTalkFlags[9]);
}

TEST_F(SeatTable, TeamResetAndPickClearLeaveEachOthersColumns)
{
    SeatInfoRow &row = seats().SeatInfo[2];
    row.GroupNo = 3;
    row.GroupColor = 0x123456;
    row.TeamNo = 4;
    row.TeamColor = 0x654321;
    row.GroupState = 2;
    // Sets the pending group-state New to 1, so the checks can tell whether the team reset touches
    // it.
    seats().GroupState[2] = {1, 2};
    // Clears the group and team numbers and resets both colours to -1, but leaves the row's group
    // state and the pending one.
    ResetSeatTeams(console());
    EXPECT_EQ(row.GroupNo, 0);
    EXPECT_EQ(row.GroupColor, -1);
    EXPECT_EQ(row.TeamNo, 0);
    EXPECT_EQ(row.TeamColor, -1);
    EXPECT_EQ(row.GroupState, 2);
    EXPECT_EQ(seats().GroupState[2].New, 1);

    row.TeamNo = 4;
    // Zeros the row's group state and both pending columns, while the team number set just before
    // stays.
    ClearGroupPickState(console());
    EXPECT_EQ(row.GroupState, 0);
    EXPECT_EQ(seats().GroupState[2].New, 0);
    EXPECT_EQ(seats().GroupState[2].Committed, 0);
    EXPECT_EQ(row.TeamNo, 4);
}
