/*
 * Checks the builders that turn the per-seat pending flag columns into the hostlink SwitchOnList
 * and SwitchOffList, each entry a seat and a value. Every PendingColumn cell holds a pair {now,
 * before}, and the builders compare the two to place a seat on, off or nowhere. Some builders list
 * every seat set now, while others list only changes, and only active seats count. Source lists
 * carry the seat's Voq1 code, and ZYL lists carry the one-byte address that SeatZylAddress packs
 * from Zyl1 and Zyl2.
 */
#include "boxcmd/switch_list_builders.h"
#include "core/advance_options.h"
#include "core/core_state.h"
#include "core/seat_tables_state.h"
#include "hostlink/hostlink_state.h"
#include "hostlink/switch_lists.h"
#include "mainwin/mainwin_state.h"
#include "seatmap/seatmap_state.h"
#include "support/test_console.h"

#include <gtest/gtest.h>

namespace {

using List = SwitchList;

struct SwitchListTest : ::testing::Test {
    // Marks each seat active and gives it codes derived from its number. For example, seat 4 gets
    // Voq1 "14", Zyl1 "0" and Zyl2 "4", so its ZYL address is 0x04.
    void activate(std::initializer_list<int> seats)
    {
        for (int seat : seats) {
            c().seats.SeatInfo[seat].Active = true;
            c().seats.BoxCodes[seat].Voq1 = QString::number(seat + 10);
            c().seats.BoxCodes[seat].Zyl1 = QString::number(seat / 8);
            c().seats.BoxCodes[seat].Zyl2 = QString::number(seat % 8);
        }
    }
    Console &c() { return t.console(); }
    const List &on() { return t->hostlink.SwitchOnList; }
    const List &off() { return t->hostlink.SwitchOffList; }
    TestConsole t;
};

// Stores the cell as {now, before}, the order in which the builders compare it.
void setFlag(PendingColumn<bool> &column, int seat, bool now, bool before)
{
    column[seat] = {now, before};
}

} // namespace

TEST_F(SwitchListTest, NoActiveSeatGivesEmptyListsFromEveryBuilder)
{
    // Flags are set on every seat, so an empty result can only come from no seat being active.
    for (int seat = 1; seat <= 80; ++seat)
        setFlag(c().seats.PendingTalk, seat, true, false);
    using Builder = void (*)(Console &);
    for (Builder build :
         {Builder(BuildSourceSwitchLists), Builder(BuildBroadcastGroupLists), Builder(BuildZylTuitionLists),
          Builder(BuildZylBroadcastLists), Builder(BuildTranslateSwitchLists), Builder(BuildHearSpySwitchLists)}) {
        // Each build starts from a stale entry, so empty lists prove that every builder clears
        // both lists first.
        t->hostlink.SwitchOnList = {{1, 1}};
        build(c());
        EXPECT_TRUE(on().empty());
        EXPECT_TRUE(off().empty());
    }
}

TEST_F(SwitchListTest, AllOnListsUnchangedSetSeatsChangedOnlyDoesNot)
{
    activate({2, 3, 4});
    setFlag(c().seats.PendingTalk, 2, true, true);
    setFlag(c().seats.PendingTalk, 3, false, true);
    setFlag(c().seats.PendingTalk, 4, true, false);
    BuildSourceSwitchLists(c());
    // The source builder lists every seat set now, changed or not (seats 2 and 4), and turns off
    // seat 3, which went from set to clear. Values are Voq1, which is seat + 10.
    EXPECT_EQ(on(), (List{{2, 12}, {4, 14}}));
    EXPECT_EQ(off(), (List{{3, 13}}));

    setFlag(c().seats.PendingFlag7, 2, true, true);
    setFlag(c().seats.PendingFlag7, 3, false, true);
    setFlag(c().seats.PendingFlag7, 4, true, false);
    BuildZylTuitionLists(c());
    // The ZYL tuition builder sends only changes, so seat 2, set both times, is left out. Values
    // are addresses, so seat 4 gives 0x04.
    EXPECT_EQ(on(), (List{{4, 0x04}}));
    EXPECT_EQ(off(), (List{{3, 0x03}}));
}

TEST_F(SwitchListTest, SourceListsReadTheExerciseColumnInGroupExercise)
{
    activate({5});
    setFlag(c().seats.PendingFlag11, 5, true, false);
    BuildSourceSwitchLists(c());
    // Outside group exercise the builder reads PendingTalk, which is empty here. With
    // CurrentFunction 3 it reads PendingFlag11 instead.
    EXPECT_TRUE(on().empty());
    c().core.CurrentFunction = 3;
    BuildSourceSwitchLists(c());
    EXPECT_EQ(on(), (List{{5, 15}}));
}

TEST_F(SwitchListTest, ExerciseTearDownPutsEverySetSeatOff)
{
    activate({1, 2, 3, 4});
    for (int seat : {1, 2, 4})
        setFlag(c().seats.PendingFlag11, seat, true, false);
    setFlag(c().seats.PendingFlag11, 3, false, true);
    // With the teardown flag, every seat set now or before goes to the off list, including seat 3,
    // which is already clear now.
    BuildExerciseSwitchLists(c(), true);
    EXPECT_TRUE(on().empty());
    EXPECT_EQ(off(), (List{{1, 11}, {2, 12}, {3, 13}, {4, 14}}));
}

