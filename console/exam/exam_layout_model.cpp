/*
 * Holds the exam setup dialog's state and rules apart from its widgets. load copies the stored
 * exam settings into the model's fields, the choose, commit and click methods change them as the
 * window forwards events, and ok checks the score ranges and the paper before writing everything
 * back to console.exam. Single-choice answers live in the grid's boxes. Multiple-choice answers
 * live in StdAnswerDraft, which the grid shows and saves one page at a time. chooseType,
 * chooseCount and clickAutoNext do nothing while loading is set; load sets it and activate clears
 * it. CountOpenExamPaper reuses the model without a window.
 */
#include "exam/exam_layout_model.h"

#include "boxcmd/answer_collection.h"
#include "boxcmd/connect_sub.h"
#include "classes/class_state.h"
#include "core/advance_options.h"
#include "core/console.h"
#include "core/message_box.h"
#include "core/runtime_state.h"
#include "core/text_variables.h"
#include "core/utilities.h"
#include "core/window_timers.h"
#include "exam/answer_keys.h"
#include "exam/answer_summary.h"
#include "exam/exam_results.h"
#include "exam/exam_settings.h"
#include "exam/exam_state.h"
#include "exam/std_answer_files.h"
#include "panel/button_panel.h"
#include "seatfaces/seat_views.h"
#include "seatmap/help_queue.h"

namespace {

// Upper bound for the question count. Multiple choice keeps OptionsPerQuestion slots per question,
// so SetupMultiSlots is how many draft and standard slots load and storePaper copy.
constexpr int SetupQuestions = 50;
constexpr int SetupMultiSlots = SetupQuestions * OptionsPerQuestion;

// Spaces around the number are ignored, and toInt gives 0 for empty or non-numeric text. Each
// caller treats 0 as out of range in its own way.
int numberOf(const QString &text) { return text.trimmed().toInt(); }

} // namespace

ExamLayoutModel::ExamLayoutModel(Console &c) : console(c) {}

void ExamLayoutModel::message(const QString &text)
{
    ShowMessage(console, text, 64, console.texts.value("MStr_Message"));
}

// Records the page for later redraws. Single choice shows the stored StdAnswers; multiple choice
// shows the working draft.
void ExamLayoutModel::showPage(int page)
{
    currentPage = page;
    const ExamState &exam = console.exam;
    grid.showPage(type, count, exam.ExamIssueQuestion, page, type == SingleChoice ? exam.StdAnswers : exam.StdAnswerDraft);
}

// Only multiple choice needs this, because its grid holds just one page of the draft. clickPage,
// paperAccepted and storePaper call it before they show another page or read the draft.
void ExamLayoutModel::savePage()
{
    if (type == MultipleChoice)
        grid.savePage(MultipleChoice, console.exam.StdAnswerDraft);
}

// Fields are 1 start, 2 end and 3 value. With perOnly the loop starts at field 3, so only the
// values go; commitFullScore uses this when the full score changes.
void ExamLayoutModel::clearSelfScoreData(bool perOnly)
{
    for (int r = 1; r <= ScoreRangeRows; ++r)
        for (int f = perOnly ? 3 : 1; f <= 3; ++f)
            rangeText[size_t(r)][size_t(f)].clear();
}

void ExamLayoutModel::chooseScoringRule(int rule)
{
    // The rule is clamped into 1..3, so 0 becomes 1 and 5 becomes 3. Choosing any rule, even the
    // current one, clears every range text and red mark; chooseType and chooseCount rely on this
    // to reset the ranges.
    scoringRule = qBound(1, rule, 3);
    rangeRed = {};
    clearSelfScoreData(false);
}

// It runs last in load and chooseType, so its unticked, disabled options and zero times override
// whatever those set.
void ExamLayoutModel::applyUnifiedRule()
{
    if (!UsesUnifiedCollection(console))
        return;
    for (CheckBoxState *check : {&stdAnswerConfirm, &collectTip, &autoNext})
        *check = {false, false};
    timeText[1] = timeText[2] = QStringLiteral("0");
    timeBoxesEnabled = false;
    timeLabelEnabled = false;
    optionFrameEnabled = false;
}

