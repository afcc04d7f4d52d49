// The exam setup dialog as a window: keys in the answer boxes, OK, Abort,
// Finish and Import through its buttons.
#include "exam_fixture.h"

#include "classes/class_state.h"
#include "core/advance_options.h"
#include "core/folder_state.h"
#include "core/runtime_state.h"
#include "exam/exam_layout_form.h"
#include "exam/exam_state.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Builds a key press with no modifiers and the given text and delivers it through
// QApplication::sendEvent, which is synchronous, so the widget's key handling has finished before
// the next assertion runs.
void press(QWidget *widget, int key, const QString &text = QString())
{
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &event);
}

// Sets box type 3, exam time, self-defined scoring and box help mode off on the console before any
// form is opened, so every test starts from these options.
class SetupWindow : public ExamTest {
protected:
    SetupWindow()
    {
        c().options.OptBoxType = 3;
        c().options.OptExamTime = true;
        c().options.OptSelfDefScore = true;
        c().classes.BoxHelpMode = false;
    }
    std::unique_ptr<ExamLayoutForm> open()
    {
        auto form = std::make_unique<ExamLayoutForm>(c());
        form->show();
        // The form is shown and made the active window because Qt only reports hasFocus for
        // widgets in the active window, and several tests check where focus moved.
        QApplication::setActiveWindow(form.get());
        return form;
    }
};

} // namespace

// With three questions only boxes 1 to 3 are enabled; each accepted key moves focus to the next
// box, and box 3 wraps back to box 1.
TEST_F(SetupWindow, TypedAnswersStepOnAndOkStoresThem)
{
    c().exam.ExamQuestionCount = 3;
    auto form = open();
    EXPECT_EQ(form->windowTitle(), text("MStr_ExamItem(2)").trimmed());
    EXPECT_EQ(form->noLabel(3)->text(), QStringLiteral("11"));
    EXPECT_FALSE(form->answerText(4)->isEnabled());
    form->answerText(1)->setFocus();
    // A lower-case key is stored upper-case, and focus moves on to box 2.
    press(form->answerText(1), Qt::Key_B, QStringLiteral("b"));
    EXPECT_EQ(form->answerText(1)->text(), QStringLiteral("B"));
    EXPECT_TRUE(form->answerText(2)->hasFocus());
    press(form->answerText(2), Qt::Key_F, QStringLiteral("f"));
    EXPECT_EQ(form->answerText(2)->text(), QString()) << "beyond five choices";
    press(form->answerText(2), Qt::Key_A, QStringLiteral("a"));
    // The digit 3 is shown as typed here; only OK converts it, and the paper already holds the
    // letters B and A, so question 3 becomes C.
    press(form->answerText(3), Qt::Key_3, QStringLiteral("3"));
    EXPECT_TRUE(form->answerText(1)->hasFocus()) << "after the last question back to box 1";
    // The three questions fill a single row, so Up from box 1 has no row above it and moves focus
    // to the field outside the grid.
    press(form->answerText(1), Qt::Key_Up);
    EXPECT_TRUE(form->tempText()->hasFocus()) << "one row: up leaves the grid";
    form->setButton()->click();
    EXPECT_EQ(form->result(), QDialog::Accepted);
    EXPECT_EQ(c().exam.StdAnswers[1], QStringLiteral("B"));
    EXPECT_EQ(c().exam.StdAnswers[3], QStringLiteral("C")) << "in the letter alphabet of the paper";
    EXPECT_EQ(c().exam.ExamQuestionCount, 3);
}

// Range scoring with one range starting at question 1 and no last question leaves question 2
// without points, so OK shows one message and the dialog stays open.
TEST_F(SetupWindow, ARefusedOkKeepsTheDialogOpen)
{
    c().exam.ExamQuestionCount = 2;
    auto form = open();
    form->scoreOption(2)->click();
    form->startText(1)->setText(QStringLiteral("1"));
    form->perText(1)->setText(QStringLiteral("100"));
    // The last range field is also written on the model behind the window, because only the
    // first-question and points boxes are set through widgets.
    form->model().rangeText[1] = {QString(), "1", "", "100"};
    form->setButton()->click();
    EXPECT_EQ(messages, QStringList{text("MStr_ExamNoNoEnough")});
    EXPECT_TRUE(form->isVisible());
    EXPECT_NE(form->result(), QDialog::Accepted);
    // Cancel leaves the stored scoring mode at 1 and the dialog result at 2, the value it had on
    // opening.
    form->cancelButton()->click();
    EXPECT_EQ(c().exam.ExamScoringMode, 1) << "Close stores nothing";
    EXPECT_EQ(c().runtime.dialogs.DialogResult, 2);
}

