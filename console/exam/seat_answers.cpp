/*
 * Drives the seats' exam answer boxes, which are the state these functions share. The Show*
 * functions write a key or an option count into a box with a right or wrong colour through
 * SetExamAnswerBox. A multiple answer's option list goes into the tooltip. StoreSeatAnswers later
 * reads the Caption back for single choice, or pulls the options out of the ToolTip for multiple
 * choice, and files them by student number. The countdown text goes to status panel 1, and a
 * refresh is requested only when that text changes.
 */
#include "exam/seat_answers.h"

#include "classes/class_state.h"
#include "core/advance_options.h"
#include "core/console.h"
#include "core/console_requests.h"
#include "core/core_state.h"
#include "core/main_windows_state.h"
#include "core/seat_tables_state.h"
#include "core/student_seats.h"
#include "core/text_variables.h"
#include "exam/answer_keys.h"
#include "exam/exam_state.h"
#include "platform/stored_color.h"

#include <algorithm>

namespace {

QString twoDigits(qint64 value)
{
    // Padding makes 5 become "05"; values of three or more digits stay whole.
    return QString::number(value).rightJustified(2, u'0');
}

} // namespace

bool AnswersAfterRollCall(const Console &console, int seat)
{
    if (!isSeatNumber(seat))
        return false;
    // Once a roll call is taken, only Presence states 1 and 2 count. Before it, any valid seat
    // counts.
    const int state = console.classes.Presence[seat].State;
    return !console.classes.RollCallTaken || state == 1 || state == 2;
}

bool SeatTakesPart(const Console &console, int seat)
{
    return isSeatNumber(seat) && console.seats.SeatInfo[seat].Active && AnswersAfterRollCall(console, seat);
}

void ShowSeatAnswerKey(Console &console, int seat, const QString &answer)
{
    const ExamState &exam = console.exam;
    const int question = exam.ExamIssueQuestion;
    // The key is compared with the stored standard answer exactly, without trimming. An
    // out-of-range question always shows the wrong colour.
    const bool right = isExamQuestion(question) && answer == exam.StdAnswers[size_t(question)];
    SetExamAnswerBox(console, seat, answer, right ? RightAnswerColor : WrongAnswerColor, QString());
}

void ShowSeatMultipleAnswer(Console &console, int seat, QStringList options)
{
    // Sorting lists the tooltip options in order. The count includes repeated options.
    options.sort();
    const QString count = QString::number(options.size());
    if (options.isEmpty()) {
        // With no options the box shows "0" on white with an empty tooltip, and AnswerGroups is
        // left untouched.
        SetExamAnswerBox(console, seat, count, EmptyAnswerColor, QString());
        return;
    }
    auto &groups = console.exam.AnswerGroups;
    int standard = 0;
    // Blank standard rows start as matched so they never block a right answer. standard counts the
    // non-blank ones, and row 0 is skipped.
    for (size_t row = 1; row < groups.size(); ++row) {
        const bool blank = groups[row].Answer.trimmed().isEmpty();
        groups[row].Matched = blank;
        standard += blank ? 0 : 1;
    }
    // Each standard option is matched once: a repeated option does not
    // stand for a second one.
    bool right = standard == options.size();
    // Each option claims the first unmatched standard row equal to it. With standard {2, 5} and
    // given {2, 2}, the second 2 finds no free row, 5 stays unmatched, and the answer is wrong.
    if (right) {
        for (const QString &option : std::as_const(options)) {
            for (size_t row = 1; row < groups.size(); ++row) {
                if (!groups[row].Matched && groups[row].Answer == option) {
                    groups[row].Matched = true;
                    break;
                }
            }
        }
        right = std::all_of(groups.begin() + 1, groups.end(), [](const AnswerGroupRow &g) { return g.Matched; });
    }
    // The tooltip takes the form " 2 , 5 ", which is the form StoreSeatAnswers reads back.
    const QString tooltip = QLatin1Char(' ') + options.join(QStringLiteral(" , ")) + QLatin1Char(' ');
    SetExamAnswerBox(console, seat, count, right ? RightAnswerColor : WrongAnswerColor, tooltip);
}

void SetExamAnswerBox(Console &console, int seat, const QString &text, const QColor &color, const QString &tooltip)
{
    if (!isSeatNumber(seat))
        return;
    SeatControl &box = console.seats.controls.edit(SeatElement::ExamAnswerText, seat);
    box.Caption = text;
    // The colour is saved in the box in its stored integer form.
    box.BackColor = qColorToStored(color);
    box.ToolTip = tooltip;
}