// While idle (see ExamIsIdle), Clear, Import and the type, count and answer controls are allowed.
// During a run Abort is allowed, and Finish only once pastFirst holds.
void ExamLayoutModel::applyRunState(bool idle, bool pastFirst)
{
    clearEnabled = importEnabled = idle;
    abortEnabled = !idle;
    finishEnabled = !idle && pastFirst;
    typeFrameEnabled = countEnabled = answerFrameEnabled = idle;
}

// Order matters. loading goes on first so the type and count handlers ignore the window's initial
// signals. The time rules run after the check boxes are copied so they can untick them. Letter
// mode and the unified rule come last so they override every earlier option setting.
void ExamLayoutModel::load()
{
    ExamState &exam = console.exam;
    const AdvanceOptions &o = console.options;
    loading = true;
    clearOnKey = true;
    console.runtime.dialogs.DialogResult = 2;
    exam.ClearExamAnswerFlag = false;
    timeTouched = false;

    type = exam.ExamType == MultipleChoice ? MultipleChoice : SingleChoice;
    // A stored count outside 1..50 is clamped: 0 gives 1, 80 gives 50.
    count = qBound(1, exam.ExamQuestionCount, SetupQuestions);
    fullScore = exam.ExamFullScore;
    minutes = exam.ExamCollectMinutes;
    seconds = exam.ExamCollectSeconds;

    // Box type 1 allows single choice only, so the multiple-choice option is disabled and a stored
    // multiple-choice exam opens as single choice.
    narrowWindow = o.OptBoxType == 1;
    typeOption2Enabled = !narrowWindow;
    if (narrowWindow)
        type = SingleChoice;
    // Multiple choice starts its draft as a copy of the stored answers, so edits stay out of
    // StdAnswers until storePaper runs.
    if (type == SingleChoice) {
        exam.StdAnswerDraft.fill(QString());
    } else {
        for (int slot = 1; slot <= SetupMultiSlots; ++slot)
            exam.StdAnswerDraft[size_t(slot)] = exam.StdAnswers[size_t(slot)];
    }

    chooseScoringRule(exam.ExamScoringMode);
    for (int r = 1; r <= ScoreRangeRows; ++r)
        for (int f = 1; f <= 3; ++f)
            rangeText[size_t(r)][size_t(f)] = exam.ScoreRanges[size_t(r)][size_t(f)];

    stdAnswerConfirm = {exam.ExamStdAnswerConfirm, true};
    collectTip = {exam.ExamCollectTip, true};
    autoNext = {exam.ExamAutoNext, true};
    timeBoxesEnabled = o.OptExamTime;
    timeLabelEnabled = true;
    optionFrameEnabled = true;
    if (o.OptExamTime) {
        timeText[1] = QString::number(minutes);
        timeText[2] = QString::number(seconds);
    } else {
        timeText[1].clear();
        timeText[2].clear();
    }
    // With no collection time there is nothing to advance after, so auto-next is unticked and
    // disabled. A stored auto-next in turn unticks and disables confirm and tip.
    if (minutes == 0 && seconds == 0)
        autoNext = {false, false};
    if (exam.ExamAutoNext)
        stdAnswerConfirm = collectTip = {false, false};

    // ExamIssueQuestion of at least 2 means a question has been issued, which is when Finish
    // becomes available.
    applyRunState(ExamIsIdle(console), exam.ExamIssueQuestion >= 2);
    showPage(1);
    if (console.runtime.ExamLetterMode)
        stdAnswerConfirm = collectTip = {false, false};
    compactLayout = !o.OptSelfDefScore;
    applyUnifiedRule();
}

// Changing the type starts a fresh paper: the ranges are cleared, the count becomes 1, the full
// score 100, and the draft and grid texts are emptied. Multiple choice is taken only while its
// option is enabled.
void ExamLayoutModel::chooseType(int newType)
{
    if (loading)
        return;
    chooseScoringRule(scoringRule);
    type = newType == MultipleChoice && typeOption2Enabled ? MultipleChoice : SingleChoice;
    count = 1;
    fullScore = 100;
    if (console.options.OptExamTime) {
        minutes = seconds = 0;
        timeText[1] = timeText[2] = QStringLiteral("0");
        stdAnswerConfirm = collectTip = {true, true};
    } else {
        stdAnswerConfirm.checked = collectTip.checked = true;
    }
    console.exam.StdAnswerDraft.fill(QString());
    showPage(1);
    grid.clearTexts();
    if (console.runtime.ExamLetterMode)
        stdAnswerConfirm = collectTip = {false, false};
    applyUnifiedRule();
}

