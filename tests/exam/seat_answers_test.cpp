// The seats' answer boxes: storing a collected question per student, with
// and without a roll call, and the countdown of a timed collection.
#include "exam_fixture.h"

#include "classes/class_state.h"
#include "core/core_state.h"
#include "core/main_windows_state.h"
#include "core/seat_tables_state.h"
#include "exam/exam_state.h"
#include "exam/seat_answers.h"
#include "platform/stored_color.h"
#include "seatmap/seat_controls.h"

namespace {

class SeatAnswers : public ExamTest {
protected:
    // Question 3 is the one being collected, so every store in these tests writes slot 3; type 1
    // is single choice.
    SeatAnswers()
    {
        c().exam.ExamQuestionsCollected = 3;
        c().exam.ExamType = 1;
    }
    void box(int seat, const char *text, const char *tooltip = "")
    {
        // Every box gets the right-answer colour here; storage reads only the text and the
        // tooltip.
        SetExamAnswerBox(c(), seat, QString::fromLatin1(text), RightAnswerColor, QString::fromLatin1(tooltip));
    }
    // Indexed student first, then question slot.
    QString answer(int student, int slot) { return c().exam.StudentAnswers[size_t(student)][size_t(slot)]; }
};

} // namespace

TEST_F(SeatAnswers, TheShownAnswersAreStoredByStudent)
{
    // Seat 2 stores under student 9 rather than 2; seat 1 has no number set and stores under
    // student 1.
    c().seats.SeatInfo[2].StudentNo = 9;   // logged in at the box
    c().seats.SeatInfo[5].SeatText = 0;    // no student at this seat
    c().seats.SeatInfo[6].Active = false;
    c().exam.StudentAnswers[4][3] = QStringLiteral("old");
    box(1, "A");
    box(2, "B");
    box(4, "");
    box(5, "C");
    box(6, "D");
    StoreSeatAnswers(c());
    EXPECT_EQ(answer(1, 3), QStringLiteral("A"));
    EXPECT_EQ(answer(9, 3), QStringLiteral("B"));
    EXPECT_EQ(answer(2, 3), QString());
    // An empty box still writes, so student 4's "old" becomes empty; seat 5 without a student and
    // inactive seat 6 write nothing, and slot 2 stays untouched.
    EXPECT_EQ(answer(4, 3), QString()) << "an empty box clears an earlier answer";
    EXPECT_EQ(answer(6, 3), QString());
    EXPECT_EQ(answer(5, 3), QString());
    EXPECT_EQ(answer(1, 2), QString());
}

TEST_F(SeatAnswers, AfterARollCallOnlyPresentAndLateSeatsCount)
{
    box(1, "A");
    box(2, "B");
    box(3, "C");
    // With the roll call taken, states 1 and 2 store and state 3 does not. Once the flag is
    // cleared the same seat 3 stores "C", so the states only count after a roll call.
    c().classes.Presence[1].State = 1;
    c().classes.Presence[2].State = 2;
    c().classes.Presence[3].State = 3;
    c().classes.RollCallTaken = true;
    StoreSeatAnswers(c());
    EXPECT_EQ(answer(1, 3), QStringLiteral("A"));
    EXPECT_EQ(answer(2, 3), QStringLiteral("B"));
    EXPECT_EQ(answer(3, 3), QString());
    c().classes.RollCallTaken = false;
    StoreSeatAnswers(c());
    EXPECT_EQ(answer(3, 3), QStringLiteral("C"));
}

TEST_F(SeatAnswers, MultipleChoiceStoresTheTooltipsOptions)
{
    c().exam.ExamType = 2;
    // For multiple choice the box text is only the count; the options come from the tooltip,
    // trimmed and split at commas. " 2 , 5 " fills slots 1 and 2 of question 3 and leaves 3 to 5
    // empty. A count of "0" with no tooltip leaves all five empty.
    box(1, "2", " 2 , 5 ");
    box(2, "0", "");
    StoreSeatAnswers(c());
    const QStringList expected{"2", "5", "", "", ""};
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(answer(1, MultiAnswerSlot(3, k)), expected.at(k - 1));
        EXPECT_EQ(answer(2, MultiAnswerSlot(3, k)), QString());
    }
}

TEST_F(SeatAnswers, NothingIsStoredBeyondTheTables)
{
    box(1, "A");
    // Questions 0 and 101 lie outside the answer tables, and student 200 lies outside them too.
    // After all three calls student 1's slot 1 is still empty, so none of them fell back to the
    // seat number.
    c().exam.ExamQuestionsCollected = 0;
    StoreSeatAnswers(c());
    c().exam.ExamQuestionsCollected = 101;
    StoreSeatAnswers(c());
    c().seats.SeatInfo[1].StudentNo = 200;
    c().exam.ExamQuestionsCollected = 1;
    StoreSeatAnswers(c());
    EXPECT_EQ(answer(1, 1), QString());
}

TEST_F(SeatAnswers, BoxesTakeTheirColourSeatBySeatOrAll)
{
    c().core.SeatCount = 64;
    // Seat 0 colours every seat up to SeatCount, here up to 64. A seat number colours only that
    // seat, which leaves seat 4 in the earlier wrong colour.
    ColourSeatAnswerBoxes(c(), WrongAnswerColor, 0);
    EXPECT_EQ(c().seats.controls.at(SeatElement::ExamAnswerText, 64).BackColor, packRgb(255, 128, 128));
    ColourSeatAnswerBoxes(c(), RightAnswerColor, 3);
    EXPECT_EQ(c().seats.controls.at(SeatElement::ExamAnswerText, 3).BackColor, packRgb(192, 255, 192));
    EXPECT_EQ(c().seats.controls.at(SeatElement::ExamAnswerText, 4).BackColor, packRgb(255, 128, 128));
}

