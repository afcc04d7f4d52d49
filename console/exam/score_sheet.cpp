/*
 * Fills a ReportGrid for the score sheet from the exam state and an ExamScoreTable: heading row 0,
 * one row per seat up to SeatCount (at most MaxSeats), the seat number and name columns, one
 * column per collected question, then the right-count and score columns. Answered cells are
 * coloured right or wrong, and in any row with an answer each unanswered question becomes a
 * centred "?". With no questions collected, only the number and name columns are filled.
 * Multiple-choice sheets join each question's option slots into wider, left-aligned cells.
 */
#include "exam/score_sheet.h"

#include "classes/class_state.h"
#include "core/advance_options.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/text_variables.h"
#include "exam/exam_scores.h"
#include "exam/exam_state.h"
#include "exam/seat_answers.h"

#include <algorithm>

namespace {

QString leftPadded(const QString &text, int width)
{
    return text.rightJustified(width, u' ');
}

// The names heading shows in the languages whose sheet was laid out for it.
bool showsNameHeading(const Console &console, bool multi)
{
    const int language = console.options.OptTextLang;
    // Multi sheets show it for languages 1 and 2, single sheets for 1 to 3; any other language
    // leaves that heading empty.
    return multi ? (language == 1 || language == 2) : (language >= 1 && language <= 3);
}

QString answerText(const Console &console, int student, int question, bool multi)
{
    const AnswerSlots &answers = console.exam.StudentAnswers[size_t(student)];
    if (!multi)
        return answers[size_t(question)];
    QString joined;
    for (int k = 1; k <= OptionsPerQuestion; ++k)
        joined += answers[size_t(MultiAnswerSlot(question, k))];
    // The slot for option k comes from MultiAnswerSlot(question, k), and the joined options get
    // two leading spaces.
    return QStringLiteral("  ") + joined;
}

ReportGrid fill(const Console &console, const ExamScoreTable &table, bool multi)
{
    const ExamState &exam = console.exam;
    const TextVariables &t = console.texts;
    const int seats = std::clamp(console.core.SeatCount, 0, MaxSeats);
    const int n = std::clamp(exam.ExamQuestionsCollected, 0, MaxExamQuestions);
    // E.g. 30 seats and 20 questions give 31 rows and 20 + SheetFirstQuestionColumn columns; with
    // no questions there are only 2 columns, number and name.
    ReportGrid g(seats + 1, n > 0 ? n + SheetFirstQuestionColumn : 2);
    g.currentRow = 1;
    g.currentColumn = 1;

    g.setColumnWidth(SheetNumberColumn, 1000);
    g.cell(0, SheetNumberColumn).text = t.value("MStr_SiteNo");
    for (int r = 1; r <= seats; ++r)
        g.cell(r, SheetNumberColumn).text = (r < 10 ? QStringLiteral("  ") : QString()) + QString::number(r);

    g.setColumnWidth(SheetNameColumn, 1500);
    if (showsNameHeading(console, multi))
        g.cell(0, SheetNameColumn).text = QString(11, u' ') + t.value("MStr_Name");
    const bool classChosen = !console.core.CurrentClass.trimmed().isEmpty();
    for (int r = 0; r <= seats; ++r) {
        ReportCell &cell = g.cell(r, SheetNameColumn);
        cell.align = ReportCell::Align::Left;
        if (r == 0)
            continue;
        // Every seat's name cell gets the unanswered colour, even when no class is chosen and the
        // name stays blank.
        cell.back = UnansweredColor;
        if (classChosen)
            cell.text = QStringLiteral("  ") + console.classes.Students[r].Name;
    }
    if (n == 0)
        return g;

    for (int q = 1; q <= n; ++q) {
        const int column = SheetFirstQuestionColumn + q - 1;
        g.cell(0, column).text = QString::number(q) + QLatin1Char('.');
        g.setColumnWidth(column, multi ? 864 : 380);
    }
    for (int r = 1; r <= seats; ++r) {
        int right = 0;
        int counted = 0;
        for (int q = 1; q <= n; ++q) {
            ReportCell &cell = g.cell(r, SheetFirstQuestionColumn + q - 1);
            cell.text = answerText(console, r, q, multi);
            if (multi)
                cell.align = ReportCell::Align::Left;
            // An unanswered cell keeps its text but gets no colour and is not counted.
            if (!table.answered(r, q))
                continue;
            const bool isRight = table.right(r, q);
            cell.back = isRight ? RightAnswerColor : WrongAnswerColor;
            right += isRight ? 1 : 0;
            ++counted;
        }
        // The right count shows only when the seat answered at least one question.
        if (counted > 0)
            g.cell(r, SheetRightColumn).text = QLatin1Char(' ') + QString::number(right);
    }
    g.setColumnWidth(SheetRightColumn, 864);
    g.cell(0, SheetRightColumn).text = t.value("MStr_AnswerOkNumber");

    g.setColumnWidth(SheetScoreColumn, 864);
    g.cell(0, SheetScoreColumn).text = t.value("MStr_Score");
    for (int r = 1; r <= seats; ++r) {
        if (!table.answeredAny(r))
            continue;
        // Scores appear only when ExamIssueQuestion is 1, padded to width 3; e.g. 85 reads " 85".
        if (exam.ExamIssueQuestion == 1)
            g.cell(r, SheetScoreColumn).text = leftPadded(QString::number(table.score(r)), 3);
        // A question left open among answered ones.
        for (int q = 1; q <= n; ++q) {
            // Only for seats that answered something, each unanswered question's text is replaced
            // by "?".
            if (table.answered(r, q))
                continue;
            ReportCell &cell = g.cell(r, SheetFirstQuestionColumn + q - 1);
            cell.text = QStringLiteral("?");
            cell.back = UnansweredColor;
            cell.align = ReportCell::Align::Center;
        }
    }
    return g;
}

} // namespace

ReportGrid FillScoreSheet(const Console &console)
{
    return FillScoreSheet(console, ExamScoreTable(console));
}

ReportGrid FillScoreSheet(const Console &console, const ExamScoreTable &table)
{
    // Any exam type other than SingleChoice fills the multi layout.
    return fill(console, table, console.exam.ExamType != SingleChoice);
}
