// The exercise-team patterns, the single-member rule and the choice of the
// seats that take part (plan 0).
#include "grouping_fixture.h"

#include "classes/class_state.h"
#include "classes/team_patterns.h"
#include "core/advance_options.h"
#include "core/color_scheme.h"
#include "core/core_state.h"
#include "core/main_windows_state.h"
#include "core/settings_tables.h"
#include "modes/modes_state.h"
#include "seatmap/help_queue.h"

#include <gtest/gtest.h>

#include <deque>

namespace {

// Shorthand for the group kind that `picture` and `members` read in the tests below.
constexpr GroupKind Teams = GroupKind::ExerciseTeams;
// Shorthand for the palette colour of a given row, so expected team colours can be written as
// P(1), P(16) and so on.
constexpr qint32 P(int row) { return Room::paletteColour(row); }

// What the team plan does before a pattern runs.
void startPlan(Room &room, int size)
{
    ResetSeatTeams(room.console());
    room->modes.ExerciseTeamSize = size;
    // Zeroing the team count and the palette index makes each pattern number its teams from 1 and
    // take colours from the start of the palette. Tests that run two patterns on one room depend
    // on this reset.
    room->classes.ExerciseTeamsMade = 0;
    room->classes.LastPaletteIndex = 0;
}

} // namespace

TEST(TeamFilling, TeamsOfTheSizeAndOneLeftOverJoinsTeamOne)
{
    // Each case holds the candidate count, the team size, the teams expected right after filling
    // with the count they leave, then the teams and count expected after NormalizeTeams.
    struct Case {
        int candidates, size;
        std::vector<int> teams; // of seats 57.. in desk order, before normalising
        int made;
        std::vector<int> normalised;
        int madeAfter;
    };
    // For 7 of size 3, the seventh seat opens team 3 and the count reads 3. Normalising moves that
    // lone seat into team 1 and the count drops to 2. With 6 of size 3, team 3 is opened but stays
    // empty, and the count stays at 3. A size of 0 or -1 is never reached, so every seat stays in
    // team 1.
    const Case cases[] = {
        {7, 3, {1, 1, 1, 2, 2, 2, 3}, 3, {1, 1, 1, 2, 2, 2, 1}, 2},
        {6, 3, {1, 1, 1, 2, 2, 2}, 3, {1, 1, 1, 2, 2, 2}, 3}, // team 3 opened and empty
        {1, 3, {1}, 1, {1}, 0},
        {3, 0, {1, 1, 1}, 1, {1, 1, 1}, 1},  // no count reaches 0
        {3, -1, {1, 1, 1}, 1, {1, 1, 1}, 1},
    };
    // Each case gets a fresh room with one desk row of seats 57 onward in columns 1 onward. Desk
    // order therefore matches seat order.
    for (const Case &c : cases) {
        Room room;
        for (int i = 0; i < c.candidates; ++i)
            room.desk(57 + i, 1, 1 + i);
        startPlan(room, c.size);
        GroupTeamsVertical(room.console());
        std::vector<int> teams;
        for (int i = 0; i < c.candidates; ++i)
            teams.push_back(room.team(57 + i));
        EXPECT_EQ(teams, c.teams) << c.candidates << " of " << c.size;
        EXPECT_EQ(room->classes.ExerciseTeamsMade, c.made) << c.candidates << " of " << c.size;
        NormalizeTeams(room.console());
        teams.clear();
        for (int i = 0; i < c.candidates; ++i)
            teams.push_back(room.team(57 + i));
        EXPECT_EQ(teams, c.normalised) << c.candidates << " of " << c.size;
        EXPECT_EQ(room->classes.ExerciseTeamsMade, c.madeAfter) << c.candidates << " of " << c.size;
        // A moved seat takes team 1's colour, and the pending state marks
        // every member placed.
        if (c.normalised.back() == 1) {
            EXPECT_EQ(room.teamColour(57 + c.candidates - 1), room.teamColour(57));
        }
        EXPECT_EQ(room->seats.GroupState[57].New, 2);
    }
}