TEST_F(SeatAnswers, TheCountdownShowsTheTimeLeft)
{
    ExamState &e = c().exam;
    e.ExamRunState = 1;
    e.ExamCollectMinutes = 1;
    e.ExamCollectSeconds = 0;
    c().core.CurrentFunction = 6;
    const QString single = text("MStr_SingleExamWaitGet");
    struct Case {
        int mode;
        qint64 limit;
        qint64 ticks;
        const char *time;
    };
    // Mode 1 shows zero, and mode 2 shows the whole collect time of 1 minute. Mode 3 counts the
    // limit down by the ticks in tenths of a second: (600 - 1) / 10 = 59.9 s shows "00 : 59", 900
    // shows 1:30, and ticks past the limit stop at zero.
    const Case cases[] = {
        {1, 0, 0, "00 : 00"},
        {2, 0, 0, "01 : 00"},
        {3, 600, 1, "00 : 59"},   // 59.9 seconds
        {3, 900, 0, "01 : 30"},
        {3, 600, 700, "00 : 00"},
    };
    for (const Case &k : cases) {
        ShowExamCountdown(c(), k.mode, k.limit, k.ticks);
        EXPECT_EQ(c().mainwin.StatusPanelText[1], QStringLiteral("  [ ") + QLatin1String(k.time) + QStringLiteral(" ] ") + single)
            << k.mode << ' ' << k.ticks;
    }
    // The text after the time follows the exam type, here the multiple-choice wait message.
    e.ExamType = 2;
    ShowExamCountdown(c(), 1);
    EXPECT_TRUE(c().mainwin.StatusPanelText[1].endsWith(text("MStr_MultiExamWaitGet")));
    EXPECT_FALSE(single.isEmpty());

    // Nothing while idle, outside the exam, or without a time limit.
    c().mainwin.StatusPanelText[1] = QStringLiteral("kept");
    // Each of these three calls leaves the panel alone: run state 2, function 5 and a zero collect
    // time (seconds are already 0). Only if all three skip does "kept" survive.
    e.ExamRunState = 2;
    ShowExamCountdown(c(), 2);
    e.ExamRunState = 1;
    c().core.CurrentFunction = 5;
    ShowExamCountdown(c(), 2);
    c().core.CurrentFunction = 6;
    e.ExamCollectMinutes = 0;
    ShowExamCountdown(c(), 2);
    EXPECT_EQ(c().mainwin.StatusPanelText[1], QStringLiteral("kept"));
}

// A multiple-choice answer shown in a seat's box, as both the boxes' keys
// and the keyboard standing in for a seat give it: each standard option
// counts once, in any order.
TEST_F(SeatAnswers, AMultipleChoiceAnswerIsRightOnlyWithEveryStandardOptionOnce)
{
    // Groups are cleared first so that only groups 1 and 2 hold the standard options A and C.
    auto &groups = c().exam.AnswerGroups;
    for (auto &row : groups)
        row = {};
    groups[1].Answer = QStringLiteral("A");
    groups[2].Answer = QStringLiteral("C");
    struct Case {
        QStringList given;
        const char *count;
        QColor color;
        const char *tooltip;
    };
    // The caption is the number of options given, and the tooltip lists them sorted, as " A , C "
    // for {"C", "A"}. Only the exact set, each option as often as the standard holds it, earns the
    // right colour; a missing, repeated or extra option is wrong, and no options at all gets the
    // empty colour.
    const Case cases[] = {
        {{"C", "A"}, "2", RightAnswerColor, " A , C "},
        {{"A"}, "1", WrongAnswerColor, " A "},
        {{"A", "A"}, "2", WrongAnswerColor, " A , A "},
        {{"A", "B", "C"}, "3", WrongAnswerColor, " A , B , C "},
        {{}, "0", EmptyAnswerColor, ""},
    };
    for (const Case &k : cases) {
        ShowSeatMultipleAnswer(c(), 3, k.given);
        const SeatControl &shown = c().seats.controls.at(SeatElement::ExamAnswerText, 3);
        EXPECT_EQ(shown.Caption, QLatin1String(k.count)) << k.given.join(u',').toStdString();
        EXPECT_EQ(shown.BackColor, qColorToStored(k.color)) << k.given.join(u',').toStdString();
        EXPECT_EQ(shown.ToolTip, QLatin1String(k.tooltip)) << k.given.join(u',').toStdString();
    }

    // A standard option given twice (a paper typed so) needs both.
    groups[2].Answer = QStringLiteral("A");
    ShowSeatMultipleAnswer(c(), 3, {"A", "A"});
    EXPECT_EQ(c().seats.controls.at(SeatElement::ExamAnswerText, 3).BackColor, qColorToStored(RightAnswerColor));
    ShowSeatMultipleAnswer(c(), 3, {"A", "C"});
    EXPECT_EQ(c().seats.controls.at(SeatElement::ExamAnswerText, 3).BackColor, qColorToStored(WrongAnswerColor));
}
