#include "exam/exam_scores.h"

#include "core/console.h"
#include "exam/exam_settings.h"
#include "exam/exam_state.h"

#include <algorithm>

bool IsAnswerRight(const Console &console, int student, int question)
{
    const ExamState &exam = console.exam;
    if (!isSeatNumber(student) || !isExamQuestion(question))
        return false;
    if (exam.ExamType != SingleChoice)
        return IsMultiAnswerRight(console, student, question, false);
    const QString &answer = exam.StudentAnswers[size_t(student)][size_t(question)];
    return !answer.trimmed().isEmpty() && answer == exam.StdAnswers[size_t(question)];
}

int CountRightAnswers(const Console &console, int student)
{
    int right = 0;
    const int questions = std::min(console.exam.ExamQuestionsCollected, MaxExamQuestions);
    for (int q = 1; q <= questions; ++q)
        right += IsAnswerRight(console, student, q) ? 1 : 0;
    return right;
}

int StudentScore(const Console &console, int student)
{
    const ExamState &exam = console.exam;
    if (exam.ExamScoringMode == 1)
        return EqualScore(console, CountRightAnswers(console, student));
    int points = 0;
    const int questions = std::min(exam.ExamQuestionsCollected, MaxExamQuestions);
    for (int q = 1; q <= questions; ++q)
        if (IsAnswerRight(console, student, q))
            points += GetQuestionPoints(console, q);
    // Per-question rounding can share out more than the full mark (100 %
    // over 6 questions gives 17 each, 102 in all).
    return std::min(points, int(exam.ExamFullScore));
}
