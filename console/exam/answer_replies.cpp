#include "exam/answer_replies.h"

#include "core/console.h"
#include "core/core_state.h"
#include "core/student_seats.h"
#include "exam/answer_keys.h"
#include "exam/exam_results.h"
#include "exam/exam_state.h"
#include "exam/seat_answers.h"
#include "hostlink/host_reply.h"
#include "hostlink/hostlink_state.h"

#include <QStringList>

#include <algorithm>

namespace {

void showAnswer(Console &c, int seat, int key)
{
    ShowSeatAnswerKey(c, seat, NormalizeAnswerKey(c, QString::number(key)));
}

// The options of a multiple answer: each key the box sent, as the exam
// writes answers. Only while a type-2 exam runs in the exam function.
QString multipleAnswer(Console &c, const HostReply &r)
{
    QString answer;
    if (c.core.CurrentFunction != 6 || c.exam.ExamType != 2 || c.exam.ExamRunState != 1)
        return answer;
    for (const char key : r.keys)
        answer += NormalizeAnswerKey(c, QString(QChar(int(quint8(key)))));
    return answer;
}

// A unified answer byte: 1 to 9 is an answer, anything else none.
void storeAnswer(Console &c, int student, int slot, int value)
{
    if (value >= 1 && value <= 9 && slot >= 1 && slot <= MaxAnswerSlots)
        c.exam.StudentAnswers[student][slot] = QString(QChar('0' + value));
}

} // namespace

void HandleTypeOneExamKeyReply(Console &c, const HostReply &r)
{
    if (r.seat == TeacherSeat) {
        c.hostlink.AnswerReplyReceived = true;
        return;
    }
    if (!ReplySeatInRange(c, r.seat) || !AnswersAfterRollCall(c, r.seat))
        return;
    showAnswer(c, r.seat, r.key);
    // The live window counts the boxes' keys as they come, whichever reply
    // mode brings them.
    RefreshLiveQuestionStats(c);
}

void HandleExamKeysReply(Console &c, const HostReply &r)
{
    if (!ReplySeatInRange(c, r.seat) || !AnswersAfterRollCall(c, r.seat))
        return;
    if (c.exam.ExamType == 1) {
        showAnswer(c, r.seat, r.key);
        RefreshLiveQuestionStats(c);
        return;
    }
    QStringList options;
    for (const QChar ch : multipleAnswer(c, r))
        options.append(QString(ch));
    ShowSeatMultipleAnswer(c, r.seat, options);
    if (!options.isEmpty())
        RefreshLiveQuestionStats(c);
}

void HandleUnifiedAnswersReply(Console &c, const HostReply &r)
{
    if (!isSeatNumber(r.seat))
        return;
    const int student = GetSeatStudentNo(c, r.seat);
    if (student < 1 || student > MaxSeats)
        return;
    ExamState &exam = c.exam;
    const ReplyFrame &f = r.frame;
    // Only the seat the fetch waits for moves it on; a neighbour's late
    // reply is kept as that neighbour's answers.
    const int counted = r.seat == exam.AnswerSeatAsked ? 1 : 0;
    if (exam.ExamType == 1) {
        const int questions = std::min(exam.ExamQuestionsCollected, MaxExamQuestions);
        for (int j = 1; j <= questions && 2 + j < f.dataEnd(); ++j) {
            exam.AnswerBytesReceived += counted;
            storeAnswer(c, student, j, f.at(2 + j));
        }
        return;
    }
    const int question = f.at(3);
    if (question < 1 || question > MaxExamQuestions || 3 >= f.dataEnd())
        return;
    exam.AnswerBytesReceived += counted;
    for (int k = 1; k <= 5 && 3 + k < f.dataEnd(); ++k)
        storeAnswer(c, student, 5 * (question - 1) + k, f.at(3 + k));
}
