// The score sheet as logic fills it: cell texts, colours and alignment,
// the right counts and the scores of the three scoring rules.
#include "results_fixture.h"

#include "classes/class_state.h"
#include "core/advance_options.h"
#include "exam/exam_scores.h"
#include "exam/exam_settings.h"
#include "exam/exam_state.h"
#include "exam/score_sheet.h"
#include "exam/seat_answers.h"

#include <algorithm>

namespace {

// Row 0 holds the headings and row n holds student n. Columns 0 to 3 are seat number, name, score
// and right count, then the questions; qc(1) is column 4, so three questions make seven columns.
class ScoreSheetTest : public ResultsTest {
protected:
    ReportGrid sheet() { return FillScoreSheet(c()); }
    // Column of question q.
    static int qc(int q) { return SheetFirstQuestionColumn + q - 1; }
};

// One student's score from the answers scored alone: equal shares of the
// right answers, or their points by range up to the full score.
int scoreAlone(const Console &console, int student)
{
    int right = 0, points = 0;
    // Only questions up to the number collected are scored, and points are added only for right
    // answers.
    for (int q = 1; q <= console.exam.ExamQuestionsCollected; ++q) {
        if (IsAnswerRight(console, student, q)) {
            ++right;
            points += GetQuestionPoints(console, q);
        }
    }
    // Mode 1 shares the full mark equally among the right answers. Any other mode sums the range
    // points and caps them, so six right answers of 17 points give 100, not 102.
    return console.exam.ExamScoringMode == 1 ? EqualScore(console, right)
                                             : std::min(points, int(console.exam.ExamFullScore));
}

} // namespace

TEST_F(ScoreSheetTest, SingleChoiceCellsColoursCountsAndScores)
{
    roster({"Ann", "Bo", "Cy"});
    paper(SingleChoice, {"A", "C", "B"});
    answers(1, {"A", "C", "B"});
    // Student 2 is right on question 1, leaves 2 open and answers C to 3, so one right of three
    // scores 33. Student 3 gives nothing.
    answers(2, {"A", "", "C"});
    const ReportGrid g = sheet();

    ASSERT_EQ(g.rows(), 65) << "one row per seat of the room and the headings";
    ASSERT_EQ(g.columns(), 7);
    EXPECT_EQ(g.text(0, 0), QStringLiteral("Seat No."));
    EXPECT_EQ(g.text(0, 1), QStringLiteral("           Name"));
    EXPECT_EQ(g.text(0, 2), QStringLiteral("Score"));
    EXPECT_EQ(g.text(0, 3), QStringLiteral("Right"));
    EXPECT_EQ(g.text(0, qc(3)), QStringLiteral("3."));
    // The widths are, in order, seat number, name, score, right count, then one per single-choice
    // question.
    const int widths[] = {1000, 1500, 864, 864, 380, 380, 380};
    for (int col = 0; col < 7; ++col)
        EXPECT_EQ(g.columnWidth(col), widths[col]) << col;

    EXPECT_EQ(g.text(1, 0), QStringLiteral("  1"));
    EXPECT_EQ(g.text(10, 0), QStringLiteral("10"));
    // Names start with two blanks and are left-aligned.
    EXPECT_EQ(g.text(1, 1), QStringLiteral("  Ann"));
    EXPECT_EQ(g.cell(1, 1).back, UnansweredColor);
    EXPECT_EQ(g.cell(40, 1).back, UnansweredColor) << "every name cell is grey";
    EXPECT_EQ(g.cell(1, 1).align, ReportCell::Align::Left);

    // All right.
    EXPECT_EQ(g.text(1, 2), QStringLiteral("100"));
    // The right count is right-aligned in two characters and the score in three: " 3" and "100".
    EXPECT_EQ(g.text(1, 3), QStringLiteral(" 3"));
    for (int q = 1; q <= 3; ++q)
        EXPECT_EQ(g.cell(1, qc(q)).back, RightAnswerColor);
    // One right, one wrong, one left open.
    EXPECT_EQ(g.text(2, 2), QStringLiteral(" 33"));
    EXPECT_EQ(g.text(2, 3), QStringLiteral(" 1"));
    EXPECT_EQ(g.cell(2, qc(1)).back, RightAnswerColor);
    EXPECT_EQ(g.text(2, qc(2)), QStringLiteral("?"));
    EXPECT_EQ(g.cell(2, qc(2)).back, UnansweredColor);
    EXPECT_EQ(g.text(2, qc(3)), QStringLiteral("C"));
    EXPECT_EQ(g.cell(2, qc(3)).back, WrongAnswerColor);
    // No answer: nothing coloured, no count, no score, no "?".
    EXPECT_EQ(g.text(3, 2), QString());
    EXPECT_EQ(g.text(3, 3), QString());
    for (int q = 1; q <= 3; ++q) {
        EXPECT_EQ(g.text(3, qc(q)), QString());
        EXPECT_FALSE(g.cell(3, qc(q)).back.isValid());
    }
    // After filling, the grid's current cell is left on row 1, column 1, the first student's name.
    EXPECT_EQ(g.currentRow, 1);
    EXPECT_EQ(g.currentColumn, 1);
}