// The automatic question change needs a time: it stays disabled until Return commits 30 in the
// seconds box.
TEST_F(SetupWindow, TheTimesEnableTheAutomaticQuestionChange)
{
    auto form = open();
    EXPECT_FALSE(form->autoNextCheck()->isEnabled());
    form->timeText(2)->setFocus();
    form->timeText(2)->setText(QStringLiteral("30"));
    press(form->timeText(2), Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_TRUE(form->autoNextCheck()->isEnabled());
    EXPECT_TRUE(form->tempText()->hasFocus());
    // Turning the automatic change on disables and unchecks the standard-answer confirmation.
    form->autoNextCheck()->click();
    EXPECT_FALSE(form->stdAnswerOkCheck()->isEnabled());
    EXPECT_FALSE(form->stdAnswerOkCheck()->isChecked());
}

// Run state 1 with question 2 issued locks the paper: import and count are off, while Abort
// (intButton) and Finish are on.
TEST_F(SetupWindow, AbortAndFinishUnlockThePaperInTheSameOpening)
{
    ExamState &e = c().exam;
    e.ExamRunState = 1;
    e.ExamIssueQuestion = 2;
    e.ExamQuestionsCollected = 1;
    e.StudentAnswers[3][1] = QStringLiteral("A");
    auto form = open();
    EXPECT_FALSE(form->inputButton()->isEnabled());
    EXPECT_FALSE(form->numberCombo()->isEnabled());
    EXPECT_TRUE(form->intButton()->isEnabled());
    EXPECT_TRUE(form->finishButton()->isEnabled());
    // The script is empty, so the confirmation is answered OK; Finish then reports, keeps the
    // collected answers, unlocks the paper and stays open.
    form->finishButton()->click();
    EXPECT_EQ(messages, (QStringList{text("MStr_PreFinishExam"), text("MStr_ExamFinish")}));
    EXPECT_EQ(e.StudentAnswers[3][1], QStringLiteral("A"));
    EXPECT_TRUE(form->inputButton()->isEnabled());
    EXPECT_TRUE(form->numberCombo()->isEnabled());
    EXPECT_FALSE(form->finishButton()->isEnabled());
    EXPECT_TRUE(form->isVisible());

    // Finish has put the issued question back to 1, so run state 1 opens a form that is locked,
    // with Abort on but Finish off.
    e.ExamRunState = 1;
    auto locked = open();
    locked->intButton()->click();
    EXPECT_EQ(e.StudentAnswers[3][1], QString());
    EXPECT_EQ(e.ExamRunState, 2);
    EXPECT_TRUE(locked->clearButton()->isEnabled());
}

// Type 2 gives each question five boxes: on page 2, boxes 1 to 10 hold questions 11 and 12, and
// box 11 is off.
TEST_F(SetupWindow, ImportAsksForAFileAndFillsTheGrid)
{
    const QString path = QDir(t.folder()).filePath(QStringLiteral("answers.txt"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The first line fills question 1 with 1 and 3 (boxes 1 and 2) and question 2 with 2 (box 6);
    // the second line fills question 3 with 4 (box 11).
    file.write("1 3,2\r\n4\r\n");
    file.close();
    c().folders.DefaultExportFolder = t.folder();
    QString askedIn;
    c().openFileResponder = [&](const OpenFileRequest &request) {
        askedIn = request.folder;
        return path;
    };
    c().exam.ExamType = 2;
    c().exam.ExamQuestionCount = 12;
    auto form = open();
    EXPECT_TRUE(form->pageButton(2)->isVisible());
    form->inputButton()->click();
    // The file dialog is asked to open in the default export folder.
    EXPECT_EQ(askedIn, t.folder());
    EXPECT_EQ(messages, QStringList{text("MStr_ImportFinish")});
    EXPECT_EQ(form->answerText(1)->text(), QStringLiteral("1"));
    EXPECT_EQ(form->answerText(2)->text(), QStringLiteral("3"));
    EXPECT_EQ(form->answerText(6)->text(), QStringLiteral("2"));
    EXPECT_EQ(form->answerText(11)->text(), QStringLiteral("4"));
    form->pageButton(2)->click();
    EXPECT_EQ(form->noLabel(1)->text(), QStringLiteral("11"));
    EXPECT_TRUE(form->answerText(10)->isEnabled()) << "questions 11 and 12";
    EXPECT_FALSE(form->answerText(11)->isEnabled());
    // Switching pages writes the shown boxes to the draft, which is how page 1 comes back with its
    // imported answers.
    form->pageButton(1)->click();
    EXPECT_EQ(form->answerText(6)->text(), QStringLiteral("2")) << "the draft kept what page 1 showed";

    messages.clear();
    // An empty path is what a cancelled file dialog returns; it shows no message.
    c().openFileResponder = [](const OpenFileRequest &) { return QString(); };
    form->inputButton()->click();
    EXPECT_TRUE(messages.isEmpty()) << "cancelled";
}
