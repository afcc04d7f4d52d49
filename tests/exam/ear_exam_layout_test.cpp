// The listening exam dialog: papers A and B, their checks on OK, the seat
// pattern, the run lock and Abort; the paper checks also through the
// window.
#include "exam_fixture.h"

#include "core/core_state.h"
#include "core/main_windows_state.h"
#include "core/seat_tables_state.h"
#include "exam/ear_exam_layout_form.h"
#include "exam/ear_exam_layout_model.h"
#include "exam/exam_state.h"
#include "modes/modes_state.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>

namespace {

// Fixture for the listening-exam dialog model: the console state is prepared first, then open()
// builds a model on it, and each call to open() replaces the previous model, so a reference from
// an earlier call must not be used after the next one.
class Listening : public ExamTest {
protected:
    // Every test starts with 64 seats already set in the console, before any model is built.
    Listening() { c().core.SeatCount = 64; }
    EarExamLayoutModel &open()
    {
        model = std::make_unique<EarExamLayoutModel>(c());
        model->load();
        model->activate();
        return *model;
    }
    // Writes paper A's answers into slots 1 to `count`, taking the character at position q-1 of
    // `answers` for slot q, so `answers` needs at least `count` characters. A '.' becomes an empty
    // slot. For example, "12.45?.89A" with a count of 10 leaves slots 3 and 7 empty and slot 6
    // holding "?".
    void paperA(int count, const char *answers)
    {
        c().exam.ExamQuestionCount = count;
        for (int q = 1; q <= count; ++q)
            c().exam.ListenActiveA[size_t(q)] = QString(QChar::fromLatin1(answers[q - 1]));
        // This second pass empties every slot that the first pass filled with '.'.
        for (int q = 1; q <= count; ++q)
            if (c().exam.ListenActiveA[size_t(q)] == u'.')
                c().exam.ListenActiveA[size_t(q)].clear();
    }
    // Builds an expected dialog message: the paper mark, the first looked-up text, the number,
    // then the second looked-up text.
    QString message(const char *mark, const char *first, int n, const char *second)
    {
        return QLatin1String(mark) + text(first) + QString::number(n) + text(second);
    }

    std::unique_ptr<EarExamLayoutModel> model;
};

} // namespace

// Paper A has one "?" (slot 6) and two blanks (slots 3 and 7). The numbers in the messages are
// counts, not question numbers: first 1 query, then 2 blanks.
TEST_F(Listening, OkReportsPaperAFirstAndTheQueryBeforeTheBlank)
{
    paperA(10, "12.45?.89A");
    EarExamLayoutModel &m = open();
    EXPECT_FALSE(m.ok());
    EXPECT_EQ(messages, QStringList{message("(A)  ", "MStr_AnswerQuestion_1", 1, "MStr_AnswerQuestion_2")});
    messages.clear();
    // Once slot 6 is answered, no query is left, so the check moves on to the two blanks.
    m.grid.box(6).text = QStringLiteral("3");
    EXPECT_FALSE(m.ok());
    EXPECT_EQ(messages, QStringList{message("(A)  ", "MStr_AnswerNoAssign_1", 2, "MStr_AnswerNoAssign_2")});
    messages.clear();
    m.grid.box(3).text = QStringLiteral("3");
    m.grid.box(7).text = QStringLiteral("3");
    // Pattern none: paper B is not looked at.
    EXPECT_TRUE(m.ok());
    EXPECT_TRUE(messages.isEmpty());
    // OK copies the grid back into paper A, so the box typed for question 7 is now stored there.
    EXPECT_EQ(c().exam.ListenActiveA[7], QStringLiteral("3"));
    EXPECT_EQ(c().exam.ExamQuestionCount, 10);
}

// With seat pattern 2, paper B is checked too, and all 3 of its answers are blank. After tab 2 is
// filled, OK stores the plan as 2 and regroups the two seats into different groups and colours.
TEST_F(Listening, PaperBCountsOnceTheSeatsAreSplit)
{
    paperA(3, "123");
    // Two desks side by side in the back row, with their boxes.
    for (int seat : {1, 2}) {
        c().seats.BoxCodes[seat].Voq1 = QString::number(seat);
        c().seats.SeatLocate[seat] = {QStringLiteral("1"), QString::number(seat)};
    }
    EarExamLayoutModel &m = open();
    m.chooseSeatPattern(2);
    EXPECT_FALSE(m.ok());
    EXPECT_EQ(messages, QStringList{message("(B)  ", "MStr_AnswerNoAssign_1", 3, "MStr_AnswerNoAssign_2")});
    // Tab 2 points the grid at paper B, so the boxes written next belong to it.
    m.chooseTab(2);
    for (int q = 1; q <= 3; ++q)
        m.grid.box(q).text = QStringLiteral("A");
    EXPECT_TRUE(m.ok());
    EXPECT_EQ(c().modes.BroadcastPlan, 2);
    // The checkerboard: the back-row desks stand seven empty places behind
    // the front, at positions 8 and 9 of desk row 1.
    EXPECT_EQ(c().seats.SeatInfo[1].GroupNo, 2);
    EXPECT_EQ(c().seats.SeatInfo[2].GroupNo, 1);
    EXPECT_NE(c().seats.SeatInfo[1].GroupColor, c().seats.SeatInfo[2].GroupColor);
    EXPECT_EQ(c().exam.ListenActiveB[2], QStringLiteral("A"));
}

