// The unified collection's rules apart from the host: the start checks,
// the fetch's seat-by-seat state machine on the test clock, and the two
// dialogs of the end.
#include "exam_fixture.h"

#include "classes/class_state.h"
#include "core/advance_options.h"
#include "core/core_state.h"
#include "core/seat_tables_state.h"
#include "exam/exam_state.h"
#include "exam/tog_prog_form.h"
#include "exam/tog_total_form.h"
#include "exam/unified_collection.h"
#include "hostlink/hostlink_state.h"
#include "platform/stored_color.h"

#include <QApplication>
#include <QComboBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

namespace {

// Five questions whose standard answer is 2, box type 4 with the students' LCD display on;
// boxColor reads the back colour of a seat's answer box.
class Unified : public ExamTest {
protected:
    Unified()
    {
        c().options.OptBoxType = 4;
        c().options.OptStudentLcdDisp = true;
        c().options.OptForceExamOneGet = false;
        c().core.CurrentFunction = 6;
        ExamState &e = c().exam;
        e.ExamQuestionCount = 5;
        for (int q = 1; q <= 5; ++q)
            e.StdAnswers[size_t(q)] = QStringLiteral("2");
    }
    qint32 boxColor(int seat) { return c().seats.controls.at(SeatElement::ExamAnswerText, seat).BackColor; }
};

} // namespace

TEST_F(Unified, AnOpenStandardAnswerRefusesTheStart)
{
    // Question 3 left at "?" is enough to refuse the start.
    c().exam.StdAnswers[3] = QStringLiteral("?");
    ToggleUnifiedExam(c());
    EXPECT_EQ(messages, QStringList{text("MStr_StdAnswerNoSet")});
    EXPECT_EQ(c().exam.ExamRunState, 2);
}

TEST_F(Unified, CancellingTheClearOfOldAnswersKeepsTheRunIdle)
{
    // Answers kept from an earlier run make the toggle ask before clearing; the queued Cancel
    // answers it.
    c().exam.ExamQuestionsCollected = 4;
    c().exam.StudentAnswers[1][1] = QStringLiteral("3");
    answers = {MsgCancel};
    ToggleUnifiedExam(c());
    EXPECT_EQ(messages, QStringList{text("MStr_ClearExamOldRec")});
    EXPECT_EQ(c().exam.ExamRunState, 2);
    EXPECT_EQ(c().exam.ExamQuestionsCollected, 4);
    EXPECT_EQ(c().exam.StudentAnswers[1][1], QStringLiteral("3"));

    // The second toggle goes through and clears what the cancelled one kept.
    ToggleUnifiedExam(c());
    EXPECT_EQ(c().exam.ExamRunState, 1);
    EXPECT_EQ(c().exam.ExamQuestionsCollected, 0);
    EXPECT_EQ(c().exam.StudentAnswers[1][1], QString());
    EXPECT_EQ(boxColor(1), packRgb(255, 255, 255));
}

