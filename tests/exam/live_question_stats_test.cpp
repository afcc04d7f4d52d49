// The live single-question window: counts and shares of the options shown
// at the seats, the standard answer's marks, opening, closing and its
// place.
#include "exam_fixture.h"

#include "core/advance_options.h"
#include "core/core_state.h"
#include "core/main_windows_state.h"
#include "core/seat_tables_state.h"
#include "exam/exam_results.h"
#include "exam/exam_state.h"
#include "exam/live_question_stats.h"
#include "exam/one_statistics_form.h"
#include "exam/results_state.h"
#include "exam/seat_answers.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>

namespace {

// Drives the seats' answer boxes and the single-question window through the shared console state.
class LiveStatsTest : public ExamTest {
protected:
    // Writes one seat's exam answer box. The caption is the answer shown, the tooltip holds the
    // options of a multiple choice, and a hidden box is skipped by the count.
    void box(int seat, const QString &text, const QString &tooltip = QString(), bool visible = true)
    {
        SeatControl &b = c().seats.controls.edit(SeatElement::ExamAnswerText, seat);
        b.Caption = text;
        b.ToolTip = tooltip;
        b.Visible = visible;
    }
    // Toggling opens the window only when it is closed, so calling this while the window is open
    // shuts it instead.
    OneStatisticsForm *open()
    {
        ToggleOneStatisticsForm(c());
        return c().results.OneStatisticsWindow;
    }
    // Unloading the window stops an open window from carrying into the next test.
    void TearDown() override { UnloadOneStatisticsForm(c()); }
    // An answer is shown as right when the box's base colour is RightAnswerColor.
    static bool green(QLineEdit *box) { return box->palette().color(QPalette::Base) == RightAnswerColor; }
};

} // namespace

// With no boxes filled every share reads "0.0 %". Then "2" counts as B, giving A 1 and B 3 out of
// 4 visible answers, that is 25 % and 75 %.
TEST_F(LiveStatsTest, CountsAndSharesOfTheVisibleAnswers)
{
    LiveQuestionStats s = CountLiveAnswers(c());
    EXPECT_EQ(s.counts[1], 0);
    EXPECT_EQ(s.shares[1], QStringLiteral("0.0 %"));

    box(1, "B");
    box(2, "B");
    box(3, "2");
    box(4, "A");
    box(5, "A", QString(), false); // hidden boxes do not count
    s = CountLiveAnswers(c());
    EXPECT_EQ(s.counts[1], 1);
    EXPECT_EQ(s.counts[2], 3);
    EXPECT_EQ(s.shares[1], QStringLiteral("25.0 %"));
    EXPECT_EQ(s.shares[2], QStringLiteral("75.0 %"));

    // One of sixteen: 6.25 rounds away from zero.
    for (int seat = 1; seat <= 16; ++seat) {
        // All sixteen seats are made active so that each of their boxes takes part, and C is then
        // 1/16 = 6.25 %.
        c().seats.SeatInfo[seat].Active = true;
        box(seat, seat == 1 ? "C" : "D");
    }
    EXPECT_EQ(CountLiveAnswers(c()).shares[3], QStringLiteral("6.3 %"));

    // Beyond the five options shown nothing counts.
    for (int seat = 1; seat <= 16; ++seat)
        box(seat, seat == 1 ? "F" : "");
    // Only "F" is given, and it lies past the five options shown, so all nine counts stay 0.
    s = CountLiveAnswers(c());
    EXPECT_EQ(s.options, 5);
    for (int i = 1; i <= 9; ++i)
        EXPECT_EQ(s.counts[size_t(i)], 0) << i;
}

// For a multiple choice the caption is ignored and the tooltip is split at commas with the spaces
// trimmed. Options 1 and 3 each get one of the two ticks, which is 50 % apiece.
TEST_F(LiveStatsTest, MultipleChoiceCountsEveryOptionOfTheTooltip)
{
    c().exam.ExamType = MultipleChoice;
    box(1, "2", " 1 , 3 ");
    const LiveQuestionStats s = CountLiveAnswers(c());
    EXPECT_EQ(s.counts[1], 1);
    EXPECT_EQ(s.counts[3], 1);
    EXPECT_EQ(s.shares[1], QStringLiteral("50.0 %"));
    EXPECT_EQ(s.shares[3], QStringLiteral("50.0 %"));
}

