// The exam items on the started console: the question cycle pressed on the
// main window's button with real mouse events, its frames on the fake host
// unit byte for byte and the boxes' answers stored; the letter mode's
// follow-on issue, the listening exam, the refusals; the other items' on
// and off paths.
#include "modes_lab.h"

#include "core/advance_options.h"
#include "core/core_state.h"
#include "core/main_windows_state.h"
#include "core/runtime_state.h"
#include "core/seat_tables_state.h"
#include "core/text_variables.h"
#include "exam/exam_engine.h"
#include "exam/exam_state.h"
#include "hostlink/receive_poll.h"
#include "mainwin/main_form.h"
#include "modes/function_modes.h"
#include "panel/console_panel_view.h"
#include "panel/panel_state.h"
#include "recorders/recorders_state.h"
#include "recorders/tape_rec_form.h"
#include "seatmap/seat_controls.h"
#include "support/modal_windows.h"
#include "support/panel_input.h"
#include "support/qt_printers.h"
#include "support/run_events.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using Frames = std::vector<QByteArray>;

// A routing frame of host version 2: four digits, nine empty bitmap bytes.
QByteArray routed(const char *letterAndDigits)
{
    return QByteArray(letterAndDigits) + QByteArray(9, '\0') + '\r';
}

// VOQ-KB boxes with an amplifier on channel 70, four seats, a paper of
// three single-choice questions whose answers are set.
class ExamItems : public ::testing::Test {
protected:
    void SetUp() override
    {
        AdvanceOptions &o = lab.options();
        o.OptBoxType = 2;
        o.OptSpeaker = true;
        o.OptSpeakerChannel = 70;
        o.OptClassicTapeRec = false;
        o.OptStudentDigRecorder = false;
        o.OptExamTime = false;
        ASSERT_TRUE(lab.start(4));
        clickFunction(6);
        ASSERT_EQ(c().core.CurrentFunction, 6);
        lab.frames();
        // The English texts put the exam into letter mode; the paper runs
        // question by question unless a test says otherwise.
        c().runtime.ExamLetterMode = false;
        ExamState &e = c().exam;
        e.ExamQuestionCount = 3;
        e.ExamType = SingleChoice;
        e.ExamStdAnswerConfirm = false;
        e.ExamCollectTip = true;
        for (int q = 1; q <= 3; ++q)
            e.StdAnswers[size_t(q)] = QString::number(q);
    }
    Console &c() { return lab.console(); }
    MainForm &main() { return *c().mainwin.MainWindow; }
    ExamState &exam() { return c().exam; }
    void pressIssue() { ASSERT_TRUE(press(PanelFrameKind::Item, 6, 3)); }
    void clickFunction(int function) { ASSERT_TRUE(press(PanelFrameKind::Function, 0, function)); }
    bool press(PanelFrameKind kind, int family, int index)
    {
        return pressPanelButton(*main().ConsolePanel(), c(), PanelWindow::Main, kind, family, index);
    }
    QStringList &messages() { return lab.app.messages; }
    QString text(const char *key) { return c().texts.value(key); }
    QString answer(int student, int q) { return exam().StudentAnswers[size_t(student)][size_t(q)]; }
    // The boxes key their answers; true once every seat shows its key.
    bool keyAnswers(const std::vector<const char *> &keys)
    {
        for (size_t s = 0; s < keys.size(); ++s)
            lab.host.send(FakeHostUnit::replyFrame(int(s + 1), keys[s]));
        return runEventsUntil([&] {
            PollHostPort(c());
            for (size_t s = 0; s < keys.size(); ++s)
                if (c().seats.controls.at(SeatElement::ExamAnswerText, int(s + 1)).Caption != QLatin1String(keys[s]))
                    return false;
            return true;
        });
    }

