// The exercise seat dialog's rules: what it opens with, the traces of OK,
// the seat's team and colour, and when the boxes are routed.
#include "grouping_fixture.h"

#include "classes/class_state.h"
#include "classes/exercise_seat_change.h"
#include "classes/roll_call.h"
#include "core/seat_tables_state.h"

#include <gtest/gtest.h>

namespace {

constexpr qint32 Team3Colour = 0x303030;

class ExerciseSeatChangeTest : public ::testing::Test {
protected:
    ExerciseSeatChangeTest()
    {
        room.desksByGrid();
        Console &c = room.console();
        c.classes.ExerciseTeamsMade = 3;
        c.classes.GroupColors[3] = Team3Colour;
        for (int seat = 1; seat <= 64; ++seat)
            c.classes.Presence[seat].State = Present;
    }
    Console &c() { return room.console(); }
    void team(int seat, int number, qint32 colour)
    {
        c().seats.SeatInfo[seat].TeamNo = qint16(number);
        c().seats.SeatInfo[seat].TeamColor = colour;
    }
    // OK after picking an attendance and a team entry (-1 keeps the list).
    std::optional<ExerciseSeatChange> ok(int seat, int option, int teamIndex = -1)
    {
        std::optional<GroupModifyDialog> d = LoadGroupModifyDialog(c(), seat);
        if (!d)
            return std::nullopt;
        if (option)
            ClickGroupModifyOption(*d, option);
        if (teamIndex >= 0)
            d->teamIndex = teamIndex;
        return ChangeExerciseSeat(c(), *d);
    }
    Room room;
};

} // namespace

TEST_F(ExerciseSeatChangeTest, TheDialogOpensWithTheSeatsAttendanceAndTeam)
{
    c().classes.Students[12].Name = QStringLiteral(" Ann ");
    team(12, 2, 0x20);
    std::optional<GroupModifyDialog> d = LoadGroupModifyDialog(c(), 12);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->nameLabel, QStringLiteral("12.  Ann"));
    EXPECT_EQ(d->teams, QStringList({"  1", "  2", "  3"}));
    EXPECT_EQ(d->option, Present);
    EXPECT_EQ(d->teamIndex, 1);
    EXPECT_EQ(d->oldTeam, 2);

    // Absent: the list disabled with nothing chosen; present again picks
    // the first entry for a seat that had no team.
    c().classes.Presence[12].State = Absent;
    d = LoadGroupModifyDialog(c(), 12);
    EXPECT_EQ(d->option, Absent);
    EXPECT_FALSE(d->teamsEnabled);
    EXPECT_EQ(d->teamIndex, -1);
    EXPECT_EQ(d->oldTeam, -1);
    ClickGroupModifyOption(*d, Present);
    EXPECT_TRUE(d->teamsEnabled);
    EXPECT_EQ(d->teamIndex, 0);

    // No student: no dialog. No team made, or a team outside the list:
    // nothing chosen, nothing broken.
    c().seats.SeatInfo[20].Active = false;
    EXPECT_FALSE(LoadGroupModifyDialog(c(), 20));
    c().classes.ExerciseTeamsMade = 0;
    d = LoadGroupModifyDialog(c(), 5);
    EXPECT_TRUE(d->teams.isEmpty());
    EXPECT_EQ(d->teamIndex, -1);
    c().classes.ExerciseTeamsMade = 3;
    team(6, 9, 0x90);
    d = LoadGroupModifyDialog(c(), 6);
    EXPECT_EQ(d->teamIndex, 0);
}

