/*
 * Holds the logic of the two standard-answer dialogs and decides whether one is shown at all. Each
 * model sets DialogResult to 2 when it is built, so any close other than OK or a successful Enter
 * reports Cancel. The form hands each key to the model as a StdAnswerKey, first through keyDown
 * for editing and moving, then through keyPress for closing and for typed answers. AskStdAnswer
 * runs the matching form modally and turns DialogResult into its return value of 1 or 2.
 */
#include "exam/std_answer_dialogs.h"

#include "core/console.h"
#include "core/runtime_state.h"
#include "core/utilities.h"
#include "exam/answer_keys.h"
#include "exam/exam_state.h"
#include "exam/std_multi_answer_form.h"
#include "exam/std_single_answer_form.h"

namespace {

// Empty when ExamIssueQuestion is not a valid question index, so callers treat the answer as open
// and nothing is read out of range.
QString issuedAnswer(const Console &console)
{
    const int question = console.exam.ExamIssueQuestion;
    return isExamQuestion(question) ? console.exam.StdAnswers[size_t(question)] : QString();
}

// Enter and Escape close the dialog; every key then passes the answer
// alphabet, and an answer goes where `target` says.
void takeKey(Console &console, StdAnswerKey key, const QString &typed, bool &closeRequested, QString &target)
{
    // The close is only requested here; a character typed in the same event is still normalized
    // and can still replace the target.
    if (key == StdAnswerKey::Enter || key == StdAnswerKey::Escape)
        closeRequested = true;
    const QString answer = NormalizeAnswerKey(console, typed);
    if (!answer.isEmpty())
        target = answer;
}

// Blank text, or a lone "?" after trimming, counts as no answer yet, so " ? " is open here.
bool isOpen(const QString &answer)
{
    const QString trimmed = answer.trimmed();
    return trimmed.isEmpty() || trimmed == u'?';
}

} // namespace

StdSingleAnswerModel::StdSingleAnswerModel(Console &console) : console_(console)
{
    // Preset to Cancel; only Enter with text or the OK button raise it to 1.
    console.runtime.dialogs.DialogResult = 2;
    const QString answer = issuedAnswer(console);
    text = isOpen(answer) ? QString() : answer;
}

void StdSingleAnswerModel::keyPress(StdAnswerKey key, const QString &typed)
{
    // The text is checked before this key is applied, so Enter on an empty box closes the dialog
    // as Cancel.
    if (key == StdAnswerKey::Enter && !text.trimmed().isEmpty())
        console_.runtime.dialogs.DialogResult = 1;
    takeKey(console_, key, typed, closeRequested, text);
}

void StdSingleAnswerModel::keyDown(StdAnswerKey key)
{
    if (key == StdAnswerKey::Delete)
        text.clear();
}

void StdSingleAnswerModel::pressOk()
{
    console_.runtime.dialogs.DialogResult = 1;
    closeRequested = true;
}

void StdSingleAnswerModel::unload()
{
    const int question = console_.exam.ExamIssueQuestion;
    // Nothing is written back when ExamIssueQuestion is out of range.
    if (isExamQuestion(question))
        console_.exam.StdAnswers[size_t(question)] = text;
}

StdMultiAnswerModel::StdMultiAnswerModel(Console &console) : console_(console)
{
    console.runtime.dialogs.DialogResult = 2;
    // Open options are skipped and the rest are packed from box 1 upward: A, ?, C, blank, blank
    // gives box 1 A and box 2 C, and boxes 3 to 5 stay empty.
    int box = 1;
    for (int row = 1; row <= OptionsPerQuestion; ++row) {
        const QString option = console.exam.AnswerGroups[size_t(row)].Answer;
        if (!isOpen(option))
            boxes[size_t(box++)] = option;
    }
}

bool StdMultiAnswerModel::okEnabled() const
{
    // Index 0 is unused, so the search starts at box 1.
    return std::any_of(boxes.begin() + 1, boxes.end(), [](const QString &b) { return !b.trimmed().isEmpty(); });
}