TEST_F(ScoreSheetTest, MultipleChoiceJoinsTheOptionsAndComparesThemOrderFree)
{
    paper(MultipleChoice, {"AC", "B"});
    // "CA" matches the standard "AC" because options are compared in any order. Student 2 leaves
    // question 1 open and adds D to question 2, which makes it wrong.
    answers(1, {"CA", "B"});
    answers(2, {"", "BD"});
    const ReportGrid g = sheet();
    EXPECT_EQ(g.columnWidth(qc(1)), 864);
    // Options follow two leading blanks in a left-aligned cell 864 wide, while the "?" of an open
    // question is centred.
    EXPECT_EQ(g.text(1, qc(1)), QStringLiteral("  CA"));
    EXPECT_EQ(g.cell(1, qc(1)).back, RightAnswerColor);
    EXPECT_EQ(g.cell(1, qc(1)).align, ReportCell::Align::Left);
    EXPECT_EQ(g.text(1, 2), QStringLiteral("100"));
    EXPECT_EQ(g.text(2, qc(1)), QStringLiteral("?"));
    EXPECT_EQ(g.cell(2, qc(1)).align, ReportCell::Align::Center);
    EXPECT_EQ(g.cell(2, qc(2)).back, WrongAnswerColor);
    EXPECT_EQ(g.text(2, 3), QStringLiteral(" 0"));
    // Zero right answers give a score of "  0", right-aligned in three.
    EXPECT_EQ(g.text(2, 2), QStringLiteral("  0"));
    // A student without answers: two blanks, blank, no colour.
    EXPECT_EQ(g.text(3, qc(1)), QStringLiteral("  "));
    EXPECT_FALSE(g.cell(3, qc(1)).back.isValid());
    EXPECT_EQ(g.text(3, 3), QString());
}

TEST_F(ScoreSheetTest, NothingCollectedOrAPaperStillRunning)
{
    roster({"Ann"});
    // With nothing collected, the grid has only the seat number and name columns, yet the class's
    // names are still written.
    c().exam.ExamQuestionsCollected = 0;
    ReportGrid g = sheet();
    EXPECT_EQ(g.columns(), 2) << "number and name only";
    EXPECT_EQ(g.text(1, 1), QStringLiteral("  Ann"));

    paper(SingleChoice, {"A", "B"});
    answers(1, {"A"});
    // Issuing question 2 of 2 empties the score cells. The Score heading, the right count and the
    // "?" of the open question are still written.
    c().exam.ExamIssueQuestion = 2;
    g = sheet();
    EXPECT_EQ(g.text(0, 2), QStringLiteral("Score"));
    EXPECT_EQ(g.text(1, 2), QString()) << "no score before the last question";
    EXPECT_EQ(g.text(1, 3), QStringLiteral(" 1"));
    EXPECT_EQ(g.text(1, qc(2)), QStringLiteral("?")) << "open questions are marked whatever the run";
}

TEST_F(ScoreSheetTest, NamesOnlyWithAClassAndTheirHeadingByLanguage)
{
    c().classes.Students[1].Name = QStringLiteral("Ann");
    paper(SingleChoice, {"A"});
    // Without a current class the name cells stay empty, even though student 1 has a name.
    EXPECT_EQ(sheet().text(1, 1), QString()) << "no class chosen";

    struct Case {
        int type, language;
        bool heading;
    };
    // The name heading depends on exam type and language together: it is shown for single choice
    // in languages 1 and 3 but not 5, and for multiple choice in language 2 but not 3.
    for (const Case k : {Case{SingleChoice, 1, true}, Case{SingleChoice, 3, true}, Case{SingleChoice, 5, false},
                         Case{MultipleChoice, 2, true}, Case{MultipleChoice, 3, false}}) {
        c().exam.ExamType = quint8(k.type);
        c().options.OptTextLang = quint8(k.language);
        EXPECT_EQ(!sheet().text(0, 1).isEmpty(), k.heading) << k.type << " " << k.language;
    }
}

