/*
 * Builds the exam's status-bar text from the standard answers. ShowAnswerSummary copies the exam
 * state and options into an AnswerSummaryInput, ComputeAnswerSummary turns that into panel texts
 * without touching the console, and ShowAnswerSummary then writes the panels, loads the issue
 * question's keys into AnswerGroups and asks for a refresh. Single choice lists every answer from
 * the question to issue to the last one; multiple choice lists only that question and the next,
 * each as its sorted options.
 */
#include "exam/answer_summary.h"

#include "core/advance_options.h"
#include "core/console.h"
#include "core/console_requests.h"
#include "core/main_windows_state.h"
#include "exam/answer_keys.h"
#include "exam/exam_state.h"

#include <QStringList>

namespace {

// Panel-1 hints: single choice idle, single choice with a question out,
// multiple choice idle, multiple choice with a question out.
constexpr std::array<int, 4> ExamHints{18, 19, 20, 21};

// A standard answer as the summary reads it: capitals, one blank for none.
QString answerAt(const AnswerSummaryInput &input, int slot)
{
    // Slot 0, slots past StdAnswerSlots and a null array all read as empty, so callers may pass
    // any question number.
    const QString answer =
        slot >= 1 && slot < input.StdAnswerSlots && input.StdAnswers ? input.StdAnswers[slot].toUpper() : QString();
    return answer.isEmpty() ? QStringLiteral(" ") : answer;
}

// Only the first character is judged, so "AB" counts as a key here.
bool isKey(const QString &text, bool nine) { return !text.isEmpty() && IsAnswerChar(text.at(0), nine); }

QString singleChoiceLine(const AnswerSummaryInput &input)
{
    QString line;
    for (int q = input.IssueQuestion; q <= input.QuestionCount; ++q) {
        QString a = answerAt(input, q);
        if (a.trimmed().isEmpty())
            a = QStringLiteral(" ");
        // Text whose first character is no answer option shows as "?".
        if (!isKey(a, input.NineChoices))
            a = QStringLiteral("?");
        // Example: issue question 2 of 3 with answers B and C gives "( B )   C  ".
        if (q == input.IssueQuestion)
            a = QStringLiteral("( ") + a + QStringLiteral(" ) ");
        line += a + QStringLiteral("  ");
    }
    return line;
}

// The sorted keys of multiple-choice question q, one blank between them;
// "?" when it has none.
QString multiChoiceKeys(const AnswerSummaryInput &input, int q)
{
    QString keys;
    for (int k = 1; k <= OptionsPerQuestion; ++k) {
        QString c = answerAt(input, MultiAnswerSlot(q, k));
        const bool unknown = c == u'?';
        if (!unknown && !isKey(c, input.NineChoices))
            continue;
        // An option that is already taken marks a duplicate with "?", so slots B, A, B give "? A
        // B" after sorting.
        if (!unknown && c.size() == 1 && keys.contains(c.at(0)))
            c = QStringLiteral("?");
        keys += c;
    }
    // An entry of several characters was judged by its first: split here.
    QStringList sorted;
    for (const QChar ch : keys) {
        if (ch == u'?' || IsAnswerChar(ch, input.NineChoices))
            sorted.append(QString(ch));
    }
    SortAnswerOptions(sorted);
    QString text;
    bool unknownKept = false;
    for (const QString &entry : sorted) {
        if (entry == u'?') {
            if (unknownKept)
                continue;
            unknownKept = true;
        }
        text += entry + u' ';
    }
    text = text.trimmed();
    return text.isEmpty() ? QStringLiteral("?") : text;
}

} // namespace

AnswerSummary ComputeAnswerSummary(const AnswerSummaryInput &input)
{
    AnswerSummary summary;
    const bool single = input.ExamType == SingleChoice;
    summary.Hint = ExamHints[size_t((single ? 0 : 2) + (input.QuestionOut ? 1 : 0))];
    summary.QuestionCount = QString::number(input.QuestionCount);
    // A listening exam changes only the hint and the count; panels 3 and 4 and the keys stay as
    // they were.
    if (input.ListeningExam)
        return summary;
    summary.AnswersShown = true;
    summary.IssueQuestion = QString::number(input.IssueQuestion);
    if (single) {
        summary.Answers = singleChoiceLine(input);
        return summary;
    }
    // At most the question to issue and the one after it; the break stops at the last question.
    for (int q = input.IssueQuestion; q <= input.IssueQuestion + 1; ++q) {
        QString keys = multiChoiceKeys(input, q);
        if (q == input.IssueQuestion) {
            summary.KeysLoaded = true;
            int row = 1;
            for (const QChar ch : keys) {
                // Rows are filled from 1 in sorted order, skipping the separating blanks; a "?"
                // takes a row like any option.
                if (ch != u' ' && row <= OptionsPerQuestion)
                    summary.Keys[size_t(row++)] = QString(ch);
            }
            keys = QStringLiteral(" ( ") + keys + QStringLiteral(" )  ");
        }
        summary.Answers += keys + QStringLiteral("  ");
        if (input.QuestionCount == 1 || q >= input.QuestionCount)
            break;
    }
    return summary;
}

void ShowAnswerSummary(Console &console)
{
    ExamState &exam = console.exam;
    AnswerSummaryInput input;
    input.ExamType = exam.ExamType;
    // Only run state 2 counts as no question out.
    input.QuestionOut = exam.ExamRunState != 2;
    input.QuestionCount = exam.ExamQuestionCount;
    input.IssueQuestion = exam.ExamIssueQuestion;
    input.NineChoices = console.options.OptMaxAnswer;
    input.ListeningExam = console.options.OptEarExam;
    input.StdAnswers = exam.StdAnswers.data();
    input.StdAnswerSlots = int(exam.StdAnswers.size());
    const AnswerSummary summary = ComputeAnswerSummary(input);

    console.requests.statusHint(console, summary.Hint, 0);
    auto &panels = console.mainwin.StatusPanelText;
    panels[2] = summary.QuestionCount;
    if (summary.AnswersShown) {
        panels[3] = summary.IssueQuestion;
        panels[4] = summary.Answers;
    }
    if (summary.KeysLoaded) {
        // Every row is written, so rows behind the last key get empty text, and all match flags
        // are cleared.
        for (int row = 1; row <= OptionsPerQuestion; ++row)
            exam.AnswerGroups[size_t(row)] = {summary.Keys[size_t(row)], false};
    }
    console.requests.refresh(console);
}
