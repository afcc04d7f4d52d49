/*
 * Holds the listening exam dialog's state and rules: the chosen tab (paper A or B), answer type,
 * seat pattern, question count, full-score text and answer grid. Papers A and B live in the exam
 * state's ListenStdAnswers slots. The grid shows one page of the current paper at a time, so every
 * tab or page change first saves the shown page with savePage and then shows the new one. load()
 * copies the active papers into the working ones. ok() checks them, and only in run state 2 copies
 * them back, applies the seat pattern and updates the status bar.
 */
#include "exam/ear_exam_layout_model.h"

#include "classes/classes.h"
#include "core/advance_options.h"
#include "core/console.h"
#include "core/console_requests.h"
#include "core/core_state.h"
#include "core/main_windows_state.h"
#include "core/message_box.h"
#include "core/seat_tables_state.h"
#include "core/text_variables.h"
#include "exam/answer_keys.h"
#include "exam/answer_summary.h"
#include "exam/exam_settings.h"
#include "exam/exam_state.h"
#include "exam/std_answer_files.h"
#include "seatmap/mode_flags.h"
#include "seatmap/seat_colors.h"
#include "seatmap/seat_table_ops.h"

namespace {

// Zero for text that is not a number.
int numberOf(const QString &text) { return text.trimmed().toInt(); }

} // namespace

EarExamLayoutModel::EarExamLayoutModel(Console &c) : console(c) {}

AnswerSlots &EarExamLayoutModel::paper(int which)
{
    // Paper 1 is A; any other value is B.
    return which == 1 ? console.exam.ListenStdAnswersA : console.exam.ListenStdAnswersB;
}

void EarExamLayoutModel::showPaper(int which, int page)
{
    grid.showPage(type, count, 0, page, paper(which));
}

void EarExamLayoutModel::load()
{
    ExamState &exam = console.exam;
    loading = true;
    // Any stored type other than multiple choice loads as single choice.
    type = exam.ExamType == MultipleChoice ? MultipleChoice : SingleChoice;
    exam.ListenStdAnswersA.fill(QString());
    exam.ListenStdAnswersB.fill(QString());
    // A plan of the group broadcast other than the two exam patterns shows
    // as none.
    const int plan = console.modeFlags.BroadcastPlan;
    seatPattern = (plan >= 0 && plan <= 2) ? plan : 0;
    count = qBound(1, exam.ExamQuestionCount, MaxExamQuestions);
    fullScoreText = QString::number(exam.ExamFullScore);
    // The working papers start as copies of the active ones, so edits stay apart from the exam
    // until ok().
    exam.ListenStdAnswersA = exam.ListenActiveA;
    exam.ListenStdAnswersB = exam.ListenActiveB;
    showPaper(tab, 1);
    // Run state 1 locks the settings; the form then enables only Abort and the options in force.
    runLocked = exam.ExamRunState == 1;
}

void EarExamLayoutModel::chooseTab(int newTab)
{
    // Saves the shown page before switching; any tab other than 2 becomes 1.
    grid.savePage(type, paper(tab));
    tab = newTab == 2 ? 2 : 1;
    showPaper(tab, 1);
}

void EarExamLayoutModel::clickPage(int page)
{
    grid.savePage(type, paper(tab));
    showPaper(tab, page);
}

void EarExamLayoutModel::chooseCount(int newCount)
{
    // Ignored while loading is set, as is chooseType.
    if (loading)
        return;
    count = qBound(1, newCount, MaxExamQuestions);
    showPaper(tab, 1);
}

void EarExamLayoutModel::chooseType(int newType)
{
    if (loading)
        return;
    type = newType == MultipleChoice ? MultipleChoice : SingleChoice;
    // Changing the type also resets the count to 1 and the full score to 100, and empties both
    // papers.
    count = 1;
    fullScoreText = QStringLiteral("100");
    console.exam.ListenStdAnswersA.fill(QString());
    console.exam.ListenStdAnswersB.fill(QString());
    showPaper(tab, 1);
}

void EarExamLayoutModel::commitFullScore(const QString &text)
{
    const int value = numberOf(text);
    // Zero, text that is no number, and values above 100 all become "100"; " 85 " becomes "85".
    fullScoreText = (value != 0 && value <= 100) ? QString::number(value) : QStringLiteral("100");
}

void EarExamLayoutModel::answerFocusOut(int box)
{
    // A box whose text differs from rememberedText turns white.
    if (grid.box(box).text != rememberedText)
        grid.box(box).color = AnswerBoxColor::White;
}

bool EarExamLayoutModel::answerKey(int box, QChar key)
{
    // Character 8 clears the box, and an accepted key replaces its text, so a box holds at most
    // one option. The return value tells the form whether to redraw the box.
    if (key == QChar(8)) {
        grid.box(box).text.clear();
        return true;
    }
    if (!IsAnswerChar(key, console.options.OptMaxAnswer))
        return false;
    grid.box(box).text = QString(key);
    return true;
}

