/*
 * Holds exam rules used outside the setup dialog: resetting settings and clearing answers, testing
 * whether a student answered or got a multiple-choice question right, and working out a question's
 * points by range or the equal score, both rounded half to even. studentSlot and stdSlot return an
 * empty string for out-of-range seats or slots.
 */
#include "exam/exam_settings.h"

#include "core/advance_options.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/text_variables.h"
#include "exam/answer_keys.h"
#include "exam/exam_state.h"
#include "panel/panel_state.h"
#include "seatmap/seat_code_value.h"

#include <algorithm>
#include <cmath>

namespace {

QString studentSlot(const Console &console, int student, int slot)
{
    if (!isSeatNumber(student) || !isAnswerSlot(slot))
        return QString();
    return console.exam.StudentAnswers[size_t(student)][size_t(slot)];
}

QString stdSlot(const Console &console, int slot)
{
    return isAnswerSlot(slot) ? console.exam.StdAnswers[size_t(slot)] : QString();
}

} // namespace

// Only seats 1 to SeatCount2, capped at MaxSeats, are dropped.
void ClearStudentAnswers(Console &console)
{
    ExamState &exam = console.exam;
    exam.ExamQuestionsCollected = 0;
    const int last = std::min(console.core.SeatCount2, MaxSeats);
    for (int student = 1; student <= last; ++student)
        exam.StudentAnswers.drop(size_t(student));
}

void ResetExamSettings(Console &console)
{
    ExamState &exam = console.exam;
    exam.ExamType = SingleChoice;
    exam.ExamQuestionCount = 1;
    exam.ExamIssueQuestion = 1;
    exam.ExamQuestionsCollected = 0;
    exam.ExamRunState = 2;
    exam.ExamStdAnswerConfirm = true;
    exam.ExamCollectTip = true;
    exam.ExamAutoNext = false;
    exam.ExamFullScore = 100;
    exam.ExamCollectMinutes = 0;
    exam.ExamCollectSeconds = 0;
    exam.ExamScoringMode = 1;
    exam.graph = GraphChoices{};
    ClearStudentAnswers(console);
    exam.StdAnswers.fill(QString());
    exam.ListenActiveA.fill(QString());
    exam.ListenActiveB.fill(QString());
    for (auto &row : exam.ScoreRanges)
        row.fill(QString());
    DetectAnswerAlphabet(console);
}

// Exact halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4, and -0.5 gives 0 (floor -1 is
// odd, so 1 is added). Other fractions round to the nearest whole number.
qint64 RoundHalfEven(double value)
{
    const double floor = std::floor(value);
    const double fraction = value - floor;
    const auto lower = qint64(floor);
    if (fraction > 0.5)
        return lower + 1;
    if (fraction < 0.5)
        return lower;
    return (lower % 2 == 0) ? lower : lower + 1;
}

// Single choice checks one slot per question, multiple choice every option slot. A slot holding
// only spaces counts as blank.
bool HasStudentAnswered(const Console &console, int student, int questions)
{
    const int type = console.exam.ExamType;
    const int last = std::min(questions, MaxExamQuestions);
    const int options = type == MultipleChoice ? OptionsPerQuestion : 1;
    for (int q = 1; q <= last; ++q)
        for (int k = 1; k <= options; ++k)
            if (!studentSlot(console, student, AnswerSlot(type, q, k)).trimmed().isEmpty())
                return true;
    return false;
}

// The student's slots are joined, and the number of characters must equal the number of filled
// standard slots; a mismatch is right only when the student gave nothing. Each filled standard
// option must then equal some character. With standard A and C, the answer "CA" is right, while
// "AA" leaves C unmatched and is wrong.
bool IsMultiAnswerRight(const Console &console, int student, int question, bool answered)
{
    if (!isExamQuestion(question))
        return false;
    std::array<QString, OptionsPerQuestion + 1> standard;
    int n = 0;
    QString answer;
    for (int k = 1; k <= OptionsPerQuestion; ++k) {
        standard[size_t(k)] = stdSlot(console, MultiAnswerSlot(question, k)).trimmed();
        n += standard[size_t(k)].isEmpty() ? 0 : 1;
        answer += studentSlot(console, student, MultiAnswerSlot(question, k));
    }
    answer = answer.trimmed();
    const int m = int(answer.size());
    if (!answered && (n == 0 || m == 0))
        return false;
    if (n != m)
        return m == 0;
    std::array<bool, OptionsPerQuestion + 1> matched{};
    for (int k = 1; k <= OptionsPerQuestion; ++k)
        matched[size_t(k)] = standard[size_t(k)].isEmpty();
    for (const QChar ch : answer) {
        for (int k = 1; k <= OptionsPerQuestion; ++k) {
            if (standard[size_t(k)] == QString(ch)) {
                // The first equal slot, matched or not: a repeated option
                // never reaches a second slot.
                matched[size_t(k)] = true;
                break;
            }
        }
    }
    return std::all_of(matched.begin() + 1, matched.end(), [](bool m) { return m; });
}

// Rows are read in order, and the first filled row whose start..end holds the question decides; an
// end of 0 means the start alone. Rule 2 shares the value over the range, so 10 over 4 questions
// gives 2.5, which rounds to 2. Rule 3 first takes the value as a percentage of the full score.
int GetQuestionPoints(const Console &console, int question)
{
    const ExamState &exam = console.exam;
    if (!console.options.OptSelfDefScore || exam.ExamScoringMode == 1)
        return 0;
    for (int r = 1; r <= ScoreRangeRows; ++r) {
        const auto &row = exam.ScoreRanges[size_t(r)];
        if (row[1].trimmed().isEmpty())
            continue;
        const int first = LeadingWholeNumber(row[1]);
        int last = LeadingWholeNumber(row[2]);
        const int value = LeadingWholeNumber(row[3]);
        if (last == 0)
            last = first;
        if (value == 0)
            return 0;
        if (question < first || question > last)
            continue;
        const int count = last - first + 1;
        switch (exam.ExamScoringMode) {
        case 2: return int(RoundHalfEven(double(value) / count));
        case 3: {
            // Single precision as the percentages were always computed:
            // 10 % of 100 over 4 questions is 2.5 exactly and rounds to 2.
            const float share = float(value) / 100.0f;
            const float points = float(exam.ExamFullScore) * share;
            return int(RoundHalfEven(double(points / float(count))));
        }
        default: return 0;
        }
    }
    return 0;
}

// The full score is shared by the collected questions. With 100 over 6, 3 right gives 50, and 1
// right gives 16.67, which rounds to 17.
int EqualScore(const Console &console, int rightAnswers)
{
    const int collected = console.exam.ExamQuestionsCollected;
    if (collected <= 0)
        return 0;
    return int(RoundHalfEven(double(console.exam.ExamFullScore) * rightAnswers / collected));
}

// This is the state that both ResetExamSettings and endRunInDialog leave behind.
bool ExamIsIdle(const Console &console)
{
    return console.exam.ExamRunState == 2 && console.exam.ExamIssueQuestion == 1;
}

void SetIssueButtonTip(Console &console, const char *key)
{
    console.panel.ItemButtonTip[6][3] = console.texts.value(key);
}

// The count goes between the two texts, after the mark.
QString OpenAnswersMessage(const Console &console, const QString &mark, const char *first, int n, const char *second)
{
    return mark + console.texts.value(first) + QString::number(n) + console.texts.value(second);
}
