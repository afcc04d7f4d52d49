#include "exam/exam_scores.h"

#include "core/console.h"
#include "exam/exam_settings.h"
#include "exam/exam_state.h"

#include <QStringView>

#include <algorithm>

namespace {

int collectedQuestions(const Console &console)
{
    return std::clamp(console.exam.ExamQuestionsCollected, 0, MaxExamQuestions);
}

// The score of a student with `right` right answers whose right questions
// are worth `points` by range.
int scoreOf(const Console &console, int right, int points)
{
    const ExamState &exam = console.exam;
    if (exam.ExamScoringMode == 1)
        return EqualScore(console, right);
    // Per-question rounding can share out more than the full mark (100 %
    // over 6 questions gives 17 each, 102 in all).
    return std::min(points, int(exam.ExamFullScore));
}

// Not blank: the single-choice answer, or any slot of a multiple-choice one.
bool isAnswered(const ExamState &exam, int student, int question)
{
    const AnswerSlots &answers = exam.StudentAnswers[size_t(student)];
    if (exam.ExamType == SingleChoice)
        return !QStringView(answers[size_t(question)]).trimmed().isEmpty();
    for (int k = 1; k <= OptionsPerQuestion; ++k)
        if (!QStringView(answers[size_t(MultiAnswerSlot(question, k))]).trimmed().isEmpty())
            return true;
    return false;
}

// A single-choice answer given (not blank) is right when it equals the
// standard answer exactly.
bool singleAnswerRight(const ExamState &exam, const QString &answer, bool given, int question)
{
    return given && answer == exam.StdAnswers[size_t(question)];
}

} // namespace

bool IsAnswerRight(const Console &console, int student, int question)
{
    const ExamState &exam = console.exam;
    if (!isSeatNumber(student) || !isExamQuestion(question))
        return false;
    if (exam.ExamType != SingleChoice)
        return IsMultiAnswerRight(console, student, question, false);
    const QString &answer = exam.StudentAnswers[size_t(student)][size_t(question)];
    return singleAnswerRight(exam, answer, !QStringView(answer).trimmed().isEmpty(), question);
}

int CountRightAnswers(const Console &console, int student)
{
    int right = 0;
    const int questions = collectedQuestions(console);
    for (int q = 1; q <= questions; ++q)
        right += IsAnswerRight(console, student, q) ? 1 : 0;
    return right;
}

ExamScoreTable::ExamScoreTable(const Console &console)
    : questions_(collectedQuestions(console)), flags_(size_t(MaxSeats * questions_), 0)
{
    const ExamState &exam = console.exam;
    // The points of each question by range, looked up once.
    std::vector<int> points(size_t(questions_) + 1, 0);
    if (exam.ExamScoringMode != 1)
        for (int q = 1; q <= questions_; ++q)
            points[size_t(q)] = GetQuestionPoints(console, q);
    for (int s = 1; s <= MaxSeats; ++s) {
        Student &student = students_[size_t(s)];
        int earned = 0;
        quint8 *row = flags_.data() + size_t((s - 1) * questions_);
        const AnswerSlots &answers = exam.StudentAnswers[size_t(s)];
        for (int q = 1; q <= questions_; ++q) {
            quint8 flags = 0;
            const bool given = isAnswered(exam, s, q);
            if (given) {
                flags |= Answered;
                student.answered = true;
            }
            const bool right = exam.ExamType == SingleChoice ? singleAnswerRight(exam, answers[size_t(q)], given, q)
                                                             : IsAnswerRight(console, s, q);
            if (right) {
                flags |= Right;
                ++student.right;
                earned += points[size_t(q)];
            }
            row[q - 1] = flags;
        }
        student.score = scoreOf(console, student.right, earned);
    }
}