TEST(TeamFilling, NumberOneWithoutActiveMemberLendsItsRecordedColour)
{
    Room room;
    room.desk(57, 1, 1);
    room->seats.SeatInfo[57].TeamNo = 2;
    room->seats.SeatInfo[57].TeamColor = P(2);
    // Seat 57 is recorded in team 2, and no active seat is in team 1. NormalizeTeams renumbers it
    // to 1 and takes the colour stored for team 1 rather than its own palette colour.
    room->classes.GroupColors[1] = 0x123456;
    room->classes.ExerciseTeamsMade = 2;
    NormalizeTeams(room.console());
    EXPECT_EQ(room.team(57), 1);
    EXPECT_EQ(room.teamColour(57), 0x123456);
    EXPECT_EQ(room->classes.ExerciseTeamsMade, 1);
}

TEST(TeamPatterns, VerticalRunsAlongTheDeskRowsHorizontalAcrossThem)
{
    Room room;
    room.desksByGrid();
    startPlan(room, 4);
    GroupTeamsVertical(room.console());
    // In the 8 by 8 grid, the picture lists desk rows from top to bottom. Each run of four fills
    // one half of a desk row, and the team numbers climb from the bottom row upward.
    EXPECT_EQ(room.picture(Teams), (QStringList{
                                       "16 16 16 16 15 15 15 15",
                                       "13 13 13 13 14 14 14 14",
                                       "12 12 12 12 11 11 11 11",
                                       "9 9 9 9 10 10 10 10",
                                       "8 8 8 8 7 7 7 7",
                                       "5 5 5 5 6 6 6 6",
                                       "4 4 4 4 3 3 3 3",
                                       "1 1 1 1 2 2 2 2",
                                   }));
    // Sixteen teams of four fill the 64 seats. The count reads 17 because, as in the 6 of 3 case,
    // a further team is opened after the last one fills.
    EXPECT_EQ(room->classes.ExerciseTeamsMade, 17);
    // Seat 57 sits bottom-left in team 1 and seat 1 sits top-left in team 16. Each team's palette
    // colour is also kept in GroupColors under its number.
    EXPECT_EQ(room.teamColour(57), P(1));
    EXPECT_EQ(room.teamColour(1), P(16));
    EXPECT_EQ(room->classes.GroupColors[16], P(16));

    startPlan(room, 4);
    // Clears the pick state the vertical pattern left, so the horizontal pattern can place the
    // same seats again.
    ClearGroupPickState(room.console());
    GroupTeamsHorizontal(room.console());
    // Across the rows, the top and bottom desk rows each hold eight different teams.
    EXPECT_EQ(room.picture(Teams).first(), "2 3 6 7 10 11 14 15");
    EXPECT_EQ(room.picture(Teams).last(), "1 4 5 8 9 12 13 16");
}

TEST(TeamPatterns, WhoIsTurnedAwayAndWhoIsLeftAlone)
{
    Room room;
    for (int i = 0; i < 6; ++i)
        room.desk(57 + i, 1, 1 + i);
    room->classes.Presence[58].State = 3;       // absent, no roll call taken
    room->classes.Presence[59].State = 4;       // left early
    room->seats.PendingSelect[60].New = false; // not taking part
    room->options.OptExcludeTranSite = true;
    room->settings.SeatBoothTable[61] = 1;
    startPlan(room, 2);
    GroupTeamsVertical(room.console());
    // Absent seats and seats that left early are reset: no team, the normal colour and a cleared
    // group state.
    for (int seat : {58, 59}) {
        EXPECT_EQ(room.team(seat), 0);
        EXPECT_EQ(room.teamColour(seat), Room::Normal);
        EXPECT_EQ(room->seats.GroupState[seat].New, 0);
    }
    // Seats not taking part, and the booth excluded by the option, keep no team and colour -1
    // rather than being painted normal.
    for (int seat : {60, 61}) {
        EXPECT_EQ(room.team(seat), 0);
        EXPECT_EQ(room.teamColour(seat), -1);
    }
    // Only seats 57 and 62 remain, and with a team size of 2 they fill team 1 together.
    EXPECT_EQ(room.team(57), 1);
    EXPECT_EQ(room.team(62), 1);

    // With a class loaded a seat without a student's name is turned away;
    // without one every candidate takes part.
    Room named;
    for (int i = 0; i < 3; ++i)
        named.desk(57 + i, 1, 1 + i);
    named->core.CurrentClass = QStringLiteral("1A");
    named->classes.Students[57].Name = QStringLiteral("Ann");
    named->classes.Students[59].Name = QStringLiteral("Ben");
    startPlan(named, 2);
    GroupTeamsHorizontal(named.console());
    // Seat 58 has no name, so it is turned away and painted normal.
    EXPECT_EQ(named.members(Teams, 1), (std::vector<int>{57, 59}));
    EXPECT_EQ(named.teamColour(58), Room::Normal);
    named->core.CurrentClass.clear();
    // With no class loaded and a size of 3, all three seats fit one team.
    startPlan(named, 3);
    ClearGroupPickState(named.console());
    GroupTeamsHorizontal(named.console());
    EXPECT_EQ(named.members(Teams, 1), (std::vector<int>{57, 58, 59}));
}