    // Busy, the question number, the talk released and the teacher routed
    // again, the answer keys open, the amplifier routed again.
    static Frames issueFrames(const char *question)
    {
        return {frame("l0000"), frame(question), frame("z0000"), routed("F0000"), routed("S0070"), routed("S8102"),
                routed("S0070"), frame("L0000"), frame("y0000"), frame("G0000"), frame("l0000"), routed("S0070"),
                frame("L0000")};
    }
    // The routing again, the answer keys closed.
    static Frames collectFrames()
    {
        return {frame("l0000"), frame("z0000"), routed("F0000"), routed("S0070"), routed("S8102"), routed("S0070"),
                frame("L0000"), frame("y0000"), frame("i0000"), frame("g0000"), frame("l0000"), routed("S0070"),
                frame("L0000")};
    }
    static Frames join(Frames a, const Frames &b)
    {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    }

    ModesLab lab;
};

} // namespace

TEST_F(ExamItems, APaperIsIssuedAndCollectedQuestionByQuestion)
{
    const std::vector<std::vector<const char *>> keys{{"1", "2", "1", "3"}, {"2", "2", "1", "2"}, {"3", "1", "3", "3"}};
    for (int q = 1; q <= 3; ++q) {
        pressIssue();
        EXPECT_EQ(exam().ExamRunState, 1) << q;
        EXPECT_EQ(c().panel.ItemButtonTip[6][3], text("MStr_GetAnswer"));
        EXPECT_FALSE(c().panel.ItemButtonOn[6][3]) << "the item is lit only while a press runs";
        const QByteArray number = "C990" + QByteArray::number(q);
        EXPECT_EQ(lab.frames(), issueFrames(number.constData())) << q;
        ASSERT_TRUE(keyAnswers(keys[size_t(q - 1)])) << q;

        pressIssue();
        EXPECT_EQ(exam().ExamRunState, 2) << q;
        EXPECT_EQ(exam().ExamQuestionsCollected, q);
        EXPECT_EQ(c().panel.ItemButtonTip[6][3], text("MStr_OutQuestion"));
        const Frames collected = lab.frames();
        EXPECT_EQ(collected, q < 3 ? collectFrames() : join(collectFrames(), {frame("C9900")})) << q;
    }
    for (int student = 1; student <= 4; ++student)
        for (int q = 1; q <= 3; ++q)
            EXPECT_EQ(answer(student, q), QLatin1String(keys[size_t(q - 1)][size_t(student - 1)])) << student << q;
    EXPECT_EQ(messages(), (QStringList{"1st question, collect answer completely.",
                                       "2nd question, collect answer completely.", text("MStr_ExamFinish")}));
    EXPECT_EQ(exam().ExamIssueQuestion, 1);
    EXPECT_EQ(c().core.CurrentFunctionItem, 0);

    // Issuing question 1 again asks to clear the record; Cancel keeps it.
    lab.app.answer = 2;
    pressIssue();
    EXPECT_EQ(messages().last(), text("MStr_ClearExamOldRec"));
    EXPECT_EQ(exam().ExamRunState, 2);
    EXPECT_EQ(answer(1, 1), QStringLiteral("1"));
    EXPECT_TRUE(lab.frames().empty());
    lab.app.answer = 1;
    pressIssue();
    EXPECT_EQ(exam().ExamRunState, 1);
    EXPECT_EQ(answer(1, 1), QString()) << "agreed: the record is cleared";
}

TEST_F(ExamItems, LetterModeCollectsAndIssuesTheNextWithOnePress)
{
    c().runtime.ExamLetterMode = true;
    pressIssue();
    EXPECT_EQ(lab.frames(), issueFrames("C9901"));
    pressIssue();
    EXPECT_EQ(exam().ExamQuestionsCollected, 1);
    EXPECT_EQ(exam().ExamIssueQuestion, 2);
    EXPECT_EQ(exam().ExamRunState, 1);
    EXPECT_EQ(lab.frames(), join(collectFrames(), issueFrames("C9902")));
    pressIssue();
    EXPECT_EQ(exam().ExamIssueQuestion, 3);
    EXPECT_EQ(lab.frames(), join(collectFrames(), issueFrames("C9903")));
    pressIssue();
    EXPECT_EQ(exam().ExamRunState, 2);
    EXPECT_EQ(exam().ExamIssueQuestion, 1);
    EXPECT_EQ(lab.frames(), join(collectFrames(), {frame("C9900")}));
    EXPECT_EQ(messages().last(), text("MStr_ExamFinish"));

    // A paper of one question ends without a follow-on issue.
    exam().ExamQuestionCount = 1;
    exam().ExamQuestionsCollected = 0;
    pressIssue();
    pressIssue();
    EXPECT_EQ(exam().ExamRunState, 2);
    EXPECT_EQ(lab.frames(), join(join(issueFrames("C9901"), collectFrames()), {frame("C9900")}));
}

