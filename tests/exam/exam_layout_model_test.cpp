// The exam setup dialog's rules without its window: opening by the exam's
// state, type and count changes, the time and option rules, OK with its
// standard-answer checks, Abort and Finish.
#include "exam_fixture.h"

#include "classes/class_state.h"
#include "core/advance_options.h"
#include "core/main_windows_state.h"
#include "core/runtime_state.h"
#include "exam/exam_dialog_style.h"
#include "exam/exam_layout_model.h"
#include "exam/exam_results.h"
#include "exam/exam_state.h"
#include "exam/one_statistics_form.h"
#include "exam/results_state.h"
#include "mainwin/mainwin_state.h"
#include "panel/panel_state.h"

#include <QLineEdit>

#include <QDir>
#include <QFile>
#include <QTimer>

namespace {

// Sets the same options as the window tests: box type 3, exam time and self-defined scoring on,
// box help mode off.
class SetupDialog : public ExamTest {
protected:
    SetupDialog()
    {
        c().options.OptBoxType = 3;
        c().options.OptExamTime = true;
        c().options.OptSelfDefScore = true;
        c().classes.BoxHelpMode = false;
    }
    // Each call builds a new model and runs load before activate. The previous model is destroyed,
    // so a reference returned by an earlier call must not be used after the next one.
    ExamLayoutModel &open()
    {
        model = std::make_unique<ExamLayoutModel>(c());
        model->load();
        model->activate();
        return *model;
    }
    // Writes texts straight into boxes 1, 2, 3 and so on, without answerKey, so no upper-casing,
    // key check or focus step takes place.
    void type(std::initializer_list<const char *> answers)
    {
        int i = 1;
        for (const char *a : answers)
            model->grid.box(i++).text = QString::fromLatin1(a);
    }
    std::unique_ptr<ExamLayoutModel> model;
};

} // namespace

// Opening copies the stored settings into the model and the stored paper into both StdAnswerDraft
// and the grid. 23 questions at ten per page need three page buttons (1 to 10, 11 to 20, 21 to
// 23). Opening also clears ClearExamAnswerFlag and sets the dialog result to 2.
TEST_F(SetupDialog, OpensWithTheExamsSettings)
{
    ExamState &e = c().exam;
    e.ExamType = 2;
    e.ExamQuestionCount = 23;
    e.ExamFullScore = 80;
    e.ExamCollectMinutes = 0;
    e.ExamCollectSeconds = 0;
    e.ExamAutoNext = true;
    e.ExamScoringMode = 2;
    e.ScoreRanges[1] = {QString(), "1", "23", "80"};
    e.StdAnswers[MultiAnswerSlot(4, 1)] = QStringLiteral("B");
    e.ClearExamAnswerFlag = true;
    ExamLayoutModel &m = open();
    EXPECT_EQ(m.type, 2);
    EXPECT_EQ(m.count, 23);
    EXPECT_EQ(m.fullScore, 80);
    EXPECT_EQ(m.scoringRule, 2);
    EXPECT_EQ(m.rangeText[1][3], QStringLiteral("80"));
    EXPECT_EQ(e.StdAnswerDraft[MultiAnswerSlot(4, 1)], QStringLiteral("B"));
    EXPECT_EQ(m.grid.box(MultiAnswerSlot(4, 1)).text, QStringLiteral("B"));
    EXPECT_EQ(m.grid.pageButtons(), 3);
    EXPECT_FALSE(e.ClearExamAnswerFlag);
    EXPECT_EQ(c().runtime.dialogs.DialogResult, 2);
    // No time: no automatic question change, which keeps the two checks off.
    EXPECT_FALSE(m.autoNext.enabled);
    EXPECT_FALSE(m.autoNext.checked);
    EXPECT_FALSE(m.stdAnswerConfirm.enabled);
    EXPECT_TRUE(m.clearEnabled);
    EXPECT_FALSE(m.abortEnabled);
    EXPECT_FALSE(m.finishEnabled);
}