TEST_F(ExerciseSeatChangeTest, TracesAndRoutes)
{
    const QString noHardware = QStringLiteral(u"   >>>  硬體不需反應");
    struct Case {
        const char *what;
        int before;
        int oldTeam;
        int option;
        int teamIndex;
        QString trace;
        std::optional<std::array<int, 3>> route; // seat, new team, old team
        int teamsMade = 3;
    };
    const Case cases[] = {
        {"present from team 2 to team 3", Present, 2, Present, 2,
         QStringLiteral(u"[座位索引= 12]    [退離組號 No.= 2]    [加入組號 No.= 3]    >>>  硬體要反應"),
         std::array{12, 3, 2}},
        {"present marked absent", Present, 2, Absent, -1,
         QStringLiteral(u"[座位索引= 12]    [退離組號 No.= 2]    [加入組號 No.= 0]    >>>  硬體要反應"),
         std::array{12, 0, 2}},
        {"absent marked left early", Absent, 2, LeftEarly, -1,
         QStringLiteral(u"仍維持\u3000缺席、早退\u3000 >>>  硬體不需反應"), std::nullopt},
        {"absent marked present", Absent, 2, Present, 0,
         QStringLiteral(u"[座位索引= 12]    [退離組號 No.= 0]    [加入組號 No.= 1]    >>>  硬體要反應"),
         std::array{12, 1, 0}},
        {"present marked late, same team", Present, 2, Late, 1,
         QStringLiteral(u"仍維持\u3000出席、晚到，且組號一樣 ( No.= 2)") + noHardware, std::nullopt},
        {"no team before, none made", Present, 0, Present, -1,
         QStringLiteral(u"[座位索引= 12]    [退離組號 No.=-1]    [加入組號 No.= 0]    >>>  硬體要反應"),
         std::nullopt, 0},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        c().classes.ExerciseTeamsMade = k.teamsMade;
        c().classes.Presence[12].State = quint8(k.before);
        team(12, k.oldTeam, 0x20);
        const std::optional<ExerciseSeatChange> change = ok(12, k.option, k.teamIndex);
        ASSERT_TRUE(change);
        EXPECT_EQ(change->trace, k.trace);
        ASSERT_EQ(change->route.has_value(), k.route.has_value());
        if (k.route) {
            EXPECT_EQ((std::array{change->route->seat, change->route->newTeam, change->route->oldTeam}), *k.route);
        }
        EXPECT_EQ(c().classes.Presence[12].State, k.option);
        EXPECT_EQ(c().classes.SeatCallMark[12], k.option);
    }
}

TEST_F(ExerciseSeatChangeTest, TheSeatTakesItsNewTeamsColour)
{
    c().classes.Presence[5].State = NotTaken;
    c().classes.Presence[30].State = Absent;
    team(12, 2, 0x20);
    // Team 3 has no member that is not away: the team's own colour.
    team(30, 3, 0x77);
    ok(12, Present, 2);
    EXPECT_EQ(c().seats.SeatInfo[12].TeamNo, 3);
    EXPECT_EQ(c().seats.SeatInfo[12].TeamColor, Team3Colour);
    EXPECT_EQ(c().seats.controls.at(SeatElement::BackColorShap, 12).BackColor, Team3Colour);
    EXPECT_EQ(c().classes.Presence[5].State, Present) << "every seat without attendance counts present";
    EXPECT_EQ(c().classes.RollCallKind, SpotCheck);
    EXPECT_TRUE(c().classes.RollCallUnsaved);
    EXPECT_TRUE(c().classes.RollCallTaken);

    // A present member of team 3 (the last in seat order) gives its colour.
    team(40, 3, 0x44);
    team(41, 3, 0x45);
    team(13, 2, 0x20);
    ok(13, Present, 2);
    EXPECT_EQ(c().seats.SeatInfo[13].TeamColor, 0x45);

    // Marked absent: the normal colour, the team number kept.
    ok(13, Absent);
    EXPECT_EQ(c().seats.SeatInfo[13].TeamColor, Room::Normal);
    EXPECT_EQ(c().seats.SeatInfo[13].TeamNo, 3);

    // A seat above left early with nothing marked: OK does nothing.
    c().classes.Presence[14].State = 5;
    EXPECT_FALSE(ok(14, 0));
    EXPECT_EQ(c().classes.Presence[14].State, 5);
}