TEST_F(ScoreSheetTest, EqualScoringRoundsHalvesToEven)
{
    struct Case {
        int questions, right;
        const char *score;
    };
    // Halves go to the even neighbour: 1 of 8 is 12.5 and gives 12, and 3 of 8 is 37.5 and gives
    // 38. Two of three, 66.7, simply rounds to 67.
    for (const Case k : {Case{3, 1, " 33"}, Case{3, 2, " 67"}, Case{8, 1, " 12"}, Case{8, 3, " 38"}, Case{8, 0, "  0"},
                         Case{8, 8, "100"}}) {
        ResetExamSettings(c());
        c().exam.ExamType = SingleChoice;
        c().exam.ExamQuestionsCollected = k.questions;
        for (int q = 1; q <= k.questions; ++q) {
            c().exam.StdAnswers[size_t(q)] = QStringLiteral("A");
            // The first `right` questions get the standard answer A and the rest a wrong B.
            c().exam.StudentAnswers[1][size_t(q)] = q <= k.right ? QStringLiteral("A") : QStringLiteral("B");
        }
        EXPECT_EQ(sheet().text(1, 2), QString::fromLatin1(k.score)) << k.questions << " " << k.right;
    }
}

TEST_F(ScoreSheetTest, RangeScoringAddsPointsAndNeverPassesTheFullMark)
{
    c().options.OptSelfDefScore = true;
    paper(SingleChoice, {"A", "A", "A", "A", "A", "A"});
    c().exam.ExamScoringMode = 3;
    // 100 % over six questions: 17 points each, 102 for all six.
    c().exam.ScoreRanges[1] = {QString(), "1", "6", "100"};
    answers(1, {"A", "A", "A", "A", "A", "A"});
    // Student 2 is right on only two questions: 2 × 17 = 34.
    answers(2, {"A", "A", "B", "", "", ""});
    const ReportGrid g = sheet();
    EXPECT_EQ(g.text(1, 2), QStringLiteral("100"));
    EXPECT_EQ(g.text(2, 2), QStringLiteral(" 34"));
}

// The table the sheet, the statistics and the exports read scores every
// answer as the functions that score one answer or one student do: blank
// and padded answers, "?", a student without answers, multiple choice in
// any order, and each scoring rule.
TEST_F(ScoreSheetTest, TheScoreTableAgreesWithEachAnswerScoredAlone)
{
    c().options.OptSelfDefScore = true;
    struct Paper {
        int type;
        std::initializer_list<const char *> standard;
        std::initializer_list<std::initializer_list<const char *>> students;
    };
    const Paper papers[] = {
        {SingleChoice, {"A", "C", "2", "B"}, {{"A", "C", "2", "B"}, {"A", " ", "?", "b"}, {}, {" A", "C ", "", "B"}}},
        {MultipleChoice, {"AC", "B", "BD", "E"}, {{"CA", "B", "DB", "E"}, {"A", "", "BDE", "?"}, {}, {"AC", " ", "", "E"}}},
    };
    for (const Paper &p : papers) {
        // Both ranges are written in every mode, so modes 2 and 3 have points to use; mode 1
        // scores by equal shares, as scoreAlone does.
        for (int mode : {1, 2, 3}) {
            ResetExamSettings(c());
            // Answers are cleared as well as settings, since answers left over from the previous
            // paper would change the comparison.
            ClearStudentAnswers(c());
            // paper must run before answers, because the fixture spreads each answer text into
            // option slots by the exam type already set.
            paper(p.type, p.standard);
            c().exam.ExamScoringMode = qint16(mode);
            c().exam.ScoreRanges[1] = {QString(), "1", "2", "30"};
            c().exam.ScoreRanges[2] = {QString(), "3", "4", "60"};
            int s = 0;
            for (const auto &given : p.students)
                answers(++s, given);
            const ExamScoreTable table(c());
            ASSERT_EQ(table.questions(), 4);
            s = 0;
            for (const auto &given : p.students) {
                const int student = ++s;
                SCOPED_TRACE(testing::Message() << "type " << p.type << " mode " << mode << " student " << student);
                int q = 0;
                for (const char *text : given) {
                    ++q;
                    // A question counts as answered when its text is not blank after trimming, so
                    // " " is unanswered while "?" is answered.
                    EXPECT_EQ(table.answered(student, q), !QString::fromLatin1(text).trimmed().isEmpty()) << q;
                }
                for (q = 1; q <= 4; ++q)
                    EXPECT_EQ(table.right(student, q), IsAnswerRight(c(), student, q)) << q;
                EXPECT_EQ(table.rightCount(student), CountRightAnswers(c(), student));
                EXPECT_EQ(table.score(student), scoreAlone(c(), student));
                // HasStudentAnswered over the four questions must agree with the table's
                // any-answer flag, which is false for student 3.
                EXPECT_EQ(table.answeredAny(student), HasStudentAnswered(c(), student, 4));
            }
            // Queries past the collected questions, for seat 0 or beyond the last seat give false
            // or 0.
            EXPECT_FALSE(table.right(1, 5)) << "beyond the questions collected";
            EXPECT_FALSE(table.answered(0, 1));
            EXPECT_EQ(table.score(MaxSeats + 1), 0);
        }
    }
}