// The paper counts as idle only in run state 2 with question 1 issued; run state 2 with question 3
// issued still locks it. Finish needs an issued question above 1 in either run state. Abort is
// enabled exactly when the paper is locked.
TEST_F(SetupDialog, TheRunStateLocksThePaper)
{
    struct Case {
        int runState;
        int issue;
        bool idle;
        bool finish;
    };
    const Case cases[] = {{2, 1, true, false}, {2, 3, false, true}, {1, 3, false, true}, {1, 1, false, false}};
    for (const Case &k : cases) {
        c().exam.ExamRunState = quint8(k.runState);
        c().exam.ExamIssueQuestion = k.issue;
        ExamLayoutModel &m = open();
        EXPECT_EQ(m.clearEnabled, k.idle) << k.runState << k.issue;
        EXPECT_EQ(m.importEnabled, k.idle);
        EXPECT_EQ(m.typeFrameEnabled, k.idle);
        EXPECT_EQ(m.countEnabled, k.idle);
        EXPECT_EQ(m.answerFrameEnabled, k.idle);
        EXPECT_EQ(m.abortEnabled, !k.idle);
        EXPECT_EQ(m.finishEnabled, k.finish);
    }
}

// Box type 1 forces type 1 even though the exam is stored as type 2. It also disables the type 2
// option and narrows the window.
TEST_F(SetupDialog, BoxTypeOneAndTheUnifiedCollectionLimitTheDialog)
{
    c().options.OptBoxType = 1;
    c().exam.ExamType = 2;
    EXPECT_EQ(open().type, 1);
    EXPECT_FALSE(model->typeOption2Enabled);
    EXPECT_TRUE(model->narrowWindow);

    // Box type 4 with the student display on and the forced single collection off disables the
    // confirmation, the automatic change, the time boxes and the option frame, and shows 0
    // minutes, while the model keeps the stored 2.
    c().options.OptBoxType = 4;
    c().options.OptStudentLcdDisp = true;
    c().options.OptForceExamOneGet = false;
    c().exam.ExamCollectMinutes = 2;
    c().exam.ExamStdAnswerConfirm = true;
    ExamLayoutModel &m = open();
    EXPECT_FALSE(m.stdAnswerConfirm.checked || m.stdAnswerConfirm.enabled);
    EXPECT_FALSE(m.autoNext.checked || m.autoNext.enabled);
    EXPECT_EQ(m.timeText[1], QStringLiteral("0"));
    EXPECT_FALSE(m.timeBoxesEnabled);
    EXPECT_FALSE(m.optionFrameEnabled);
    EXPECT_EQ(m.minutes, 2) << "the dialog keeps the stored minutes";

    // In letter mode the confirmation is unchecked and the collection tip is disabled, even with
    // the student display off.
    c().options.OptStudentLcdDisp = false;
    c().runtime.ExamLetterMode = true;
    ExamLayoutModel &lettered = open();
    EXPECT_FALSE(lettered.stdAnswerConfirm.checked || lettered.collectTip.enabled);
    c().options.OptSelfDefScore = false;
    EXPECT_TRUE(open().compactLayout);
}

// A count change clears the grid and the range fields; counts above 50 are clamped to 50.
TEST_F(SetupDialog, ATypeOrCountChangeStartsThePaperAfresh)
{
    c().exam.ExamQuestionCount = 10;
    c().exam.StdAnswers[3] = QStringLiteral("A");
    ExamLayoutModel &m = open();
    m.chooseScoringRule(2);
    m.rangeText[1] = {QString(), "1", "10", "5"};
    EXPECT_EQ(m.grid.box(3).text, QStringLiteral("A"));
    m.chooseCount(11);
    EXPECT_EQ(m.count, 11);
    EXPECT_EQ(m.grid.box(3).text, QString());
    EXPECT_EQ(m.rangeText[1][1], QString());
    EXPECT_TRUE(m.grid.box(11).enabled);
    m.chooseCount(60);
    EXPECT_EQ(m.count, 50);

    // A type change resets more: count 1, full score 100, minutes 0 with a time text of 0, and the
    // confirmation checked and enabled again.
    m.commitTime(1, QStringLiteral("3"));
    m.fullScore = 70;
    m.chooseType(2);
    EXPECT_EQ(m.type, 2);
    EXPECT_EQ(m.count, 1);
    EXPECT_EQ(m.fullScore, 100);
    EXPECT_EQ(m.minutes, 0);
    EXPECT_EQ(m.timeText[1], QStringLiteral("0"));
    EXPECT_TRUE(m.stdAnswerConfirm.checked && m.stdAnswerConfirm.enabled);

    // While loading the handlers do nothing.
    m.loading = true;
    m.chooseCount(5);
    EXPECT_EQ(m.count, 1);
}

