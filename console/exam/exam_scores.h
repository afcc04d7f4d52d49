#pragma once

#include "core/seat_tables.h"

#include <QtGlobal>

#include <array>
#include <vector>

class Console;

// How the results score a student over the collected questions. The score
// sheet, the statistics and the team scores share these, so the three
// windows agree on every answer.

// Right when the student answered (a blank answer is never right) and the
// answer equals the standard answer exactly (single choice) or holds the
// same set of options (multiple choice).
bool IsAnswerRight(const Console &console, int student, int question);
// Right answers over questions 1 to ExamQuestionsCollected.
int CountRightAnswers(const Console &console, int student);

// Every answer of students 1 to MaxSeats to questions 1 to
// ExamQuestionsCollected scored once: whether it was given (not blank) and
// whether it is right, and per student the right answers, the score and
// whether any answer was given. A window that shows or exports many
// answers reads them here rather than scoring each answer again; the
// figures are those of the functions above. A score follows the exam's
// scoring rule: equal points shared by the collected questions, or the
// points of the right questions by range, never above the full score.
class ExamScoreTable {
public:
    explicit ExamScoreTable(const Console &console);

    int questions() const { return questions_; }
    // False outside students 1 to MaxSeats and questions 1 to questions().
    bool answered(int student, int question) const { return flag(student, question, Answered); }
    bool right(int student, int question) const { return flag(student, question, Right); }
    // 0 outside students 1 to MaxSeats.
    int rightCount(int student) const { return isSeat(student) ? students_[size_t(student)].right : 0; }
    int score(int student) const { return isSeat(student) ? students_[size_t(student)].score : 0; }
    bool answeredAny(int student) const { return isSeat(student) && students_[size_t(student)].answered; }

private:
    enum : quint8 { Answered = 1, Right = 2 };
    struct Student {
        int right = 0;
        int score = 0;
        bool answered = false;
    };
    static bool isSeat(int student) { return student >= 1 && student <= MaxSeats; }
    bool flag(int student, int question, quint8 bit) const
    {
        return isSeat(student) && question >= 1 && question <= questions_
            && (flags_[size_t((student - 1) * questions_ + question - 1)] & bit) != 0;
    }

    int questions_ = 0;
    std::vector<quint8> flags_;
    std::array<Student, MaxSeats + 1> students_{};
};