// The fifth status panel lists the answers, with the current one in parentheses. While
// ExamRunState is 0 nothing is marked. After that only B, the answer in parentheses, is marked,
// and "( ? )" marks no option.
TEST_F(LiveStatsTest, TheStandardAnswerMarksWhileAQuestionIsOut)
{
    c().mainwin.StatusPanelText[4] = QStringLiteral("( B )  C  A  ");
    EXPECT_FALSE(LiveStandardMarks(c())[2]) << "no question out";
    c().exam.ExamRunState = 1;
    auto marks = LiveStandardMarks(c());
    EXPECT_TRUE(marks[2]);
    EXPECT_FALSE(marks[3]) << "only the current question's answer";
    c().mainwin.StatusPanelText[4] = QStringLiteral("( ? )  C  ");
    marks = LiveStandardMarks(c());
    for (int i = 1; i <= 9; ++i)
        EXPECT_FALSE(marks[size_t(i)]) << "an answer still to be given marks nothing";
}

// While the window is closed, refreshing and marking do not open it. On opening it counts the one
// A as 1, which is 100.0 %, and colours both of A's boxes. A later refresh brings in seat 2's B,
// giving 1 each and 50.0 %.
TEST_F(LiveStatsTest, TheWindowShowsMarksAndRecountsOnlyWhileOpen)
{
    box(1, "A");
    RefreshLiveQuestionStats(c());
    MarkLiveStatsAnswer(c());
    EXPECT_FALSE(c().results.OneStatisticsOpen);

    c().exam.ExamRunState = 1;
    c().mainwin.StatusPanelText[4] = QStringLiteral("( A )  ");
    OneStatisticsForm *w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(c().results.OneStatisticsOpen);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("The summary of a single subject"));
    EXPECT_EQ(w->countBox(1)->text(), QStringLiteral("1")) << "counted at its opening";
    EXPECT_EQ(w->shareBox(1)->text(), QStringLiteral("100.0 %"));
    EXPECT_TRUE(green(w->countBox(1)));
    EXPECT_TRUE(green(w->shareBox(1)));
    EXPECT_FALSE(green(w->countBox(2)));
    EXPECT_FALSE(w->optionLabel(6)->isVisibleTo(w)) << "five options: rows 6 to 9 hidden";

    box(2, "B");
    RefreshLiveQuestionStats(c());
    EXPECT_EQ(w->countBox(2)->text(), QStringLiteral("1"));
    EXPECT_EQ(w->shareBox(1)->text(), QStringLiteral("50.0 %"));
}

// Closing stores the position at 12 times the pixel values, 2880 and 1440, and the window reopens
// at (240, 120). A reset sets both values to -1, so the next opening is centred instead.
TEST_F(LiveStatsTest, ClosingKeepsThePlaceUntilTheOptionsAreConfirmed)
{
    OneStatisticsForm *w = open();
    ASSERT_NE(w, nullptr);
    w->move(240, 120);
    ToggleOneStatisticsForm(c());
    EXPECT_FALSE(c().results.OneStatisticsOpen);
    EXPECT_EQ(c().results.OneStatisticsLeft, 240 * 12);
    EXPECT_EQ(c().results.OneStatisticsTop, 120 * 12);
    w = open();
    EXPECT_EQ(w->pos(), QPoint(240, 120)) << "reopened where it was";

    // Esc closes; other keys go to the console's key handling, where F5 of
    // the exam with the single-question option switches the window off.
    c().core.CurrentFunction = 6;
    c().options.OptExamOneSta = true;
    QKeyEvent f5(QEvent::KeyPress, Qt::Key_F5, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &f5);
    EXPECT_FALSE(c().results.OneStatisticsOpen) << "F5 reached the console's key handling";
    w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(c().results.OneStatisticsOpen);
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &esc);
    EXPECT_FALSE(c().results.OneStatisticsOpen);

    // After the options dialogs' OK it opens centred; a right click on a
    // count closes it too.
    ResetOneStatisticsPosition(c());
    EXPECT_EQ(c().results.OneStatisticsTop, -1);
    EXPECT_EQ(c().results.OneStatisticsLeft, -1);
    w = open();
    EXPECT_NE(w->pos(), QPoint(240, 120)) << "centred, not where it was";
    QMouseEvent right(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::RightButton, Qt::NoButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(w->countBox(3), &right);
    EXPECT_FALSE(c().results.OneStatisticsOpen);
}

// Positions are clamped to the signed 16-bit range from -32768 to 32767.
TEST(LivePosition, KeptToSixteenBits)
{
    EXPECT_EQ(LivePositionTwips(1200), 1200);
    EXPECT_EQ(LivePositionTwips(40000), 32767);
    EXPECT_EQ(LivePositionTwips(-40000), -32768);
}