void ColourSeatAnswerBoxes(Console &console, const QColor &color, int seat)
{
    const qint32 stored = qColorToStored(color);
    // Seat 0 means all seats. A nonzero seat number outside range changes nothing.
    if (seat != 0) {
        if (isSeatNumber(seat))
            console.seats.controls.edit(SeatElement::ExamAnswerText, seat).BackColor = stored;
        return;
    }
    // Seats 1 to SeatCount are covered, capped at MaxSeats.
    const int last = std::min(console.core.SeatCount, MaxSeats);
    for (int i = 1; i <= last; ++i)
        console.seats.controls.edit(SeatElement::ExamAnswerText, i).BackColor = stored;
}

void StoreSeatAnswers(Console &console)
{
    ExamState &exam = console.exam;
    // Answers are filed under question ExamQuestionsCollected. If that is not a valid question,
    // nothing is stored.
    const int question = exam.ExamQuestionsCollected;
    if (!isExamQuestion(question))
        return;
    const bool nine = console.options.OptMaxAnswer;
    const int last = std::min(console.core.SeatCount2, MaxSeats);
    for (int seat = 1; seat <= last; ++seat) {
        if (!SeatTakesPart(console, seat))
            continue;
        // Answers are indexed by the student seated there, so a seat with no valid student number
        // is skipped.
        const int student = GetSeatStudentNo(console, seat);
        if (!isSeatNumber(student))
            continue;
        const SeatControl &box = console.seats.controls.at(SeatElement::ExamAnswerText, seat);
        AnswerSlots &answers = exam.StudentAnswers[size_t(student)];
        if (exam.ExamType == SingleChoice) {
            answers[size_t(question)] = box.Caption;
            continue;
        }
        // The tooltip lists the options: " 2 , 5 ".
        QStringList options;
        // Characters that IsAnswerChar accepts, with the nine-answer option applied, become
        // options in order, up to OptionsPerQuestion of them.
        for (const QChar ch : box.ToolTip)
            if (IsAnswerChar(ch, nine) && options.size() < OptionsPerQuestion)
                options.append(QString(ch));
        // The remaining option slots are cleared so a shorter answer does not keep options from an
        // earlier store.
        for (int k = 1; k <= OptionsPerQuestion; ++k)
            answers[size_t(MultiAnswerSlot(question, k))] = k <= options.size() ? options.at(k - 1) : QString();
    }
}

QString ExamCountdownText(const Console &console, int mode, qint64 limit, qint64 ticks)
{
    const ExamState &exam = console.exam;
    QString minutes = QStringLiteral("00");
    QString seconds = QStringLiteral("00");
    if (mode == 2) {
        minutes = twoDigits(exam.ExamCollectMinutes);
        seconds = twoDigits(exam.ExamCollectSeconds);
    } else if (mode == 3) {
        // Ticks are 100 ms each, so (limit - ticks) / 10 is seconds left. limit 1800 and ticks 600
        // give 120 s, "02 : 00". An overrun shows 0.
        const qint64 left = std::max<qint64>(0, (limit - ticks) * 100 / 1000);
        minutes = twoDigits(left / 60);
        seconds = twoDigits(left % 60);
    }
    const char *kind = exam.ExamType == SingleChoice ? "MStr_SingleExamWaitGet" : "MStr_MultiExamWaitGet";
    // Any mode other than 2 or 3 leaves "00 : 00".
    return QStringLiteral("  [ ") + minutes + QStringLiteral(" : ") + seconds + QStringLiteral(" ] ")
        + console.texts.value(kind);
}

void ShowExamCountdown(Console &console, int mode, qint64 limit, qint64 ticks)
{
    const ExamState &exam = console.exam;
    // Nothing is written when ExamRunState is 2, when CurrentFunction is not 6, or when no
    // collection time is set.
    if (exam.ExamRunState == 2 || console.core.CurrentFunction != 6
        || (exam.ExamCollectMinutes == 0 && exam.ExamCollectSeconds == 0))
        return;
    QString &panel = console.mainwin.StatusPanelText[1];
    // Comparing first means a refresh is requested only when the shown minutes or seconds change,
    // not on every tick.
    if (const QString text = ExamCountdownText(console, mode, limit, ticks); text != panel) {
        panel = text;
        console.requests.refresh(console);
    }
}
