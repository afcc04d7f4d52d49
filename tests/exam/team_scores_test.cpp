// The fixed-team ranking: teams of shared channels ranked by their
// members' average equal-points score.
#include "results_fixture.h"

#include "classes/class_state.h"
#include "core/advance_options.h"
#include "core/seat_tables_state.h"
#include "exam/exam_state.h"
#include "exam/seat_answers.h"
#include "exam/team_scores.h"

namespace {

// Six seats in three teams on the results fixture; scores() sets each seat's right count and
// ranking() reads rows 1 onward as text.
class TeamScoresTest : public ResultsTest {
protected:
    TeamScoresTest()
    {
        // Two boxes per channel; with one, the grid is empty, as the last test shows.
        c().options.OptBoxNumber = 2;
        for (int seat = 1; seat <= 6; ++seat)
            c().seats.SeatInfo[seat].GroupNo = qint16((seat + 1) / 2); // teams 1, 2, 3
    }
    // The student at a seat scores `right` of 4 questions.
    void scores(std::initializer_list<int> rightPerSeat)
    {
        // Every standard answer is A, so a seat answering A up to question right and B after gets
        // right of 4: 3 gives 75.
        paper(SingleChoice, {"A", "A", "A", "A"});
        int seat = 0;
        for (const int right : rightPerSeat) {
            ++seat;
            for (int q = 1; q <= 4; ++q)
                c().exam.StudentAnswers[size_t(seat)][size_t(q)] = q <= right ? QStringLiteral("A") : QStringLiteral("B");
        }
    }
    // Rows as "team members average".
    QStringList ranking()
    {
        const ReportGrid g = FillTeamScoreGrid(c());
        QStringList rows;
        // Row 0 holds the headings; column 0, the rank, is left out.
        for (int r = 1; r < g.rows(); ++r)
            rows << g.text(r, 1) + QLatin1Char('|') + g.text(r, 2) + QLatin1Char('|') + g.text(r, 3);
        return rows;
    }
};

} // namespace

TEST_F(TeamScoresTest, GridHeadingsRanksAndAverages)
{
    // Team 1: 100 and 75; team 2: 50 and 0; team 3: 100 and 100.
    scores({4, 3, 2, 0, 4, 4});
    const ReportGrid g = FillTeamScoreGrid(c());
    ASSERT_EQ(g.rows(), 4);
    EXPECT_EQ(g.text(0, 0), QStringLiteral("Rank"));
    EXPECT_EQ(g.text(0, 1), QStringLiteral("Team No."));
    EXPECT_EQ(g.text(0, 2), QStringLiteral("Attendant"));
    EXPECT_EQ(g.text(0, 3), QStringLiteral("Average score"));
    EXPECT_EQ(g.columnWidth(0), 1000);
    EXPECT_EQ(g.columnWidth(3), 1500);
    EXPECT_EQ(g.text(1, 0), QStringLiteral("  1"));
    EXPECT_EQ(g.cell(2, 3).back, RightAnswerColor);
    // Averages (100+75)/2 = 87.5, (50+0)/2 = 25 and 100 order the teams 3, 1, 2.
    EXPECT_EQ(ranking(), (QStringList{" 3| 2|100.0", " 1| 2|  87.5", " 2| 2|  25.0"}));
    EXPECT_EQ(g.currentRow, 1);
}

TEST_F(TeamScoresTest, TiesAndSinglePrecision)
{
    // 85.0 twice: the lower team number first.
    c().exam.ExamFullScore = 85;
    scores({4, 4, 0, 0, 4, 4});
    EXPECT_EQ(ranking().value(0), QStringLiteral(" 1| 2|  85.0"));
    EXPECT_EQ(ranking().value(1), QStringLiteral(" 3| 2|  85.0"));

    // 83.333... twice (100, 75, 75): single precision rounds it up, so the
    // higher team number ranks first.
    c().exam.ExamFullScore = 100;
    // Seats 1 to 3 form team 3 and seats 4 to 6 team 5.
    for (int seat = 1; seat <= 6; ++seat)
        c().seats.SeatInfo[seat].GroupNo = qint16(seat <= 3 ? 3 : 5);
    // Team 3 scores 100, 75, 75 and team 5 scores 75, 100, 75.
    scores({4, 3, 3, 3, 4, 3});
    EXPECT_EQ(ranking().value(0), QStringLiteral(" 5| 3|  83.3"));
    EXPECT_EQ(ranking().value(1), QStringLiteral(" 3| 3|  83.3"));
}

TEST_F(TeamScoresTest, EqualPointsWithHalvesToEven)
{
    paper(SingleChoice, {"A", "A", "A", "A", "A", "A", "A", "A"});
    // Seat 1 has 3 of 8 right, 37.5 points, and seat 2 1 of 8, 12.5; half to even gives 38 and 12.
    answers(1, {"A", "A", "A"});
    answers(2, {"A"});
    c().seats.SeatInfo[1].GroupNo = 1;
    c().seats.SeatInfo[2].GroupNo = 2;
    for (int seat = 3; seat <= 6; ++seat)
        c().seats.SeatInfo[seat].GroupNo = 0;
    EXPECT_EQ(ranking(), (QStringList{" 1| 1|  38.0", " 2| 1|  12.0"}));
}

TEST_F(TeamScoresTest, AbsentInactiveAndOutsideSeatsAreNotCounted)
{
    scores({4, 3, 2, 0, 0, 0});
    // A roll call: team 2 absent, team 3 present with zero.
    c().classes.RollCallTaken = true;
    for (int seat = 1; seat <= 6; ++seat)
        c().classes.Presence[seat].State = quint8(seat == 3 || seat == 4 ? 3 : 1);
    // Seat 2 dropping out leaves team 1 seat 1 alone: 100 over one member.
    c().seats.SeatInfo[2].Active = false;
    EXPECT_EQ(ranking(), (QStringList{" 1| 1|100.0", " 3| 2|    0.0", "||"}))
        << "team 2 unranked: its row shows only the rank";
    // Seat 6 moves away, leaving team 3 only seat 5.
    c().seats.SeatInfo[6].GroupNo = 41;
    EXPECT_EQ(FillTeamScoreGrid(c()).rows(), 42) << "rows up to the highest number";
    EXPECT_EQ(ranking().value(1), QStringLiteral(" 3| 1|    0.0")) << "team 41 lies outside the table";
}

TEST_F(TeamScoresTest, NothingBeforeTheWholePaperAndNoGridWithOneBoxPerChannel)
{
    scores({4, 4, 4, 4, 4, 4});
    // Three of four questions issued: each team's row keeps its rank but shows no team data.
    c().exam.ExamIssueQuestion = 3;
    ReportGrid g = FillTeamScoreGrid(c());
    EXPECT_EQ(g.rows(), 4);
    EXPECT_EQ(g.text(3, 0), QStringLiteral("  3"));
    EXPECT_EQ(g.text(1, 1), QString());

    c().options.OptBoxNumber = 1;
    g = FillTeamScoreGrid(c());
    EXPECT_EQ(g.rows(), 0);
    EXPECT_EQ(g.columns(), 0);
}