// A new count, clamped to 1..50, discards the ranges and the typed answers.
void ExamLayoutModel::chooseCount(int newCount)
{
    if (loading)
        return;
    chooseScoringRule(scoringRule);
    count = qBound(1, newCount, SetupQuestions);
    console.exam.StdAnswerDraft.fill(QString());
    showPage(1);
    grid.clearTexts();
    clearOnKey = true;
}

// The typed count is taken only when it lies in 1..50 and differs from the current one. "0", "abc"
// and "60" are ignored, and retyping the same count keeps the answers.
void ExamLayoutModel::commitCountText(const QString &text)
{
    const int value = numberOf(text);
    if (value >= 1 && value <= SetupQuestions && value != count)
        chooseCount(value);
}

// 0 (which includes empty text) and anything above 100 become 100: "150" gives 100, "80" gives 80.
// Only a changed score clears the range values.
void ExamLayoutModel::commitFullScore(const QString &text)
{
    clearOnKey = true;
    const int value = numberOf(text);
    const int score = (value != 0 && value <= 100) ? value : 100;
    if (score != fullScore)
        clearSelfScoreData(true);
    fullScore = score;
}

// Each box takes 1..60; anything else becomes 0, and the box shows the stored number. When both
// times are 0, auto-next is switched off and disabled, and a previously ticked auto-next re-ticks
// confirm and tip. A nonzero time enables auto-next and, unless it is ticked, confirm and tip.
void ExamLayoutModel::commitTime(int box, const QString &text)
{
    int value = numberOf(text);
    if (value <= 0 || value > 60)
        value = 0;
    timeText[size_t(box)] = QString::number(value);
    (box == 1 ? minutes : seconds) = value;
    if (minutes == 0 && seconds == 0) {
        stdAnswerConfirm.enabled = collectTip.enabled = true;
        if (autoNext.checked)
            stdAnswerConfirm.checked = collectTip.checked = true;
        autoNext = {false, false};
    } else {
        autoNext.enabled = true;
        if (!autoNext.checked)
            stdAnswerConfirm.enabled = collectTip.enabled = true;
    }
}

// Auto-next and the confirm and tip options exclude each other. Ticking it unticks and disables
// both; unticking it ticks and enables them.
void ExamLayoutModel::clickAutoNext(bool ticked)
{
    if (loading)
        return;
    autoNext.checked = ticked;
    if (ticked)
        stdAnswerConfirm = collectTip = {false, false};
    else
        stdAnswerConfirm = collectTip = {true, true};
}

void ExamLayoutModel::clickPage(int page)
{
    savePage();
    showPage(page);
}

// The value field (3) is passed 100 as its limit, and the start and end fields the question count.
void ExamLayoutModel::commitRangeField(int row, int field, const QString &text)
{
    clearOnKey = true;
    rangeText[size_t(row)][size_t(field)] = CommitRangeField(text, field == 3 ? 100 : count);
}

// Keeps the text so that answerFocusOut can tell whether the box changed.
void ExamLayoutModel::answerFocusIn(int box)
{
    clearOnKey = true;
    rememberedText = grid.box(box).text;
}

void ExamLayoutModel::answerFocusOut(int box)
{
    if (grid.box(box).text != rememberedText)
        grid.box(box).color = grid.normalColor(box);
}

// Only Backspace (code 8) and answer characters allowed by OptMaxAnswer are accepted; others
// return -1. A box that already holds an answer is overwritten only while clearOnKey is set, that
// is just after focus or navigation. Backspace always empties the box. After a change the focus
// moves on as Enter would.
int ExamLayoutModel::answerKey(int box, QChar key)
{
    const bool backspace = key == QChar(8);
    if (!backspace && !IsAnswerChar(key, console.options.OptMaxAnswer))
        return -1;
    AnswerBox &b = grid.box(box);
    if (!b.text.isEmpty() && !backspace && !clearOnKey)
        return -1;
    if (!backspace && console.options.OptBoxType >= 4)
        key = QChar(LetterToDigitCode(key.unicode()));
    clearOnKey = false;
    b.text = backspace ? QString() : QString(key);
    return answerNavigate(box, GridKey::Enter);
}