TEST_F(ExamItems, RefusalsAndCancelsIssueNothing)
{
    // Letter mode with no standard answer at all.
    c().runtime.ExamLetterMode = true;
    for (int q = 1; q <= 3; ++q)
        exam().StdAnswers[size_t(q)].clear();
    pressIssue();
    EXPECT_EQ(messages(), QStringList{text("MStr_StdAnswerNoSet")});
    EXPECT_EQ(exam().ExamRunState, 2);
    EXPECT_TRUE(lab.frames().empty());

    // An open answer asks for it; the dialog closed stops the question.
    c().runtime.ExamLetterMode = false;
    QString asked;
    QTimer::singleShot(0, [&] {
        QWidget *dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        asked = dialog->objectName();
        dialog->close();
    });
    pressIssue();
    EXPECT_EQ(asked, QStringLiteral("StdSingleAnswerForm"));
    EXPECT_EQ(exam().ExamRunState, 2);
    EXPECT_TRUE(lab.frames().empty());
    EXPECT_FALSE(c().panel.ItemButtonOn[6][3]);

    // A question mark between blanks is an answer as it stands.
    exam().StdAnswers[1] = QStringLiteral(" ? ");
    pressIssue();
    EXPECT_EQ(exam().ExamRunState, 1);
}

TEST_F(ExamItems, AListeningExamIssuesOnceAndClosesOnTheNextPress)
{
    c().options.OptEarExam = true;
    clickFunction(2); // leave the exam
    clickFunction(6); // and enter it as a listening exam
    ASSERT_EQ(c().core.CurrentFunction, 6);
    EXPECT_TRUE(c().runtime.ExamLetterMode);
    exam().ListenStdAnswersA[1] = QStringLiteral("A");
    lab.frames();
    pressIssue();
    EXPECT_EQ(exam().ExamRunState, 1);
    EXPECT_EQ(lab.frames(), issueFrames("C9901"));
    pressIssue();
    EXPECT_EQ(exam().ExamRunState, 2);
    EXPECT_EQ(exam().ExamQuestionsCollected, 1);
    EXPECT_EQ(messages().last(), text("MStr_ExamFinish"));
    EXPECT_TRUE(lab.frames().empty()) << "the listening exam collects nothing question by question";
}

// The items beside the question cycle: which window each opens, which
// goes off by itself, and the off paths of items that never ran.
TEST_F(ExamItems, WindowItemsOpenTheirWindowAndGoOff)
{
    struct Case {
        int item;
        bool on;
    };
    const Case cases[] = {
        {8, false}, {10, true}, {10, false}, {9, true}, {9, false},
    };
    for (const Case &k : cases) {
        HandleExamButton(c(), k.item, k.on);
        if (k.item == 9) {
            EXPECT_EQ(bool(c().recorders.TapeRecWindow), k.on) << "the tape window";
        } else if (k.item == 10) {
            EXPECT_EQ(bool(c().recorders.BoxRecorder.Window), k.on) << "the box window";
        }
        const bool modeless = k.item >= 9;
        EXPECT_EQ(c().panel.ItemButtonOn[6][size_t(k.item)], modeless && k.on) << k.item;
    }
    EXPECT_EQ(c().core.CurrentFunctionItem, 0);
    EXPECT_EQ(modalOpenedBy([&] { HandleExamButton(c(), 8, true); }), QStringLiteral("WorkRatingForm"));
    EXPECT_EQ(c().core.CurrentFunctionItem, 0);
    for (const bool on : {true, false}) {
        EXPECT_EQ(modalOpenedBy([&] { HandleExamButton(c(), 7, on); }), QStringLiteral("SubmitWorkForm")) << on;
        EXPECT_EQ(c().core.CurrentFunctionItem, 0);
        EXPECT_FALSE(c().panel.ItemButtonOn[6][7]);
    }
    c().options.OptBoxType = 6;
    EXPECT_EQ(modalOpenedBy([&] { HandleExamButton(c(), 7, true); }), QStringLiteral("SubmitWorkTcpIpForm"));
    EXPECT_FALSE(c().panel.ItemButtonOn[6][7]);
}

