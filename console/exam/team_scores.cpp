/*
 * Builds the team-score grid. A seat's team is its GroupNo in the seat table, each scored seat
 * adds its equal-points score to its team, and rank numbers the teams by average in place. The
 * Team array is indexed by team number, so index 0 stays unused.
 */
#include "exam/team_scores.h"

#include "core/advance_options.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/seat_tables_state.h"
#include "core/student_seats.h"
#include "core/text_variables.h"
#include "exam/decimal_text.h"
#include "exam/exam_scores.h"
#include "exam/exam_settings.h"
#include "exam/exam_state.h"
#include "exam/seat_answers.h"

#include <algorithm>
#include <array>

namespace {

struct Team {
    int members = 0;
    double total = 0;
    double average = 0;
    int rank = 0;
};

QString rightAligned(const QString &text, int width)
{
    return text.rightJustified(width, u' ');
}

// "##0.0" after twice (5 - its length) blanks.
QString averageText(double average)
{
    const QString text = DecimalText(average, 1);
    // A four-character text gets 2 blanks and a five-character one none. A longer text also gets
    // none rather than a negative count.
    return QString(std::max(0, 2 * (5 - int(text.size()))), u' ') + text;
}

// Ranks by average: each round picks, scanning from team 40 down, the last
// team whose average reaches the best so far, the best kept in single
// precision. Equal averages thus rank the lower team number first, unless
// single precision rounds the average up (83.333... ranks the higher first).
void rank(std::array<Team, MaxTeams + 1> &teams)
{
    // Each pass gives the next rank to one team, so ranks run 1, 2, ... without gaps. The loop
    // ends at the first pass that picks no team.
    for (int next = 1;; ++next) {
        float best = 0;
        int pick = 0;
        for (int u = MaxTeams; u >= 1; --u) {
            const Team &team = teams[size_t(u)];
            if (team.members > 0 && team.rank == 0 && team.average >= double(best)) {
                pick = u;
                best = float(team.average);
            }
        }
        if (pick == 0)
            return;
        teams[size_t(pick)].rank = next;
    }
}

} // namespace

ReportGrid FillTeamScoreGrid(Console &console)
{
    if (console.options.OptBoxNumber <= 1)
        return ReportGrid();
    const ExamState &exam = console.exam;
    const TextVariables &t = console.texts;
    const int seats = std::clamp(console.core.SeatCount, 0, MaxSeats);
    int n = 0;
    for (int seat = 1; seat <= seats; ++seat)
        n = std::max(n, int(console.seats.SeatInfo[seat].GroupNo));

    // Row 0 holds the headings and rows 1 to n the ranks. With no team numbers, n is 0 and the
    // cursor stays on the heading row.
    ReportGrid g(n + 1, 4);
    g.currentRow = n > 0 ? 1 : 0;
    g.currentColumn = n > 0 ? 1 : 0;
    const char *heads[] = {"MStr_Billing", "MStr_TeamScoreForm_No", "MStr_TeamScoreForm_People", "MStr_AverageScore"};
    const int widths[] = {1000, 1500, 1500, 1500};
    for (int c = 0; c < 4; ++c) {
        g.cell(0, c).text = t.value(heads[c]);
        g.setColumnWidth(c, widths[c]);
    }
    for (int r = 1; r <= n; ++r) {
        g.cell(r, 0).text = (r < 10 ? QStringLiteral("  ") : QString()) + QString::number(r);
        g.cell(r, 3).back = RightAnswerColor;
    }
    if (exam.ExamQuestionsCollected <= 0 || exam.ExamIssueQuestion != 1)
        return g;

    std::array<Team, MaxTeams + 1> teams{};
    // A seat is scored only up to both SeatCount and SeatCount2, each first clamped to
    // 0..MaxSeats.
    const int scored = std::clamp(console.core.SeatCount2, 0, MaxSeats);
    for (int seat = 1; seat <= std::min(seats, scored); ++seat) {
        const int student = GetSeatStudentNo(console, seat);
        const int team = console.seats.SeatInfo[seat].GroupNo;
        // Teams lie in 1 to 40; a seat outside them is not counted.
        if (!isSeatNumber(student) || team < 1 || team > MaxTeams || !SeatTakesPart(console, seat))
            continue;
        Team &entry = teams[size_t(team)];
        entry.members += 1;
        entry.total += EqualScore(console, CountRightAnswers(console, student));
        entry.average = entry.total / entry.members;
    }
    rank(teams);
    // Row r takes the team whose rank is r. When fewer teams were counted than n, the remaining
    // rows keep only their rank number and background.
    for (int r = 1; r <= n; ++r) {
        for (int u = 1; u <= MaxTeams; ++u) {
            const Team &team = teams[size_t(u)];
            if (team.rank != r)
                continue;
            g.cell(r, 1).text = rightAligned(QString::number(u), 2);
            g.cell(r, 2).text = rightAligned(QString::number(team.members), 2);
            g.cell(r, 3).text = averageText(team.average);
            break;
        }
    }
    return g;
}