// Single choice navigates over the first count boxes, multiple choice over the grid's enabled
// boxes.
int ExamLayoutModel::answerNavigate(int box, GridKey key)
{
    clearOnKey = true;
    const int n = type == SingleChoice ? count : grid.highestEnabled();
    return grid.navigate(box, key, n, type == SingleChoice && count == 1);
}

// Enabled boxes get their normal colour back; disabled ones keep theirs.
void ExamLayoutModel::clearPaper()
{
    console.exam.StdAnswerDraft.fill(QString());
    for (int i = 1; i <= grid.boxCount(); ++i) {
        AnswerBox &b = grid.box(i);
        b.text.clear();
        if (b.enabled)
            b.color = grid.normalColor(i);
    }
}

void ExamLayoutModel::importChosen(const QString &path)
{
    // ImportChosenFile passes the lambda the file to load. Multiple choice redraws page 1
    // afterwards from the draft.
    ImportChosenFile(console, path, [this](const QString &found) {
        if (type == SingleChoice) {
            currentPage = 1;
            return ImportSingleStdAnswers(console, grid, found, count);
        }
        const int result = ImportMultiStdAnswers(console, grid, found, count);
        showPage(1);
        return result;
    });
}

// Returns the exam to the idle state that ExamIsIdle tests (run state 2, question 1), then redraws
// page 1, re-enables the setup controls and redraws the seats.
void ExamLayoutModel::endRunInDialog()
{
    ExamState &exam = console.exam;
    exam.ExamRunState = 2;
    exam.ExamIssueQuestion = 1;
    showPage(1);
    applyRunState(true, false);
    exam.ClearExamAnswerFlag = true;
    DrawSeatsExam(console, 0, false);
}

// Cancelling the question leaves the exam running. Aborting discards every collected answer before
// the exam returns to idle.
void ExamLayoutModel::abortExam()
{
    if (ShowMessage(console, console.texts.value("MStr_InterruptExam"), 68, console.texts.value("MStr_Message"), true)
        == MsgCancel)
        return;
    console.exam.ExamQuestionsCollected = 0;
    console.exam.ExamRunState = 2;
    ClearStudentAnswers(console);
    endRunInDialog();
    ConnectSub::StartExamMode(console);
    ShowAnswerSummary(console);
    RefreshLiveQuestionStats(console);
    MarkLiveStatsAnswer(console);
    SetIssueButtonTip(console, "MStr_OutQuestion");
}

// Unlike abortExam, finishing keeps the collected answers and stores the current count as the
// exam's question count.
void ExamLayoutModel::finishExam()
{
    if (ShowMessage(console, console.texts.value("MStr_PreFinishExam"), 68, console.texts.value("MStr_Message"), true)
        == MsgCancel)
        return;
    CenterMouseCursor(console);
    message(console.texts.value("MStr_ExamFinish"));
    console.exam.ExamQuestionCount = count;
    endRunInDialog();
    ShowAnswerSummary(console);
    ConnectSub::StartExamMode(console);
    RefreshLiveQuestionStats(console);
    MarkLiveStatsAnswer(console);
    SetIssueButtonTip(console, "MStr_OutQuestion");
}

// Refuses in priority order, with one message giving how many answers are affected: query answers,
// then blank answers (but only in strict mode), then repeated answers, which also redraw the
// current page.
bool ExamLayoutModel::paperAccepted()
{
    const bool strict = autoNext.checked || console.runtime.ExamLetterMode || UsesUnifiedCollection(console);
    OpenAnswerCount open;
    if (type == SingleChoice) {
        open = CountOpenSingle([this](int q) { return grid.box(q).text; }, count);
    } else {
        savePage();
        open = CountOpenMulti(console.exam.StdAnswerDraft, count);
    }
    const auto refuse = [&](const char *first, int n, const char *second) {
        message(OpenAnswersMessage(console, QString(), first, n, second));
        return false;
    };
    if (open.query > 0)
        return refuse("MStr_AnswerQuestion_1", open.query, "MStr_AnswerQuestion_2");
    if (open.blank > 0 && strict)
        return refuse("MStr_AnswerNoAssign_1", open.blank, "MStr_AnswerNoAssign_2");
    if (open.repeat > 0) {
        refuse("MStr_AnswerDuplex_1", open.repeat, "MStr_AnswerDuplex_2");
        showPage(currentPage);
        return false;
    }
    return true;
}