TEST_F(ExamItems, CompanionItemsStopTheBroadcastFirst)
{
    c().runtime.PellarPresent = true;
    c().runtime.PellarProgram = QStringLiteral("Dravel");
    QStringList &started = lab.app.launcher->started;
    HandleExamButton(c(), 1, true);
    EXPECT_EQ(started, QStringList{"Dravel /sbf"});
    EXPECT_TRUE(c().panel.ItemButtonOn[6][1]);
    started.clear();
    HandleExamButton(c(), 13, true);
    EXPECT_EQ(started, QStringList({"Dravel /stop", "Dravel /quiz"}));
    EXPECT_FALSE(c().panel.ItemButtonOn[6][1]);
    EXPECT_TRUE(c().panel.ItemButtonOn[6][13]);
    started.clear();
    HandleExamButton(c(), 11, true);
    HandleExamButton(c(), 12, true);
    HandleExamButton(c(), 12, false);
    EXPECT_EQ(started, QStringList({"Dravel /s", "Dravel /m", "Dravel /stop"}));
}

TEST_F(ExamItems, IntercomTurnsListeningSeatsIntoTalk)
{
    HandleExamButton(c(), 14, true);
    EXPECT_TRUE(lab.frames().empty()) << "no monitored seat: nothing changes or is sent";
    c().seats.PendingFlag10[2] = {true, true};
    HandleExamButton(c(), 14, true);
    EXPECT_TRUE(c().seats.SeatInfo[2].Talk);
    EXPECT_FALSE(c().seats.SeatInfo[2].ListenIn);
    EXPECT_TRUE(c().seats.PendingTalk[2].New);
    EXPECT_FALSE(lab.frames().empty());

    // The cassette window ends every talk, its close every monitoring.
    c().seats.PendingTalk[2].Committed = true;
    HandleExamButton(c(), 9, true);
    EXPECT_FALSE(c().seats.SeatInfo[2].Talk);
    EXPECT_FALSE(c().seats.PendingTalk[2].Committed);
    EXPECT_EQ(c().core.CurrentFunctionItem, 9);
    c().seats.SeatInfo[3].ListenIn = true;
    c().seats.PendingFlag10[3] = {true, true};
    HandleExamButton(c(), 9, false);
    EXPECT_FALSE(c().seats.SeatInfo[3].ListenIn);
    EXPECT_FALSE(c().seats.PendingFlag10[3].New);
    EXPECT_EQ(c().core.CurrentFunctionItem, 0);
}

// The dialog items open their window modally on and off alike (item 8 only
// on) and go off when it closes.
TEST_F(ExamItems, DialogItemsOpenTheirWindowModally)
{
    struct Case {
        int item;
        bool on;
        const char *window; // "" when nothing opens
    };
    const Case cases[] = {
        {2, true, "ExamLayoutForm"},   {2, false, "ExamLayoutForm"}, {4, true, "SchoolReportForm"},
        {4, false, "SchoolReportForm"}, {5, true, "GraphForm"},       {6, false, "TeamScoreForm"},
    };
    for (const Case &k : cases) {
        QString shown;
        int itemWhileOpen = 0;
        QTimer::singleShot(0, [&] {
            if (QWidget *dialog = QApplication::activeModalWidget()) {
                shown = dialog->objectName();
                itemWhileOpen = c().core.CurrentFunctionItem;
                dialog->close();
            }
        });
        HandleExamButton(c(), k.item, k.on);
        EXPECT_EQ(shown, QLatin1String(k.window)) << k.item;
        EXPECT_EQ(itemWhileOpen, k.item);
        EXPECT_EQ(c().core.CurrentFunctionItem, 0);
        EXPECT_FALSE(c().panel.ItemButtonOn[6][size_t(k.item)]) << k.item;
    }
}