// Committing the same full score keeps the range points. A different score empties the points
// column (index 3) but keeps the first-question column (index 1).
TEST_F(SetupDialog, FullScoreAndTimesKeepTheirRules)
{
    ExamLayoutModel &m = open();
    m.chooseScoringRule(2);
    m.rangeText[1] = {QString(), "1", "", "5"};
    m.commitFullScore(QStringLiteral("100"));
    EXPECT_EQ(m.rangeText[1][3], QStringLiteral("5")) << "the same full score keeps the points";
    m.commitFullScore(QStringLiteral("80"));
    EXPECT_EQ(m.fullScore, 80);
    EXPECT_EQ(m.rangeText[1][3], QString());
    EXPECT_EQ(m.rangeText[1][1], QStringLiteral("1"));
    // Each of 0, empty and 101 is rejected and sets the full score to 100, not back to the
    // previous 80.
    for (const char *bad : {"0", "", "101"}) {
        m.commitFullScore(QString::fromLatin1(bad));
        EXPECT_EQ(m.fullScore, 100) << bad;
    }

    m.commitTime(2, QStringLiteral("30"));
    EXPECT_TRUE(m.autoNext.enabled);
    m.clickAutoNext(true);
    EXPECT_FALSE(m.stdAnswerConfirm.enabled || m.stdAnswerConfirm.checked);
    // 61 seconds is rejected: the seconds drop to 0, the automatic change turns off, and the
    // confirmation comes back enabled and checked.
    m.commitTime(2, QStringLiteral("61"));
    EXPECT_EQ(m.seconds, 0);
    EXPECT_EQ(m.timeText[2], QStringLiteral("0"));
    EXPECT_FALSE(m.autoNext.enabled || m.autoNext.checked);
    EXPECT_TRUE(m.stdAnswerConfirm.enabled && m.stdAnswerConfirm.checked);
}

// answerKey returns the box to focus next, or -1 when the key is refused. With three questions,
// box 3 wraps to 1.
TEST_F(SetupDialog, AnswerBoxesTakeOneKeyAndStepOn)
{
    c().exam.ExamQuestionCount = 3;
    ExamLayoutModel &m = open();
    m.answerFocusIn(1);
    EXPECT_EQ(m.answerKey(1, u'B'), 2);
    EXPECT_EQ(m.grid.box(1).text, QStringLiteral("B"));
    EXPECT_EQ(m.answerKey(3, u'F'), -1) << "beyond five choices";
    EXPECT_EQ(m.answerKey(3, u'2'), 1) << "after the last question back to box 1";
    // Backspace (character 8) empties box 2 and returns 3.
    EXPECT_EQ(m.answerKey(2, QChar(8)), 3);
    EXPECT_EQ(m.grid.box(2).text, QString());
    // With box type 4 and nine choices, F is accepted and is shown as the digit 6.
    c().options.OptBoxType = 4;
    c().options.OptMaxAnswer = true;
    m.answerKey(2, u'F');
    EXPECT_EQ(m.grid.box(2).text, QStringLiteral("6"));
}