// Type 2 stores several answers per question through MultiAnswerSlot. Question 1 repeats "B", so
// its boxes are coloured as repeats. Only one question is blank at first, so the count in the
// blank message is 1. Once question 2 has an answer, the repeated answer in question 1 is what OK
// refuses.
TEST_F(Listening, MultipleChoiceReportsRepeatsLast)
{
    c().exam.ExamType = 2;
    c().exam.ExamQuestionCount = 2;
    c().exam.ListenActiveA[MultiAnswerSlot(1, 1)] = QStringLiteral("B");
    c().exam.ListenActiveA[MultiAnswerSlot(1, 2)] = QStringLiteral("B");
    EarExamLayoutModel &m = open();
    EXPECT_EQ(m.grid.box(1).color, AnswerBoxColor::Repeat);
    EXPECT_EQ(m.grid.box(2).color, AnswerBoxColor::Repeat);
    EXPECT_FALSE(m.ok());
    EXPECT_EQ(messages.last(), message("(A)  ", "MStr_AnswerNoAssign_1", 1, "MStr_AnswerNoAssign_2"));
    m.grid.box(MultiAnswerSlot(2, 1)).text = QStringLiteral("C");
    EXPECT_FALSE(m.ok());
    EXPECT_EQ(messages.last(), message("(A)  ", "MStr_AnswerDuplex_1", 1, "MStr_AnswerDuplex_2"));
}

// Plan 1 opens as pattern 1. OK with the same pattern leaves seat 4's group alone. Choosing
// pattern 0 resets seat 4 to group 0, colour -1 and a new state of 0, and rewrites status panel 2
// with the question count.
TEST_F(Listening, TheSeatPatternRegroupsOnlyWhenItChanges)
{
    paperA(1, "1");
    c().exam.ListenActiveB[1] = QStringLiteral("2");
    c().modes.BroadcastPlan = 1;
    c().seats.SeatInfo[4].GroupNo = 1;
    c().seats.SeatInfo[4].GroupColor = 0x00FF00;
    c().seats.GroupState[4] = {2, 2};
    EarExamLayoutModel &m = open();
    EXPECT_EQ(m.seatPattern, 1);
    EXPECT_TRUE(m.ok());
    EXPECT_EQ(c().seats.SeatInfo[4].GroupNo, 1) << "unchanged: no seat touched";
    // The model is rebuilt here, so the following checks reach it through `model`.
    open().chooseSeatPattern(0);
    c().mainwin.StatusPanelText[2] = QStringLiteral("-");
    EXPECT_TRUE(model->ok());
    EXPECT_EQ(c().modes.BroadcastPlan, 0);
    EXPECT_EQ(c().seats.SeatInfo[4].GroupNo, 0);
    EXPECT_EQ(c().seats.SeatInfo[4].GroupColor, -1);
    EXPECT_EQ(c().seats.GroupState[4].New, 0);
    EXPECT_EQ(c().mainwin.StatusPanelText[2], QString::number(c().exam.ExamQuestionCount))
        << "the status bar's exam summary shown again";

    // A plan of the group broadcast shows as none.
    c().modes.BroadcastPlan = 3;
    EXPECT_EQ(open().seatPattern, 0);
}

