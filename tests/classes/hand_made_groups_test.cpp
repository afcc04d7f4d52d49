// Groups and teams made by hand: the assignment at Enter, the top-up of
// short groups, the completion along the desk rows and the block plan kept
// at the end of a block-team setup.
#include "grouping_fixture.h"

#include "classes/class_state.h"
#include "classes/hand_made_groups.h"
#include "core/color_scheme.h"
#include "core/core_state.h"
#include "core/settings_tables.h"
#include "modes/modes_state.h"
#include "panel/panel_state.h"
#include "settings/fixture_lines.h"
#include "texts/text_sets.h"

#include <gtest/gtest.h>

#include <QFile>

#include <map>
#include <set>

namespace {

// Short aliases for the two kinds. Each kind has its own number and colour cells per seat, reached
// through grouping::numberCell and grouping::colourCell, so a seat can hold a team and a group at
// once.
constexpr GroupKind Teams = GroupKind::ExerciseTeams;
constexpr GroupKind Groups = GroupKind::BroadcastGroups;
// P(row) is palette row times 0x010101, so P(3) is 0x030303. An expected colour therefore names
// the palette row it must have come from.
constexpr qint32 P(int row) { return Room::paletteColour(row); }

// A seat the teacher marked and picked for the number being assigned.
void pick(Room &room, int seat, bool chosen = true)
{
    // Marking is shown on the seat's back shape: the select colour plus a "*" tag. The assignment
    // tests check that both are reset afterwards, for picked and unpicked seats alike.
    SeatControl &shape = room->seats.controls.edit(SeatElement::BackColorShap, seat);
    shape.BackColor = room->colors.SelectColor;
    shape.Tag = QStringLiteral("*");
    // New = 1 picks the seat for the number being assigned and 0 leaves it only marked. place
    // below uses 2, the value a picked seat holds once assigned.
    room->seats.GroupState[seat].New = chosen ? 1 : 0;
}

// A seat placed by hand earlier.
void place(Room &room, GroupKind kind, int seat, int number)
{
    // Writes the number and its colour P(number) straight into the cells, without the assignment
    // routines, so the seat looks already assigned by hand.
    grouping::numberCell(room.console(), kind, seat) = qint16(number);
    grouping::colourCell(room.console(), kind, seat) = P(number);
    room->seats.GroupState[seat].New = 2;
}

const SeatControl &shape(Room &room, int seat)
{
    return room->seats.controls.at(SeatElement::BackColorShap, seat);
}

} // namespace

TEST(AssignByHand, ANewNumberTakesTheNextColourAnExistingOneItsRecordedColour)
{
    Room room;
    room.desksByGrid();
    room->core.CurrentFunction = 3;
    // With the last palette row at 2, the first new number must take row 3: team 1 gets P(3) and
    // GroupColors[1] records it.
    room->classes.LastPaletteIndex = 2;
    pick(room, 57);
    pick(room, 58);
    pick(room, 59, false);
    // The pair is the number and whether it is new. A new number draws the next palette colour,
    // while an existing one reuses the colour recorded for it.
    room->classes.EtAssignChoice = {1, true};
    AssignExerciseTeam(room.console());
    for (int seat : {57, 58}) {
        EXPECT_EQ(room.team(seat), 1);
        EXPECT_EQ(room.teamColour(seat), P(3));
        EXPECT_EQ(room->seats.GroupState[seat].New, 2);
        EXPECT_EQ(shape(room, seat).BackColor, P(3));
        EXPECT_TRUE(shape(room, seat).Tag.isEmpty());
    }
    EXPECT_EQ(room->classes.GroupColors[1], P(3));
    // Marked but not picked: only the mark goes.
    EXPECT_EQ(room.team(59), 0);
    EXPECT_EQ(shape(room, 59).BackColor, Room::Normal);
    EXPECT_TRUE(shape(room, 59).Tag.isEmpty());

    pick(room, 60);
    // Number 1 again, not new: seat 60 reuses GroupColors[1], P(3). LastPaletteIndex stays at 3,
    // where the first assignment left it.
    room->classes.EtAssignChoice = {1, false};
    AssignExerciseTeamB(room.console());
    EXPECT_EQ(room.teamColour(60), P(3));
    EXPECT_EQ(room->classes.LastPaletteIndex, 3);
    pick(room, 61);
    // A new number 2 advances the palette from row 3 to row 4.
    room->classes.EtAssignChoice = {2, true};
    AssignExerciseTeam(room.console());
    EXPECT_EQ(room.teamColour(61), P(4));

    // Groups go to the broadcast cells.
    pick(room, 1);
    // The palette run is shared with the teams: after row 4, the new group 5 gets P(5). It lands
    // in the broadcast cells only, so seat 1's team stays 0.
    room->classes.BgAssignChoice = {5, true};
    AssignBroadcastGroup(room.console());
    EXPECT_EQ(room.group(1), 5);
    EXPECT_EQ(room.groupColour(1), P(5));
    EXPECT_EQ(room.team(1), 0);
    EXPECT_EQ(room->classes.GroupColors[5], P(5));
}