TEST_F(SetupDialog, OkStoresThePaperInTheExamsAlphabet)
{
    // The statistics window is opened and its count box 2 is painted green beforehand. OK must
    // repaint it, because no question is out. The window is unloaded at the end so later tests do
    // not see it.
    c().exam.ExamQuestionCount = 10;
    // The live window shows a mark left from before: OK marks it again.
    ToggleOneStatisticsForm(c());
    OneStatisticsForm *live = c().results.OneStatisticsWindow;
    ASSERT_NE(live, nullptr);
    SetBoxColor(live->countBox(2), QColor(192, 255, 192));
    ExamLayoutModel &m = open();
    m.chooseScoringRule(1);
    // Box 6 gets "?" and is then emptied. The paper has letters, so OK stores the typed 2 as B and
    // sets the letter alphabet.
    type({"B", "2", "", "C", "", "?"});
    m.grid.box(6).text.clear();
    m.fullScore = 90;
    EXPECT_TRUE(m.ok());
    EXPECT_EQ(c().exam.StdAnswers[1], QStringLiteral("B"));
    EXPECT_EQ(c().exam.StdAnswers[2], QStringLiteral("B"));
    EXPECT_EQ(c().exam.StdAnswers[3], QString());
    EXPECT_EQ(c().exam.ExamAnswerAlphabet, AlphabetLetters);
    EXPECT_EQ(c().exam.ExamFullScore, 90);
    EXPECT_EQ(c().exam.ExamQuestionCount, 10);
    EXPECT_EQ(c().runtime.dialogs.DialogResult, 1);
    EXPECT_TRUE(messages.isEmpty());
    // Panel 2 shows the count. Panel 4 lists the paper, with unset questions shown as "?".
    EXPECT_EQ(c().mainwin.StatusPanelText[2], QStringLiteral("10"));
    EXPECT_TRUE(c().mainwin.StatusPanelText[4].startsWith(QStringLiteral("( B )   B  ?  C  ?  ?  ")))
        << c().mainwin.StatusPanelText[4].toStdString();
    EXPECT_NE(live->countBox(2)->palette().color(QPalette::Base), QColor(192, 255, 192))
        << "no question out: nothing marked";
    UnloadOneStatisticsForm(c());
}

// Ten questions, each covered by the range, with seven answers typed. OK is refused, naming 3, the
// empty boxes 8 to 10.
TEST_F(SetupDialog, OpenAnswersRefuseOkAndStoreNothing)
{
    c().exam.ExamQuestionCount = 10;
    ExamLayoutModel &m = open();
    m.chooseScoringRule(2);
    m.rangeText[1] = {QString(), "1", "10", "100"};
    m.commitTime(2, QStringLiteral("20"));
    m.clickAutoNext(true);
    type({"A", "B", "C", "D", "E", "A", "B"});
    EXPECT_FALSE(m.ok());
    EXPECT_EQ(messages, QStringList{text("MStr_AnswerNoAssign_1") + "3" + text("MStr_AnswerNoAssign_2")});
    // A refused OK stores nothing: not the paper, not the rule, not the times.
    EXPECT_EQ(c().exam.StdAnswers[1], QString());
    EXPECT_EQ(c().exam.ExamScoringMode, 1);
    EXPECT_EQ(c().exam.ExamCollectSeconds, 0);
    EXPECT_EQ(c().runtime.dialogs.DialogResult, 2);

    messages.clear();
    // With box 8 set to "?" there is one query and two empty boxes. The query message is shown and
    // the empty boxes are not reported.
    m.grid.box(8).text = QStringLiteral("?");
    EXPECT_FALSE(m.ok());
    EXPECT_EQ(messages, QStringList{text("MStr_AnswerQuestion_1") + "1" + text("MStr_AnswerQuestion_2")})
        << "the \"?\" is reported first";
}

// In type 2, question 1 holds A, C, A. OK names question 1 and marks both A boxes with the repeat
// colour.
TEST_F(SetupDialog, RepeatedOptionsAreReportedAndShownYellow)
{
    c().exam.ExamType = 2;
    c().exam.ExamQuestionCount = 2;
    ExamLayoutModel &m = open();
    m.chooseScoringRule(1);
    m.grid.box(MultiAnswerSlot(1, 1)).text = QStringLiteral("A");
    m.grid.box(MultiAnswerSlot(1, 2)).text = QStringLiteral("C");
    m.grid.box(MultiAnswerSlot(1, 3)).text = QStringLiteral("A");
    m.grid.box(MultiAnswerSlot(2, 1)).text = QStringLiteral("B");
    EXPECT_FALSE(m.ok());
    EXPECT_EQ(messages, QStringList{text("MStr_AnswerDuplex_1") + "1" + text("MStr_AnswerDuplex_2")});
    EXPECT_EQ(m.grid.box(MultiAnswerSlot(1, 1)).color, AnswerBoxColor::Repeat);
    EXPECT_EQ(m.grid.box(MultiAnswerSlot(1, 3)).color, AnswerBoxColor::Repeat);
    // Once the repeat is cleared, OK stores the options in their slots and keeps type 2.
    m.grid.box(MultiAnswerSlot(1, 3)).text.clear();
    EXPECT_TRUE(m.ok());
    EXPECT_EQ(c().exam.StdAnswers[MultiAnswerSlot(1, 2)], QStringLiteral("C"));
    EXPECT_EQ(c().exam.ExamType, 2);
}