TEST_F(SwitchListTest, TuitionListsAllOnAllOffAndChanged)
{
    activate({1, 2, 3});
    setFlag(c().seats.PendingSelect, 1, true, true);
    setFlag(c().seats.PendingSelect, 2, false, true);
    setFlag(c().seats.PendingSelect, 3, true, false);
    // The argument pair (true, true) lists every seat set now as on. (false, true) lists every
    // seat clear now as off. (false, false) sends only changes, which skips seat 1 because it was
    // set both times.
    BuildTuitionSwitchLists(c(), true, true);
    EXPECT_EQ(on(), (List{{1, 1}, {3, 3}}));
    EXPECT_TRUE(off().empty());
    BuildTuitionSwitchLists(c(), false, true);
    EXPECT_TRUE(on().empty());
    EXPECT_EQ(off(), (List{{2, 2}}));
    BuildTuitionSwitchLists(c(), false, false);
    EXPECT_EQ(on(), (List{{3, 3}}));
    EXPECT_EQ(off(), (List{{2, 2}}));
}

TEST_F(SwitchListTest, BroadcastGroupSourceChanges)
{
    activate({1, 2, 3});
    // Each cell holds the {now, before} channels. Seat 1 moves from 3 to 5 and goes on with 5, and
    // seat 2 drops to 0 and goes off with 0. Seat 3 is unchanged and left out.
    c().seats.SeatMusicChannel[1] = {5, 3};
    c().seats.SeatMusicChannel[2] = {0, 5};
    c().seats.SeatMusicChannel[3] = {4, 4};
    BuildBroadcastGroupLists(c());
    EXPECT_EQ(on(), (List{{1, 5}}));
    EXPECT_EQ(off(), (List{{2, 0}}));
}

TEST_F(SwitchListTest, StageSeatsComeOnTopOfTheEightyActiveSeats)
{
    c().options.OptPosMoveCcd = true;
    for (int seat = 1; seat <= 80; ++seat) {
        activate({seat});
        setFlag(c().seats.PendingTalk, seat, true, true);
        // seat % 2 + 1 puts even seats in area 1 and odd seats in area 2; area button index 1 is
        // the only one on.
        c().seatmap.SeatAreaTable[seat] = qint16(seat % 2 + 1);
        c().seatmap.SeatAreaLabel[seat] = QStringLiteral("7");
    }
    c().core.SeatCount = 80;
    c().mainwinState.AreaButtonOn = {false, true, false}; // stage area A is on
    BuildSourceSwitchLists(c());
    // All 80 seats come first, then 40 extra area entries. The first of these is {2, 7}: the
    // lowest even seat, with the area label 7 as its value.
    EXPECT_EQ(on().size(), 80u + 40u);
    EXPECT_EQ(off().size(), 40u);
    EXPECT_EQ(on()[80], (SwitchEntry{2, 7}));
}

TEST_F(SwitchListTest, ExerciseSourceCodesOnlyInExerciseAndPhone)
{
    activate({1, 2});
    c().seats.SeatInfo[1].TeamNo = 3;
    c().seats.SeatInfo[2].TeamNo = 4;
    c().seats.SeatInfo[2].GroupNo = 9;
    setFlag(c().seats.PendingFlag11, 1, true, false);
    setFlag(c().seats.PendingFlag11, 2, true, true);
    // Starting both at -1 shows whether each call writes both outputs.
    qint16 now = -1, before = -1;
    c().core.CurrentFunction = 5;
    // Function 5 yields 0 for both codes.
    GetExerciseSourceCodes(c(), now, before);
    EXPECT_EQ(now, 0);
    EXPECT_EQ(before, 0);
    c().core.CurrentFunction = 3;
    GetExerciseSourceCodes(c(), now, before);
    // Function 3 reads TeamNo, and both codes come out as seat 2's 4, not seat 1's 3.
    EXPECT_EQ(now, 4);
    EXPECT_EQ(before, 4);
    c().core.CurrentFunction = 8;
    GetExerciseSourceCodes(c(), now, before);
    // Function 8 reads GroupNo instead, giving seat 2's 9.
    EXPECT_EQ(now, 9);
}

TEST_F(SwitchListTest, ZylAddressFitsOneByteOrIsRefused)
{
    c().seats.BoxCodes[1].Zyl1 = QStringLiteral("3");
    c().seats.BoxCodes[1].Zyl2 = QStringLiteral("12");
    // Zyl1 is the high nibble and Zyl2 the low one: 3 and 12 give 3 × 16 + 12 = 60 = 0x3C.
    EXPECT_EQ(SeatZylAddress(c(), 1), 0x3C);
    c().seats.BoxCodes[1].Zyl2 = QStringLiteral("16");
    // 16 does not fit in four bits, so the seat is refused with -1.
    EXPECT_EQ(SeatZylAddress(c(), 1), -1);
    c().seats.BoxCodes[1].Zyl1.clear();
    c().seats.BoxCodes[1].Zyl2.clear();
    // Empty codes read as 0, which gives address 0x00.
    EXPECT_EQ(SeatZylAddress(c(), 1), 0);
}