TEST(TeamPatterns, BlockCopiesTheStoredPlanForThoseWhoCountAsPresent)
{
    Room room;
    room.desksByGrid();
    // Stores plan 4 with four consecutive seats per team and a distinct colour for each seat.
    // GroupTeamsBlock reads the plan whose index is the current team size.
    for (int seat = 1; seat <= 64; ++seat)
        room->settings.BlockTeamLayout[4][seat] = {SettingsCell::number((seat - 1) / 4 + 1),
                                                   SettingsCell::number(0x0A0000 + seat)};
    room->settings.BlockTeamUsed[4] = true;
    room->classes.Presence[5].State = 3;
    startPlan(room, 4);
    // The count is set to 7 to show that copying the stored plan leaves it unchanged and marks no
    // seat in the pending state.
    room->classes.ExerciseTeamsMade = 7;
    GroupTeamsBlock(room.console());
    EXPECT_EQ(room.team(5), 2) << "absent, but no roll call was taken";
    EXPECT_EQ(room.team(64), 16);
    EXPECT_EQ(room.teamColour(64), 0x0A0000 + 64);
    EXPECT_EQ(room->classes.ExerciseTeamsMade, 7);
    EXPECT_EQ(room->seats.GroupState[64].New, 0);

    // Once a roll call is taken, seat 5's absent state turns it away from the stored plan.
    room->classes.RollCallTaken = true;
    for (int seat = 1; seat <= 64; ++seat)
        room->classes.Presence[seat].State = seat == 5 ? 3 : 1;
    startPlan(room, 4);
    GroupTeamsBlock(room.console());
    EXPECT_EQ(room.team(5), 0);
    EXPECT_EQ(room.teamColour(5), Room::Normal);

    // A plan never stored holds no team.
    startPlan(room, 6);
    // Plan 6 was never stored, so seats get no team. Seat 5 keeps the normal colour painted in the
    // previous pass.
    GroupTeamsBlock(room.console());
    EXPECT_EQ(room.team(1), 0);
    EXPECT_EQ(room.teamColour(1), -1);
    EXPECT_EQ(room.teamColour(5), Room::Normal);
}

TEST(TeamPatterns, RandomTakesTheDrawnSeatOrTheNextFreeOne)
{
    Room room;
    for (int i = 0; i < 6; ++i)
        room.desk(57 + i, 1, 1 + i);
    startPlan(room, 3);
    // Six seats need six draws, traced in order. The first 60 is placed. The second 60 moves on to
    // 61, and 1 lands on the first free seat, 57, completing team 1. Then 58 is taken as drawn, 65
    // lands on 59 and 62 is taken as drawn, completing team 2.
    std::deque<int> draws{60, 60, 1, 58, 65, 62};
    int drawn = 0;
    GroupTeamsRandom(room.console(), [&] {
        ++drawn;
        const int seat = draws.front();
        draws.pop_front();
        return seat;
    });
    EXPECT_EQ(drawn, 6);
    EXPECT_EQ(room.members(Teams, 1), (std::vector<int>{57, 60, 61}));
    EXPECT_EQ(room.members(Teams, 2), (std::vector<int>{58, 59, 62}));
    EXPECT_EQ(room->classes.ExerciseTeamsMade, 3);
}

TEST(TeamPatterns, RandomStopsRedrawingATurnedAwaySeat)
{
    Room room;
    for (int i = 0; i < 3; ++i)
        room.desk(57 + i, 1, 1 + i);
    room->seats.PendingSelect[58].New = false;
    startPlan(room, 2);
    int drawn = 0;
    // Every draw lands on the seat that does not take part.
    GroupTeamsRandom(room.console(), [&] {
        ++drawn;
        return 58;
    });
    EXPECT_EQ(room.members(Teams, 1), (std::vector<int>{57, 59}));
    EXPECT_EQ(room.team(58), 0);
    EXPECT_EQ(drawn, 2 * 64);
}