int EarExamLayoutModel::answerNavigate(int box, GridKey key) const
{
    // Single choice moves within the question count; multiple choice moves within the highest
    // enabled box.
    const int n = type == SingleChoice ? count : grid.highestEnabled();
    return grid.navigate(box, key, n, type == SingleChoice && count == 1);
}

void EarExamLayoutModel::clearPaper()
{
    // Empties the whole current paper, not only the shown page, and then the enabled boxes of the
    // grid.
    paper(tab).fill(QString());
    for (int i = 1; i <= grid.boxCount(); ++i) {
        AnswerBox &b = grid.box(i);
        if (b.enabled) {
            b.text.clear();
            b.color = AnswerBoxColor::White;
        }
    }
}

void EarExamLayoutModel::importChosen(const QString &path)
{
    // The importer writes into the grid for the current tab, then page 1 of the paper is shown
    // again; its result goes back to ImportChosenFile.
    ImportChosenFile(console, path, [this](const QString &found) {
        const int result = type == SingleChoice ? ImportListenSingleAnswers(console, grid, found, count, tab)
                                                : ImportListenMultiAnswers(console, grid, found, count, tab);
        showPaper(tab, 1);
        return result;
    });
}

void EarExamLayoutModel::abortExam()
{
    // Cancel leaves the exam as it is; otherwise run state 2 unlocks the dialog.
    if (ShowMessage(console, console.texts.value("MStr_InterruptExam"), 68, console.texts.value("MStr_Message"), true)
        == MsgCancel)
        return;
    console.exam.ExamRunState = 2;
    runLocked = false;
}

bool EarExamLayoutModel::paperComplete(int which)
{
    const QString mark = which == 1 ? QStringLiteral("(A)  ") : QStringLiteral("(B)  ");
    const AnswerSlots &entries = paper(which);
    const OpenAnswerCount open = type == SingleChoice
        ? CountOpenSingle([&entries](int q) { return entries[size_t(q)]; }, count)
        : CountOpenMulti(entries, count);
    const auto refuse = [&](const char *first, int n, const char *second) {
        ShowMessage(console, OpenAnswersMessage(console, mark, first, n, second), 64, console.texts.value("MStr_Message"));
        return false;
    };
    // Only the first kind of problem is reported, in this order: queried, unassigned, then
    // duplicate answers.
    if (open.query > 0)
        return refuse("MStr_AnswerQuestion_1", open.query, "MStr_AnswerQuestion_2");
    if (open.blank > 0)
        return refuse("MStr_AnswerNoAssign_1", open.blank, "MStr_AnswerNoAssign_2");
    if (open.repeat > 0)
        return refuse("MStr_AnswerDuplex_1", open.repeat, "MStr_AnswerDuplex_2");
    return true;
}

bool EarExamLayoutModel::ok()
{
    grid.savePage(type, paper(tab));
    showPaper(tab, 1);
    // Paper B is checked only when a seat pattern is chosen.
    if (!paperComplete(1) || (seatPattern != 0 && !paperComplete(2)))
        return false;
    ExamState &exam = console.exam;
    // The full score is stored even while an exam runs; everything else waits for run state 2.
    exam.ExamFullScore = qint16(numberOf(fullScoreText));
    if (exam.ExamRunState != 2)
        return true;
    exam.ListenActiveA = exam.ListenStdAnswersA;
    exam.ListenActiveB = exam.ListenStdAnswersB;
    exam.ExamType = quint8(type);
    exam.ExamQuestionCount = count;
    ShowAnswerSummary(console);
    int &plan = console.modeFlags.BroadcastPlan;
    // An unchanged seat pattern leaves the seat grouping alone.
    if (seatPattern == plan)
        return true;
    plan = seatPattern;
    ResetSeatTeams(console);
    ClearGroupPickState(console);
    std::array<QString, 7> &panels = console.mainwin.StatusPanelText;
    // Patterns 1 and 2 clear panels 3 and 4 and group the seats; pattern 0 shows the summary again
    // and resets the colors.
    switch (seatPattern) {
    case 1:
        panels[3].clear();
        panels[4].clear();
        GroupExamByColumn(console);
        break;
    case 2:
        panels[3].clear();
        panels[4].clear();
        GroupBroadcastQuincunx(console);
        break;
    default:
        ShowAnswerSummary(console);
        ResetSeatColors(console);
        break;
    }
    console.requests.refresh(console);
    const int seats = std::min(console.core.SeatCount, MaxSeats);
    // Each seat's group color, other than -1, becomes the back color of its seat shape.
    for (int seat = 1; seat <= seats; ++seat) {
        const qint32 color = console.seats.SeatInfo[seat].GroupColor;
        if (color != -1)
            console.seats.controls.edit(SeatElement::BackColorShap, seat).BackColor = color;
    }
    return true;
}