// A run state of 1 locks the dialog. OK then stores the full score of 60 but keeps answer 1 as
// "1", not the "4" typed into its box.
TEST_F(Listening, WhileAQuestionIsOutOnlyTheFullScoreIsStored)
{
    paperA(2, "12");
    c().exam.ExamRunState = 1;
    EarExamLayoutModel &m = open();
    EXPECT_TRUE(m.runLocked);
    m.commitFullScore(QStringLiteral("60"));
    m.grid.box(1).text = QStringLiteral("4");
    EXPECT_TRUE(m.ok());
    EXPECT_EQ(c().exam.ExamFullScore, 60);
    EXPECT_EQ(c().exam.ListenActiveA[1], QStringLiteral("1"));

    EarExamLayoutModel &again = open();
    // The first Abort is answered Cancel and stays locked. The second, with no Cancel queued,
    // unlocks the dialog and sets the run state to 2.
    answers = {MsgCancel};
    again.abortExam();
    EXPECT_TRUE(again.runLocked);
    again.abortExam();
    EXPECT_FALSE(again.runLocked);
    EXPECT_EQ(c().exam.ExamRunState, 2);
}

// Type 2 with 45 questions spreads over 3 pages, and page 3 starts at question 41.
TEST_F(Listening, TypeChangesAndCountsKeepTheirRules)
{
    c().exam.ExamType = 2;
    c().exam.ExamQuestionCount = 45;
    c().exam.ListenActiveA[300] = QStringLiteral("E");
    EarExamLayoutModel &m = open();
    EXPECT_EQ(m.grid.pageButtons(), 3);
    m.clickPage(3);
    EXPECT_EQ(m.grid.label(1), QStringLiteral("41"));
    EXPECT_FALSE(m.grid.box(26).enabled);
    m.chooseCount(20);
    EXPECT_EQ(c().exam.ListenStdAnswersA[300], QStringLiteral("E")) << "multiple choice keeps what lies beyond";

    // Switching to type 1 resets the count to 1 and the full score to 100, and clears the stored
    // slot 300.
    m.chooseType(1);
    EXPECT_EQ(m.count, 1);
    EXPECT_EQ(m.fullScoreText, QStringLiteral("100"));
    EXPECT_EQ(c().exam.ListenStdAnswersA[300], QString());
    EXPECT_EQ(m.grid.label(20), QStringLiteral("96"));

    paperA(5, "12345");
    c().exam.ExamType = 1;
    EarExamLayoutModel &single = open();
    // With a count of 3, saving on the tab switch empties slot 4. Enter on box 3 wraps to box 1,
    // and Left on box 1 wraps to box 3. "F" is refused while "E" is taken, and box 5, past the
    // count, stays empty on focus.
    single.chooseCount(3);
    single.chooseTab(2);
    EXPECT_EQ(c().exam.ListenStdAnswersA[4], QString()) << "single choice drops what lies beyond on saving";
    EXPECT_EQ(single.grid.box(1).text, QString()) << "paper B is empty";
    single.chooseTab(1);
    EXPECT_EQ(single.grid.box(1).text, QStringLiteral("1"));
    EXPECT_EQ(single.answerNavigate(3, GridKey::Enter), 1);
    EXPECT_EQ(single.answerNavigate(1, GridKey::Left), 3);
    EXPECT_FALSE(single.answerKey(2, u'F'));
    EXPECT_TRUE(single.answerKey(2, u'E'));
    single.answerFocusIn(5);
    EXPECT_EQ(single.grid.box(5).text, QString());
}

// The same checks are made through the window. The tab bar's index 1 is the model's tab 2, and a
// refused OK keeps the dialog open until both papers pass.
TEST_F(Listening, TheWindowChecksThePapersOnOk)
{
    paperA(4, "1?.3");
    c().modes.BroadcastPlan = 1;
    EarExamLayoutForm form(c());
    EXPECT_TRUE(form.teamOption(1)->isChecked());
    EXPECT_EQ(form.answerText(2)->text(), QStringLiteral("?"));
    EXPECT_FALSE(form.intButton()->isEnabled());
    form.setButton()->click();
    EXPECT_EQ(messages, QStringList{message("(A)  ", "MStr_AnswerQuestion_1", 1, "MStr_AnswerQuestion_2")});
    form.answerText(2)->setText(QStringLiteral("2"));
    // The model's grid is set as well as the line edit, because OK reads the grid.
    form.model().grid.box(2).text = QStringLiteral("2");
    form.model().grid.box(3).text = QStringLiteral("4");
    messages.clear();
    form.setButton()->click();
    EXPECT_EQ(messages, QStringList{message("(B)  ", "MStr_AnswerNoAssign_1", 4, "MStr_AnswerNoAssign_2")});
    form.tabs()->setCurrentIndex(1);
    EXPECT_EQ(form.model().tab, 2);
    for (int q = 1; q <= 4; ++q)
        form.model().grid.box(q).text = QStringLiteral("D");
    messages.clear();
    form.setButton()->click();
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(c().exam.ListenActiveB[4], QStringLiteral("D"));
}