TEST(AssignByHand, NumbersBeyondFortyKeepTheirColours)
{
    Room room;
    room.desksByGrid();
    // From palette row 0, the new group 45 takes P(1). Reusing 45 must then return that recorded
    // P(1) even though the number is above 40.
    room->classes.LastPaletteIndex = 0;
    pick(room, 57);
    room->classes.BgAssignChoice = {45, true};
    AssignBroadcastGroup(room.console());
    pick(room, 58);
    room->classes.BgAssignChoice = {45, false};
    AssignBroadcastGroup(room.console());
    EXPECT_EQ(room.groupColour(58), P(1));
}

TEST(ShortGroups, GrowFirstUpThenDownBeforeTheNextMember)
{
    Room room;
    room.desksByGrid();
    place(room, Teams, 28, 1);
    place(room, Teams, 29, 1);
    // Seats 28 and 29 sit in grid row 4 of the 8-column room. To reach size 4 the team first takes
    // 20 (28 − 8, above), then 36 (28 + 8, below).
    FillShortGroups(room.console(), Teams, 4);
    EXPECT_EQ(room.members(Teams, 1), (std::vector<int>{20, 28, 29, 36}));
    EXPECT_EQ(room.teamColour(20), P(1));
    EXPECT_EQ(room->seats.GroupState[36].New, 2);
}

TEST(ShortGroups, ABoxedInGroupTakesTheLowestFreeSeatsAnywhere)
{
    Room room;
    room.desksByGrid();
    place(room, Groups, 1, 1);
    for (int seat : {2, 9, 10})
        place(room, Groups, seat, 2);
    // Seat 1 is a top corner with its right (2) and lower (9) neighbours in group 2. Group 1
    // cannot grow beside itself and takes the lowest free seats, 3 and 4. Group 2 already has
    // three seats and is left alone.
    FillShortGroups(room.console(), Groups, 3);
    EXPECT_EQ(room.members(Groups, 1), (std::vector<int>{1, 3, 4}));
    EXPECT_EQ(room.members(Groups, 2), (std::vector<int>{2, 9, 10}));

    // Size 0 leaves the groups as they are.
    Room same;
    same.desksByGrid();
    place(same, Groups, 1, 1);
    FillShortGroups(same.console(), Groups, 0);
    EXPECT_EQ(same.members(Groups, 1), std::vector<int>{1});
}

TEST(ShortGroups, MoreThanFortyHandMadeGroupsAreAllToppedUp)
{
    Room room;
    room.desksByGrid();
    // Groups 1 to 48, one seat each, on the six back rows.
    for (int seat = 1; seat <= 48; ++seat)
        place(room, Groups, seat, seat);
    FillShortGroups(room.console(), Groups, 2);
    // Groups 41 to 48 grow into the row in front of them; the free seats
    // of the front row then go to groups 1 to 8.
    EXPECT_EQ(room.members(Groups, 41), (std::vector<int>{41, 49}));
    EXPECT_EQ(room.members(Groups, 48), (std::vector<int>{48, 56}));
    EXPECT_EQ(room.members(Groups, 1), (std::vector<int>{1, 57}));
    EXPECT_EQ(room.members(Groups, 8), (std::vector<int>{8, 64}));
    EXPECT_EQ(room.members(Groups, 9), std::vector<int>{9});
    // A seat added by the top-up takes its group's recorded colour, P(41), not the next palette
    // row.
    EXPECT_EQ(room.groupColour(49), P(41));
}