// Ranges 1 to 10 and 10 to 20 both claim question 10. OK is refused, and the first-question field
// of row 2 turns red until it is edited.
TEST_F(SetupDialog, RangesThatDoNotFitRefuseOk)
{
    c().exam.ExamQuestionCount = 20;
    ExamLayoutModel &m = open();
    m.chooseScoringRule(2);
    m.rangeText[1] = {QString(), "1", "10", "5"};
    m.rangeText[2] = {QString(), "10", "20", "5"};
    EXPECT_FALSE(m.ok());
    EXPECT_EQ(messages, QStringList{text("MStr_ExamNoSetBump")});
    EXPECT_TRUE(m.rangeRed[2][1]);
    m.editRangeField(2, 1);
    EXPECT_FALSE(m.rangeRed[2][1]);
    // 60 is capped to the count of 20. Then 11 makes the ranges 1 to 10 and 11 to 20, which fit,
    // and OK stores mode 2.
    m.commitRangeField(2, 1, QStringLiteral("60"));
    EXPECT_EQ(m.rangeText[2][1], QStringLiteral("20")) << "capped at the count";
    m.commitRangeField(2, 1, QStringLiteral("11"));
    EXPECT_TRUE(m.ok());
    EXPECT_EQ(c().exam.ExamScoringMode, 2);
    EXPECT_EQ(c().exam.ScoreRanges[2][1], QStringLiteral("11"));
}

// With question 3 out, OK keeps the stored paper (A stays, B is ignored) and the full score of
// 100, but stores the unchecked collection tip.
TEST_F(SetupDialog, OkWhileAQuestionIsOutKeepsThePaper)
{
    ExamState &e = c().exam;
    e.ExamRunState = 1;
    e.ExamIssueQuestion = 3;
    e.ExamQuestionCount = 5;
    for (int q = 1; q <= 5; ++q)
        e.StdAnswers[size_t(q)] = QStringLiteral("A");
    ExamLayoutModel &m = open();
    m.chooseScoringRule(1);
    m.grid.box(1).text = QStringLiteral("B");
    m.fullScore = 50;
    m.collectTip.checked = false;
    EXPECT_TRUE(m.ok());
    EXPECT_EQ(e.StdAnswers[1], QStringLiteral("A"));
    EXPECT_EQ(e.ExamFullScore, 100);
    EXPECT_FALSE(e.ExamCollectTip);
    const QTimer &forceGet = c().mainwinState.timers[QStringLiteral("ForceGetTimer")];
    EXPECT_FALSE(forceGet.isActive()) << "no time box touched";

    // After a time box has been touched and 2 minutes committed, OK starts ForceGetTimer at 100
    // ms, zeroes ForceGetTicks and stores the minutes.
    open();
    model->touchTime();
    model->commitTime(1, QStringLiteral("2"));
    e.ForceGetTicks = 37;
    EXPECT_TRUE(model->ok());
    EXPECT_TRUE(forceGet.isActive());
    EXPECT_EQ(forceGet.interval(), 100);
    EXPECT_EQ(e.ForceGetTicks, 0);
    EXPECT_EQ(e.ExamCollectMinutes, 2);

    // A "?" on the locked paper refuses OK: Close is the way out.
    e.StdAnswers[2] = QStringLiteral("?");
    open();
    EXPECT_FALSE(model->ok());
}

