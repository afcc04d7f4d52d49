/*
 * Runs exam item 3's issue-and-collect cycle over the shared ExamState. RunExamQuestionCycle calls
 * issueQuestion while ExamRunState is Idle and collectQuestion while a question is out. Each
 * helper returns false, with the item unmarked, when the press stops there. issueQuestion checks
 * the standard answers and the old record before question 1, then sends question
 * ExamIssueQuestion. collectQuestion gathers and stores its answers, then moves ExamIssueQuestion
 * on or wraps it to 1 after the last question, so ExamRunState must be set before each press
 * returns.
 */
#include "modes/exam_question_cycle.h"

#include "boxcmd/answer_collection.h"
#include "boxcmd/connect_sub.h"
#include "core/advance_options.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/message_box.h"
#include "core/runtime_state.h"
#include "core/text_variables.h"
#include "core/utilities.h"
#include "core/window_timers.h"
#include "exam/answer_summary.h"
#include "exam/exam_engine.h"
#include "exam/exam_results.h"
#include "exam/exam_state.h"
#include "hostlink/transmission_log.h"
#include "panel/item_marks.h"
#include "seatfaces/seat_views.h"
#include "texts/key_help.h"

#include <algorithm>

namespace {

constexpr int IssueItem = 3;
constexpr quint8 QuestionOut = 1;
constexpr quint8 Idle = 2;
// Standard-answer entries looked at before the first question.
constexpr int SingleChoiceEntries = 250;
constexpr int ListeningEntries = 500;
// Message styles for ShowMessage; with Question and cancel, a result of 1 counts as the teacher
// agreeing.
constexpr int Information = 64;
constexpr int Question = 68;

void itemOff(Console &c)
{
    MarkItemButton(c, ExamFunction, IssueItem, false);
}

int inform(Console &c, const QString &text, int style = Information, bool cancel = false)
{
    return ShowMessage(c, text, style, c.texts.value("MStr_Message"), cancel);
}

bool anyStandardAnswer(const Console &c)
{
    const ExamState &e = c.exam;
    const AnswerSlots &answers = c.options.OptEarExam ? e.ListenStdAnswersA : e.StdAnswers;
    // Slot 0 is skipped: slots 1 to entries are checked, for example 1 to 250 for single choice
    // unless MaxAnswerSlots is smaller.
    const int entries = std::min(c.options.OptEarExam ? ListeningEntries : SingleChoiceEntries, MaxAnswerSlots);
    return std::any_of(answers.begin() + 1, answers.begin() + entries + 1,
                       [](const QString &answer) { return !answer.isEmpty(); });
}

bool timedCollection(const Console &c)
{
    // Any nonzero minutes or seconds means answers are collected on a timer.
    return c.exam.ExamCollectMinutes != 0 || c.exam.ExamCollectSeconds != 0;
}

// Issues ExamIssueQuestion; false when the press ends here (refused or
// cancelled), with the item off.
bool issueQuestion(Console &c)
{
    ExamState &e = c.exam;
    const int q = e.ExamIssueQuestion;
    // Only question 1 checks the standard answers and the old record, and resets the graph and the
    // students' answers.
    if (q == 1) {
        if (c.runtime.ExamLetterMode && !anyStandardAnswer(c)) {
            inform(c, c.texts.value("MStr_StdAnswerNoSet"));
            itemOff(c);
            return false;
        }
        // A new run of the paper clears the old record only when the
        // teacher agrees.
        if (e.ExamQuestionsCollected > 0 && inform(c, c.texts.value("MStr_ClearExamOldRec"), Question, true) != 1) {
            itemOff(c);
            return false;
        }
        e.graph.GraphOneQuestion = 1;
        ClearStudentAnswers(c);
    }
    // Seats are redrawn with their answer flags cleared before the question goes out.
    e.ClearExamAnswerFlag = true;
    DrawSeatsExam(c, 0, false);
    // Listening exams skip the per-question standard-answer prompt.
    if (!c.options.OptEarExam) {
        RefreshLiveQuestionStats(c);
        if (AskStdAnswer(c) != 1) {
            itemOff(c);
            return false;
        }
    }
    // Set before sending, so the next press collects instead of issuing.
    e.ExamRunState = QuestionOut;
    ConnectSub::IssueExamQuestion(c, q);
    return true;
}

// Collects the question out; false when the press ends here (the end of a
// listening exam).
bool collectQuestion(Console &c)
{
    ExamState &e = c.exam;
    const int q = e.ExamIssueQuestion;
    // A listening exam ends in one press: its summary shows and one question counts as collected.
    if (c.options.OptEarExam) {
        CenterMouseCursor(c);
        inform(c, c.texts.value("MStr_ExamFinish"));
        itemOff(c);
        e.ExamRunState = Idle;
        ShowAnswerSummary(c);
        e.ExamQuestionsCollected = 1;
        return false;
    }
    e.ExamQuestionsCollected = q;
    // Stops the forced-collection timer and pumps messages so the countdown is drawn before
    // answers are collected.
    SetWindowTimer(c, QStringLiteral("ForceGetTimer"), false, 0);
    ShowExamCountdown(c, 1);
    PumpMessages();
    CenterMouseCursor(c);
    ConnectSub::CollectExamAnswers(c, q);
    // With ExamQuestionCount 5, collecting question 5 ends the paper and sets ExamIssueQuestion
    // back to 1; collecting question 3 sets it to 4.
    if (q + 1 > e.ExamQuestionCount) {
        StoreSeatAnswers(c);
        RefreshLiveQuestionStats(c);
        inform(c, c.texts.value("MStr_ExamFinish"));
        e.ExamIssueQuestion = 1;
        c.core.CurrentFunctionItem = 0;
        ConnectSub::ResetExamQuestion(c);
    } else {
        e.ExamIssueQuestion = q + 1;
        StoreSeatAnswers(c);
        RefreshLiveQuestionStats(c);
        if (e.ExamCollectTip)
            inform(c, c.texts.value("MStr_GetOneAnswerFinish_1") + QString::number(q)
                          + OrdinalSuffix(c.options.OptTextLang, q) + c.texts.value("MStr_GetOneAnswerFinish_2"));
    }
    // Back to Idle, so the next press issues again.
    e.ExamRunState = Idle;
    return true;
}

} // namespace

void RunExamQuestionCycle(Console &console, bool on)
{
    ExamState &e = console.exam;
    // The loop repeats only for letter mode's follow-on, which runs as another on press.
    for (;;) {
        if (on) {
            if (UsesUnifiedCollection(console)) {
                ToggleUnifiedExam(console);
                return;
            }
            const bool goOn = e.ExamRunState == Idle ? issueQuestion(console) : collectQuestion(console);
            if (!goOn)
                return;
            // With a timed collection the summary waits until the answers are collected, when the
            // state is Idle again.
            if (!timedCollection(console) || e.ExamRunState == Idle)
                ShowAnswerSummary(console);
            MarkLiveStatsAnswer(console);
            itemOff(console);
        }
        EndLogLine(console);
        // The tooltip names what the next press will do.
        SetIssueButtonTip(console, e.ExamRunState == Idle ? "MStr_OutQuestion" : "MStr_GetAnswer");
        // Letter mode: the collection of a question that is not the last
        // one issues the next at once.
        const bool followOn = on && e.ExamRunState == Idle && console.runtime.ExamLetterMode
                              && e.ExamQuestionCount > 1 && e.ExamIssueQuestion > 1;
        if (!followOn)
            return;
    }
}