TEST(ShortGroups, GrowingStepsOverTheGroupAndNeverReachesColumnNine)
{
    Room room(80);
    room.desksByGrid();
    HandMadeGroup corner{1, P(1), {}};
    place(room, Teams, 8, 1);
    corner.members = {8};
    // Seat 8 is column 8 of ten in the top row. Growing right returns false and leaves seat 9
    // without a team, and growing up has no row to go to.
    EXPECT_FALSE(GrowGroup(room.console(), Teams, GrowDirection::Right, corner, 8));
    EXPECT_FALSE(GrowGroup(room.console(), Teams, GrowDirection::Up, corner, 8));
    EXPECT_EQ(room.team(9), 0);

    HandMadeGroup right{2, P(2), {10}};
    place(room, Teams, 10, 2);
    // Growing left from seat 10 takes seat 9 and appends it after the existing member.
    EXPECT_TRUE(GrowGroup(room.console(), Teams, GrowDirection::Left, right, 10));
    EXPECT_EQ(room.team(9), 2);
    EXPECT_EQ(right.members, (std::vector<int>{10, 9}));
    // The next step left passes 9 and meets team 1.
    EXPECT_FALSE(GrowGroup(room.console(), Teams, GrowDirection::Left, right, 10));

    HandMadeGroup row{3, P(3), {71, 72}};
    place(room, Teams, 71, 3);
    place(room, Teams, 72, 3);
    // From the bottom-row pair 71 and 72, growing right takes 73, the next seat after the last
    // member.
    EXPECT_TRUE(GrowGroup(room.console(), Teams, GrowDirection::Right, row, 71));
    EXPECT_EQ(room.team(73), 3);
    // An absent seat after a roll call stops the growth.
    room->classes.RollCallTaken = true;
    // Seat 61 is directly above 71 (71 − 10). Once a roll call was taken, its state 3 makes the
    // upward step fail.
    for (int seat = 1; seat <= 80; ++seat)
        room->classes.Presence[seat].State = seat == 61 ? 3 : 1;
    EXPECT_FALSE(GrowGroup(room.console(), Teams, GrowDirection::Up, row, 71));
}

TEST(CompletingByHand, TheRestGoesAlongTheDeskRowsInASerpentine)
{
    Room room;
    for (int i = 0; i < 4; ++i)
        room.desk(57 + i, 1, 1 + i);
    for (int i = 0; i < 3; ++i)
        room.desk(49 + i, 2, 1 + i);
    room->modes.BroadcastGroupSize = 3;
    // Along the serpentine, desk row 1 runs left to right (57, 58, 59 form group 1, then 60). Row
    // 2 comes back right to left (51, 50), so group 2 is {50, 51, 60} and 49 alone opens group 3.
    GroupBroadcastCustom(room.console());
    EXPECT_EQ(room.members(Groups, 1), (std::vector<int>{57, 58, 59}));
    EXPECT_EQ(room.members(Groups, 2), (std::vector<int>{50, 51, 60}));
    EXPECT_EQ(room.members(Groups, 3), (std::vector<int>{49}));
    EXPECT_EQ(room->classes.BroadcastGroupsMade, 3);
    // The one-seat remainder, group 3, is folded into group 1 and takes its colour, and the count
    // of groups drops to 2.
    NormalizeGroups(room.console());
    EXPECT_EQ(room.group(49), 1);
    EXPECT_EQ(room.groupColour(49), P(1));
    EXPECT_EQ(room->classes.BroadcastGroupsMade, 2);
}

TEST(CompletingByHand, AnAbsentSeatStaysOutInTheNormalColour)
{
    Room room;
    for (int i = 0; i < 4; ++i)
        room.desk(57 + i, 1, 1 + i);
    room->classes.RollCallTaken = true;
    for (int seat : {57, 59, 60})
        room->classes.Presence[seat].State = 1;
    room->classes.Presence[58].State = 3;
    room->modes.BroadcastGroupSize = 3;
    // Seat 58, state 3 after the roll call, is skipped. Group 1 therefore takes 57, 59 and 60, and
    // 58 keeps the normal seat colour.
    GroupBroadcastCustom(room.console());
    EXPECT_EQ(room.members(Groups, 1), (std::vector<int>{57, 59, 60}));
    EXPECT_EQ(room.groupColour(58), Room::Normal);
    EXPECT_EQ(room->classes.BroadcastGroupsMade, 2) << "group 2 opened after the exact fill";
    // Normalizing gives the skipped seat no group and leaves the count as it was.
    NormalizeGroups(room.console());
    EXPECT_EQ(room.group(58), 0);
    EXPECT_EQ(room->classes.BroadcastGroupsMade, 2);
}