// start puts back a running exam with question 3 out and two collected questions, then opens a new
// model.
TEST_F(SetupDialog, AbortDropsTheAnswersFinishKeepsThem)
{
    ExamState &e = c().exam;
    const auto start = [&] {
        e.ExamRunState = 1;
        e.ExamIssueQuestion = 3;
        e.ExamQuestionsCollected = 2;
        e.StudentAnswers[1][2] = QStringLiteral("A");
        e.ExamQuestionCount = 5;
        open();
    };
    start();
    // The first confirmation is answered Cancel, so nothing changes. The second falls back to OK
    // on the empty script, and Abort then resets the run, clears the collected answers, sets
    // ClearExamAnswerFlag and unlocks the paper.
    answers = {MsgCancel};
    model->abortExam();
    EXPECT_EQ(e.ExamRunState, 1);
    model->abortExam();
    EXPECT_EQ(e.ExamRunState, 2);
    EXPECT_EQ(e.ExamIssueQuestion, 1);
    EXPECT_EQ(e.ExamQuestionsCollected, 0);
    EXPECT_EQ(e.StudentAnswers[1][2], QString());
    EXPECT_TRUE(model->clearEnabled && model->countEnabled && !model->abortEnabled && !model->finishEnabled);
    EXPECT_TRUE(e.ClearExamAnswerFlag);
    EXPECT_EQ(c().panel.ItemButtonTip[6][3], text("MStr_OutQuestion"));

    start();
    messages.clear();
    // Finish stores the edited count of 4 and ends the run, but keeps the collected answers and
    // their count.
    model->count = 4;
    model->finishExam();
    EXPECT_EQ(messages, (QStringList{text("MStr_PreFinishExam"), text("MStr_ExamFinish")}));
    EXPECT_EQ(e.ExamRunState, 2);
    EXPECT_EQ(e.ExamIssueQuestion, 1);
    EXPECT_EQ(e.ExamQuestionsCollected, 2);
    EXPECT_EQ(e.ExamQuestionCount, 4);
    EXPECT_EQ(e.StudentAnswers[1][2], QStringLiteral("A"));
    EXPECT_TRUE(model->importEnabled);
}

// The file is written as Paper.TXT and found as paper.txt, so the name is matched regardless of
// case. The "?" box gets the query colour.
TEST_F(SetupDialog, ImportFillsTheBoxesOrTheDraftAndReports)
{
    const QString path = QDir(t.folder()).filePath(QStringLiteral("Paper.TXT"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("A B ?\r\n");
    file.close();
    c().exam.ExamQuestionCount = 4;
    ExamLayoutModel &m = open();
    m.importChosen(QDir(t.folder()).filePath(QStringLiteral("paper.txt")));
    EXPECT_EQ(messages, QStringList{text("MStr_ImportFinish")});
    EXPECT_EQ(m.grid.box(2).text, QStringLiteral("B"));
    EXPECT_EQ(m.grid.box(3).color, AnswerBoxColor::Query);
    EXPECT_EQ(c().clock().tickCount(), 1500) << "the two waits of the import";

    messages.clear();
    m.importChosen(QDir(t.folder()).filePath(QStringLiteral("other.txt")));
    EXPECT_EQ(messages, QStringList{text("MStr_FileNoFind")});
    messages.clear();
    m.importChosen(QString());
    EXPECT_TRUE(messages.isEmpty()) << "a cancelled file dialog is no error";

    // After type 2 with two questions, the same line fills question 1, with "?" in its first slot
    // and A in its second, in both the draft and the grid.
    m.chooseType(2);
    m.chooseCount(2);
    m.importChosen(path);
    EXPECT_EQ(c().exam.StdAnswerDraft[1], QStringLiteral("?"));
    EXPECT_EQ(m.grid.box(1).text, QStringLiteral("?"));
    EXPECT_EQ(m.grid.box(2).text, QStringLiteral("A"));
}

// All five questions set gives 0 open. One "?" gives a total of 1. In type 2 a second identical
// option in question 5 counts as one repeat.
TEST_F(SetupDialog, OpenPaperCountsAsTheUnifiedCollectionChecksIt)
{
    ExamState &e = c().exam;
    e.ExamQuestionCount = 5;
    for (int q = 1; q <= 5; ++q)
        e.StdAnswers[size_t(q)] = QStringLiteral("1");
    EXPECT_EQ(CountOpenExamPaper(c()).total(), 0);
    e.StdAnswers[3] = QStringLiteral("?");
    EXPECT_EQ(CountOpenExamPaper(c()).total(), 1);
    e.ExamType = 2;
    e.StdAnswers.fill(QString());
    for (int q = 1; q <= 5; ++q)
        e.StdAnswers[size_t(MultiAnswerSlot(q, 1))] = QStringLiteral("2");
    EXPECT_EQ(CountOpenExamPaper(c()).total(), 0);
    e.StdAnswers[size_t(MultiAnswerSlot(5, 2))] = QStringLiteral("2");
    EXPECT_EQ(CountOpenExamPaper(c()).repeat, 1);
}