void StdMultiAnswerModel::store()
{
    for (int row = 1; row <= OptionsPerQuestion; ++row)
        console_.exam.AnswerGroups[size_t(row)].Answer = boxes[size_t(row)];
    SortMultiStdAnswer(console_);
}

void StdMultiAnswerModel::keyPress(StdAnswerKey key, const QString &typed)
{
    if (key == StdAnswerKey::Enter) {
        // Read before store(), which runs even when every box is empty; in that case the result
        // stays Cancel.
        const bool any = okEnabled();
        store();
        if (any)
            console_.runtime.dialogs.DialogResult = 1;
    }
    takeKey(console_, key, typed, closeRequested, boxes[size_t(current)]);
}

void StdMultiAnswerModel::keyDown(StdAnswerKey key)
{
    switch (key) {
    case StdAnswerKey::Left:
    case StdAnswerKey::Up:
    // Tab moves backward, like Left and Up. Both directions wrap: Left from box 1 goes to box 5,
    // and Right from box 5 goes to box 1.
    case StdAnswerKey::Tab: current = current == 1 ? OptionsPerQuestion : current - 1; break;
    case StdAnswerKey::Right:
    case StdAnswerKey::Down: current = current == OptionsPerQuestion ? 1 : current + 1; break;
    case StdAnswerKey::Home: current = 1; break;
    case StdAnswerKey::End: current = OptionsPerQuestion; break;
    case StdAnswerKey::Delete: boxes[size_t(current)].clear(); break;
    default: break;
    }
}

void StdMultiAnswerModel::pressOk()
{
    store();
    console_.runtime.dialogs.DialogResult = 1;
    closeRequested = true;
}

int AskStdAnswer(Console &console)
{
    ExamState &exam = console.exam;
    bool ask = exam.ExamStdAnswerConfirm;
    if (exam.ExamType == SingleChoice) {
        // The stored answer as it stands: "?" or blank is open, a question
        // mark between blanks is an answer.
        const QString answer = issuedAnswer(console);
        ask = ask || answer == u'?' || answer.trimmed().isEmpty();
    } else {
        // For multiple choice only a row that trims to "?" forces the dialog; blank rows do not.
        for (int row = 1; row <= OptionsPerQuestion; ++row)
            ask = ask || exam.AnswerGroups[size_t(row)].Answer.trimmed() == u'?';
    }
    if (!ask) {
        if (exam.ExamType != SingleChoice)
            SortMultiStdAnswer(console);
        return 1;
    }
    CenterMouseCursor(console);
    if (exam.ExamType == SingleChoice) {
        StdSingleAnswerForm form(console);
        form.exec();
    } else {
        StdMultiAnswerForm form(console);
        form.exec();
    }
    // Any result other than 1, including the preset 2, is reported as a cancel.
    return console.runtime.dialogs.DialogResult == 1 ? 1 : 2;
}

StdAnswerKey StdAnswerKeyOf(int qtKey)
{
    switch (qtKey) {
    // The main Return key and the keypad Enter both count as Enter, and Backtab maps to Tab, so it
    // also moves backward.
    case Qt::Key_Return:
    case Qt::Key_Enter: return StdAnswerKey::Enter;
    case Qt::Key_Escape: return StdAnswerKey::Escape;
    case Qt::Key_Delete: return StdAnswerKey::Delete;
    case Qt::Key_Left: return StdAnswerKey::Left;
    case Qt::Key_Up: return StdAnswerKey::Up;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return StdAnswerKey::Tab;
    case Qt::Key_Right: return StdAnswerKey::Right;
    case Qt::Key_Down: return StdAnswerKey::Down;
    case Qt::Key_Home: return StdAnswerKey::Home;
    case Qt::Key_End: return StdAnswerKey::End;
    default: return StdAnswerKey::Other;
    }
}