TEST(CompletingByHand, TheTopUpTakesASeatNotTakingPartTheCompletionDoesNot)
{
    Room room;
    for (int i = 0; i < 4; ++i)
        room.desk(57 + i, 1, 1 + i);
    place(room, Teams, 57, 1);
    room->classes.ExerciseTeamsMade = 1;
    // Seats 58 and 59 are set not to take part. Topping team 1 up to size 2 still takes 58, beside
    // 57, while the completion passes over 59 and starts team 2 at 60.
    room->seats.PendingSelect[58].New = false;
    room->seats.PendingSelect[59].New = false;
    room->modes.ExerciseTeamSize = 2;
    GroupTeamsCustom(room.console());
    EXPECT_EQ(room.members(Teams, 1), (std::vector<int>{57, 58}));
    EXPECT_EQ(room.team(59), 0);
    EXPECT_EQ(room->seats.GroupState[59].New, 0);
    EXPECT_EQ(room.team(60), 2);
    EXPECT_EQ(room.teamColour(60), P(1)) << "the completion takes its colours from the palette run";
}

namespace {

// SelfDefBlockTeam.Par as it is stored: per plan 1 to 20 its flag, then
// per seat the team and its colour.
QByteArray blockPlanFile(int seats, const std::map<int, std::vector<std::pair<int, qint32>>> &plans,
                         const std::set<int> &used)
{
    FixtureLines f;
    // For each of the plans 1 to 20: the used flag, then one team number and colour per seat. A
    // plan not in the map is stored as 0 and −1 for every seat.
    for (int plan = 1; plan <= 20; ++plan) {
        f.flag(used.count(plan) != 0);
        const auto stored = plans.find(plan);
        for (int seat = 1; seat <= seats; ++seat) {
            if (stored != plans.end()) {
                // The vector is indexed from seat 1, so seat s reads entry s − 1.
                f.num(stored->second[std::size_t(seat - 1)].first).num(stored->second[std::size_t(seat - 1)].second);
            } else {
                f.num(0).num(-1);
            }
        }
    }
    return f.bytes();
}

} // namespace

TEST(BlockTeamSetup, WithEverySeatInATeamThePlanIsKept)
{
    Room room;
    room.desksByGrid();
    // The team size selects the plan slot: size 4 is stored as plan 4, and the file holds only
    // that plan as used.
    room->modes.ExerciseTeamSize = 4;
    std::vector<std::pair<int, qint32>> seats;
    for (int seat = 1; seat <= 64; ++seat) {
        // (seat − 1) / 4 + 1 puts four consecutive seats in each team, so seat 64 is in team 16,
        // the value checked in BlockTeamLayout[4][64].
        place(room, Teams, seat, (seat - 1) / 4 + 1);
        seats.emplace_back((seat - 1) / 4 + 1, P((seat - 1) / 4 + 1));
    }
    EXPECT_TRUE(FillTeamList(room.console()));
    EXPECT_TRUE(room->settings.BlockTeamUsed[4]);
    EXPECT_EQ(room->settings.BlockTeamLayout[4][64].TeamNo.toNumber(), 16);
    EXPECT_EQ(room.t.readFile(QStringLiteral("ParFile/SelfDefBlockTeam.Par")),
              blockPlanFile(64, {{4, seats}}, {4}));
    EXPECT_TRUE(room.messages.isEmpty());
}

TEST(BlockTeamSetup, SeatsLeftOverAskWhetherToGiveUp)
{
    Room room;
    // Loads message text set 2, whose wording the message check below expects.
    ApplyMessageTexts(room.console(), 2);
    room.desksByGrid();
    room->modes.ExerciseTeamSize = 6;
    // Teams of six cover seats 1 to 61 of 64, leaving 62, 63 and 64 without a team: the 3 in the
    // message.
    for (int seat = 1; seat <= 61; ++seat)
        place(room, Teams, seat, (seat - 1) / 6 + 1);
    // Answering Cancel keeps the setup going. FillTeamList returns false, the item stays lit and
    // no plan is stored.
    room.answer = MsgCancel;
    EXPECT_FALSE(FillTeamList(room.console()));
    EXPECT_EQ(room.messages, QStringList{" 3 peoples seat not team up, give up or not?"});
    EXPECT_TRUE(room->panel.ItemButtonOn[3][1]) << "the setup goes on with its item lit";
    EXPECT_FALSE(room->settings.BlockTeamUsed[6]);

    // Answering Ok gives up. FillTeamList returns true and the item goes dark, but with seats left
    // over the plan is neither marked used nor written to the file.
    room.answer = MsgOk;
    EXPECT_TRUE(FillTeamList(room.console()));
    EXPECT_FALSE(room->panel.ItemButtonOn[3][1]);
    EXPECT_FALSE(room->settings.BlockTeamUsed[6]);
    EXPECT_FALSE(QFile::exists(room.t.folder() + QStringLiteral("/ParFile/SelfDefBlockTeam.Par")));
}