TEST(TeamPatterns, RandomOverAFullRoomPlacesEverySeat)
{
    Room room;
    room.desksByGrid();
    startPlan(room, 4);
    // Without a draw function the pattern draws on its own, yet every one of the 16 teams ends
    // with four seats.
    GroupTeamsRandom(room.console());
    EXPECT_EQ(room->classes.ExerciseTeamsMade, 17);
    for (int team = 1; team <= 16; ++team)
        EXPECT_EQ(room.members(Teams, team).size(), 4u) << team;
}

namespace {

class ChoosingSeats : public ::testing::Test {
protected:
    ChoosingSeats()
    {
        room.desksByGrid();
        // The seat choice is tested with function 3 and exercise plan 0 set on the full 8 by 8
        // grid.
        room->core.CurrentFunction = 3;
        room->modes.ExercisePlan = 0;
    }
    // Lists the seats whose taking-part flag is off, in seat order.
    std::vector<int> leaving()
    {
        std::vector<int> seats;
        for (int seat = 1; seat <= 64; ++seat) {
            if (!room->seats.PendingSelect[seat].New)
                seats.push_back(seat);
        }
        return seats;
    }
    // The back colour of a seat's shape, used to tell whether it shows the selection colour.
    qint32 fill(int seat) { return room->seats.controls.at(SeatElement::BackColorShap, seat).BackColor; }

    Room room;
};

} // namespace

TEST_F(ChoosingSeats, ARectangleTogglesTakingPartAndConfirmsAtOnce)
{
    room->classes.RollCallTaken = true;
    for (int seat = 1; seat <= 64; ++seat)
        room->classes.Presence[seat].State = seat == 10 ? 3 : 1;
    room->options.OptExcludeTranSite = true;
    room->settings.SeatBoothTable[11] = 1;
    // Seat 3 already shows the selection colour: its flag is not turned
    // a second time.
    room->seats.controls.edit(SeatElement::BackColorShap, 3).BackColor = room->colors.SelectColor;
    room->seats.SeatInfo[2].HelpRequested = true;
    QueueHelpRequest(room.console(), 2);
    // The rectangle covers seats 1 to 3 and 9 to 11. Seat 3 already shows the selection colour,
    // seat 10 is absent after the roll call and booth 11 is excluded, so only 1, 2 and 9 stop
    // taking part.
    SelectRectTeams(room.console(), 1, 1, 3, 2, 3, 2);
    EXPECT_EQ(leaving(), (std::vector<int>{1, 2, 9}));
    // Seat 2 leaves, so its help request is dropped and the help queue empties.
    EXPECT_FALSE(room->seats.SeatInfo[2].HelpRequested);
    EXPECT_EQ(room->seats.HelpQueueCount, 0);
    // Confirmed at once: committed, Enter and Undo off again.
    EXPECT_FALSE(room->seats.SeatInfo[9].Selected);
    EXPECT_FALSE(room->mainwin.UndoButtonEnabled);

    // Again over the same seats: they take part once more.
    SelectRectTeams(room.console(), 1, 1, 2, 2, 2, 2);
    EXPECT_EQ(leaving(), std::vector<int>{});
}

TEST_F(ChoosingSeats, AnEmptyPlaceOrAnExcludedBoothAtTheFirstCornerDoesNothing)
{
    room->seats.SeatInfo[1].Active = false;
    room->options.OptExcludeTranSite = true;
    room->settings.SeatBoothTable[20] = 2;
    // The first corner is either seat 1, which has no active desk, or seat 20, which is excluded
    // booth 2. The rectangle to the far corner covers seat 30, yet nothing is toggled, painted or
    // enabled.
    for (const auto &[x, y] : {std::pair{1, 1}, std::pair{4, 3}}) {
        SelectRectTeams(room.console(), x, y, 8, 8, 9 - x, 9 - y);
        EXPECT_EQ(leaving(), std::vector<int>{});
        EXPECT_NE(fill(30), room->colors.SelectColor);
        EXPECT_FALSE(room->mainwin.UndoButtonEnabled);
        EXPECT_FALSE(room->mainwin.EnterButtonEnabled);
    }
}