// Single choice copies all 50 grid boxes, and multiple choice every draft slot. Each non-empty
// answer other than "?" is then normalized after DetectAnswerAlphabet runs.
void ExamLayoutModel::storePaper()
{
    ExamState &exam = console.exam;
    if (type == SingleChoice) {
        for (int q = 1; q <= SetupQuestions; ++q)
            exam.StdAnswers[size_t(q)] = grid.box(q).text;
    } else {
        savePage();
        for (int slot = 1; slot <= SetupMultiSlots; ++slot)
            exam.StdAnswers[size_t(slot)] = exam.StdAnswerDraft[size_t(slot)];
    }
    DetectAnswerAlphabet(console);
    for (int slot = 1; slot <= SetupMultiSlots; ++slot) {
        QString &answer = exam.StdAnswers[size_t(slot)];
        if (!answer.isEmpty() && answer != u'?')
            answer = NormalizeAnswerKey(console, answer);
    }
    exam.ExamType = quint8(type);
    exam.ExamQuestionCount = count;
    exam.ExamFullScore = qint16(fullScore);
}

// The range check always writes back the adjusted rows and red marks, so a refused OK still shows
// which fields were wrong. The paper is stored only while the exam is idle.
bool ExamLayoutModel::ok()
{
    const ScoreRangeCheck ranges = AdjustSelfScoreField(scoringRule, rangeText, fullScore, count);
    rangeText = ranges.rows;
    rangeRed = ranges.red;
    if (!ranges.accepted) {
        message(console.texts.value(ranges.message));
        return false;
    }
    // Nothing is stored while the paper is refused.
    if (!paperAccepted())
        return false;

    ExamState &exam = console.exam;
    exam.ExamScoringMode = qint16(scoringRule);
    for (int r = 1; r <= ScoreRangeRows; ++r)
        for (int f = 1; f <= 3; ++f)
            exam.ScoreRanges[size_t(r)][size_t(f)] = rangeText[size_t(r)][size_t(f)];
    exam.ExamCollectMinutes = minutes;
    exam.ExamCollectSeconds = seconds;
    if (ExamIsIdle(console))
        storePaper();
    exam.ExamStdAnswerConfirm = stdAnswerConfirm.checked;
    exam.ExamCollectTip = collectTip.checked;
    exam.ExamAutoNext = autoNext.checked;
    // The forced-get timer is changed only when a time was edited during a run (Import disabled).
    // It is started with its tick counter reset when a time is set, and stopped when both times
    // are 0.
    if (!importEnabled && timeTouched) {
        if (minutes > 0 || seconds > 0) {
            SetWindowTimer(console, QStringLiteral("ForceGetTimer"), true, 100);
            exam.ForceGetTicks = 0;
        } else {
            SetWindowTimer(console, QStringLiteral("ForceGetTimer"), false, 0);
        }
    }
    // In help mode the queue is emptied, and box calls are switched off and then set again from
    // IsBoxCallAllowed.
    if (console.classes.BoxHelpMode) {
        ClearHelpQueue(console);
        ConnectSub::SetBoxCallEnable(console, false);
        ConnectSub::SetBoxCallEnable(console, IsBoxCallAllowed(console));
    }
    ShowAnswerSummary(console);
    MarkLiveStatsAnswer(console);
    ConnectSub::SetAnswerPadMode(console);
    console.runtime.dialogs.DialogResult = 1;
    return true;
}

// load's side effects on console state happen here too: DialogResult, ClearExamAnswerFlag and, for
// multiple choice, the draft refilled from StdAnswers.
OpenAnswerCount CountOpenExamPaper(Console &console)
{
    // The setup dialog loaded without being shown, as the count always ran.
    ExamLayoutModel model(console);
    model.load();
    const int n = qBound(1, console.exam.ExamQuestionCount, SetupQuestions);
    if (model.type == SingleChoice)
        return CountOpenSingle([&model](int q) { return model.grid.box(q).text; }, n);
    model.grid.savePage(MultipleChoice, console.exam.StdAnswerDraft);
    return CountOpenMulti(console.exam.StdAnswerDraft, n);
}