TEST_F(Unified, TheFetchAsksSeatBySeatAndGivesUpOnSilence)
{
    c().exam.ExamQuestionsCollected = 3;
    c().classes.Presence[2].State = 4; // left early: not asked
    UnifiedFetch fetch(c());
    // Seat 2 excluded, five seats remain to be asked.
    EXPECT_EQ(fetch.seatCount(), 5);
    fetch.start();
    // Starting sets the host link's reply mode to 15 and asks seat 1.
    EXPECT_EQ(c().hostlink.ExpectedReplyMode, 15);
    EXPECT_EQ(fetch.askedSeat(), 1);
    // Seat 1 sends all three answers.
    c().exam.AnswerBytesReceived = 3;
    // Three bytes for three collected questions complete seat 1: green box, counter reset, fetch
    // on to seat 3.
    fetch.step();
    EXPECT_EQ(boxColor(1), packRgb(192, 255, 192));
    EXPECT_EQ(fetch.askedSeat(), 3);
    EXPECT_EQ(c().exam.AnswerBytesReceived, 0);
    // Seat 3 stays silent: nothing happens before 500 ms.
    t.clock().advance(499);
    fetch.step();
    EXPECT_EQ(fetch.askedSeat(), 3);
    t.clock().advance(1);
    fetch.step();
    EXPECT_EQ(boxColor(3), packRgb(255, 128, 128));
    EXPECT_EQ(fetch.askedSeat(), 4);
    // Seat 4 sends one answer, then nothing: each byte restarts the wait.
    t.clock().advance(400);
    c().exam.AnswerBytesReceived = 1;
    fetch.step();
    // Seat 4 was asked at 500 ms and its byte came at 900; at 1300 the byte is only 400 ms old.
    t.clock().advance(400);
    fetch.step();
    EXPECT_EQ(fetch.askedSeat(), 4);
    // At 1400 it is 500 ms old, so seat 4 is given up like seat 3.
    t.clock().advance(100);
    fetch.step();
    EXPECT_EQ(boxColor(4), packRgb(255, 128, 128));
    EXPECT_EQ(fetch.askedSeat(), 5);
    EXPECT_EQ(fetch.progress(), 4);
    // Cancel clears the asked seat with seat 5 left unanswered.
    fetch.cancel();
    EXPECT_TRUE(fetch.finished());
    EXPECT_EQ(fetch.askedSeat(), 0);
}

TEST_F(Unified, TheCloseBoxOfTheTotalsTakesAllQuestions)
{
    c().exam.ExamQuestionsCollected = 0;
    {
        TogTotalForm form(c());
        EXPECT_EQ(form.noCombo()->count(), 5);
        EXPECT_EQ(form.noCombo()->itemText(0), QStringLiteral("      1"));
        // A chosen question 2 is ignored when the close box shuts the window: all five count.
        form.noCombo()->setCurrentIndex(1);
        form.show();
        form.close(); // the window's close box
    }
    EXPECT_EQ(c().exam.ExamQuestionsCollected, 5);
    {
        TogTotalForm form(c());
        // With OK the choice counts: index 1, question 2, means two questions.
        form.noCombo()->setCurrentIndex(1);
        form.okButton()->click();
    }
    EXPECT_EQ(c().exam.ExamQuestionsCollected, 2);
}

TEST_F(Unified, WithEverySeatAbsentTheFetchClosesAtOnceAndTheRunEnds)
{
    for (int seat = 1; seat <= 6; ++seat)
        c().classes.Presence[seat].State = 3;
    ToggleUnifiedExam(c());
    ASSERT_EQ(c().exam.ExamRunState, 1);
    // The second toggle opens the totals dialog modally; this zero-delay timer fires in its event
    // loop and presses OK.
    QTimer::singleShot(0, [] {
        if (auto *total = qobject_cast<TogTotalForm *>(QApplication::activeModalWidget()))
            total->okButton()->click();
    });
    ToggleUnifiedExam(c());
    EXPECT_EQ(c().exam.ExamRunState, 2);
    EXPECT_EQ(messages.last(), text("MStr_ExamFinish"));
    EXPECT_EQ(c().core.CurrentFunctionItem, 0);
}

TEST_F(Unified, CancelEndsTheFetchAndLeavesTheReplyModeForKeys)
{
    c().exam.ExamQuestionsCollected = 2;
    TogProgForm form(c());
    // After 150 ms in the modal dialog seat 1 is still the one asked; then the timer cancels.
    QTimer::singleShot(150, [&] {
        EXPECT_EQ(form.fetch().askedSeat(), 1);
        form.cancelButton()->click();
    });
    form.exec();
    // Cancel leaves reply mode 8, not the fetch's 15.
    EXPECT_EQ(c().hostlink.ExpectedReplyMode, 8);
    EXPECT_TRUE(form.fetch().finished());
    EXPECT_EQ(form.progressBar()->maximum(), 6);
}
