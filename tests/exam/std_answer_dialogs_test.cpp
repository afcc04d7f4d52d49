// The standard-answer dialogs: keys through the form into the exam's
// alphabet, OK, Enter and Escape, what is stored on every way out, and the
// rule that asks no dialog at all.
#include "exam_fixture.h"

#include "core/runtime_state.h"
#include "exam/exam_state.h"
#include "exam/std_answer_dialogs.h"
#include "exam/std_multi_answer_form.h"
#include "exam/std_single_answer_form.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace {

void press(QWidget *window, int key, const QString &text = QString())
{
    // sendEvent delivers the key at once, so the form's state can be checked right after the call.
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(window, &event);
}

// The key code is the upper-case character, as a letter key reports it, while the text keeps the
// typed case.
void type(QWidget *window, QChar ch) { press(window, ch.toUpper().unicode(), QString(ch)); }

class StdAnswerDialogs : public ExamTest {
protected:
    StdAnswerDialogs()
    {
        // Question 2 is the one being issued, so slot 2 is the one read and written.
        c().exam.ExamIssueQuestion = 2;
        c().exam.ExamAnswerAlphabet = AlphabetLetters;
    }
    // 1 confirms the question; 2 is every other way out, which does not issue it.
    int result() { return c().runtime.dialogs.DialogResult; }
    QString stored(int slot) { return c().exam.StdAnswers[size_t(slot)]; }
};

} // namespace

TEST_F(StdAnswerDialogs, SingleTakesAKeyInTheAlphabetAndEnterConfirms)
{
    // A stored "?" counts as no answer: the box opens empty with the set button disabled.
    c().exam.StdAnswers[2] = QStringLiteral("?");
    StdSingleAnswerForm form(c());
    EXPECT_EQ(form.answerText()->text(), QString());
    EXPECT_FALSE(form.setButton()->isEnabled());
    type(&form, u'7');
    // In the letter alphabet, '7' lies beyond the five choices and is ignored; 'c' becomes "C".
    EXPECT_EQ(form.answerText()->text(), QString()) << "beyond five choices";
    type(&form, u'c');
    EXPECT_EQ(form.answerText()->text(), QStringLiteral("C"));
    EXPECT_TRUE(form.setButton()->isEnabled());
    type(&form, u'2');
    // A digit is taken as its position in the alphabet, so '2' replaces "C" with "B".
    EXPECT_EQ(form.answerText()->text(), QStringLiteral("B")) << "a digit in the letter alphabet";
    press(&form, Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(result(), 1);
    EXPECT_EQ(stored(2), QStringLiteral("B"));
    EXPECT_FALSE(form.isVisible());
}

TEST_F(StdAnswerDialogs, SingleStoresWhatWasTypedOnEveryWayOut)
{
    c().exam.StdAnswers[2] = QStringLiteral("A");
    // The digit alphabet still shows the stored letter "A" unchanged when the form opens.
    c().exam.ExamAnswerAlphabet = AlphabetDigits;
    {
        StdSingleAnswerForm form(c());
        EXPECT_EQ(form.answerText()->text(), QStringLiteral("A"));
        type(&form, u'2');
        press(&form, Qt::Key_Escape, QStringLiteral("\x1b"));
    }
    // Each form lives in its own block, so it is destroyed before the result and the store are
    // read.
    EXPECT_EQ(result(), 2) << "Escape does not issue the question";
    EXPECT_EQ(stored(2), QStringLiteral("2")) << "but keeps the typed answer";
    {
        StdSingleAnswerForm form(c());
        press(&form, Qt::Key_Delete, QStringLiteral("\x7f"));
        EXPECT_FALSE(form.setButton()->isEnabled());
        press(&form, Qt::Key_Return, QStringLiteral("\r"));
    }
    EXPECT_EQ(result(), 2);
    EXPECT_EQ(stored(2), QString());
    c().exam.StdAnswers[2] = QStringLiteral("3");
    {
        StdSingleAnswerForm form(c());
        // Clicking the set button with the untouched stored "3" confirms it as it stands.
        form.setButton()->click();
    }
    EXPECT_EQ(result(), 1);
    EXPECT_EQ(stored(2), QStringLiteral("3"));
}

TEST_F(StdAnswerDialogs, MultipleMovesBetweenBoxesAndSortsOnEnter)
{
    c().exam.ExamAnswerAlphabet = AlphabetDigits;
    c().exam.AnswerGroups[1].Answer = QStringLiteral("?");
    c().exam.AnswerGroups[2].Answer = QStringLiteral("4");
    StdMultiAnswerForm form(c());
    // The "?" group is not shown, so the "4" of group 2 opens in box 1.
    EXPECT_EQ(form.answerText(1)->text(), QStringLiteral("4"));
    press(&form, Qt::Key_Delete);
    EXPECT_FALSE(form.setButton()->isEnabled());
    type(&form, u'3');
    press(&form, Qt::Key_Right);
    type(&form, u'1');
    press(&form, Qt::Key_Left);
    // Left from box 2 reaches box 1, and from box 1 it wraps to box 5; '9' there is outside the
    // alphabet and leaves box 5 empty.
    press(&form, Qt::Key_Left);
    type(&form, u'9');
    EXPECT_EQ(form.answerText(5)->text(), QString()) << "from box 1 left to box 5, and 9 is no answer";
    press(&form, Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(result(), 1);
    // Enter sorts the two answers, 3 and 1, into "1", "3" in both the standard slots and the
    // answer groups.
    EXPECT_EQ(stored(MultiAnswerSlot(2, 1)), QStringLiteral("1"));
    EXPECT_EQ(stored(MultiAnswerSlot(2, 2)), QStringLiteral("3"));
    EXPECT_EQ(stored(MultiAnswerSlot(2, 3)), QString());
    EXPECT_EQ(c().exam.AnswerGroups[1].Answer, QStringLiteral("1"));
    EXPECT_EQ(c().exam.AnswerGroups[2].Answer, QStringLiteral("3"));
}

TEST_F(StdAnswerDialogs, MultipleWithAllBoxesBlankEmptiesTheQuestion)
{
    c().exam.StdAnswers[MultiAnswerSlot(2, 1)] = QStringLiteral("A");
    {
        StdMultiAnswerForm form(c());
        // The form opens from the answer groups, which hold nothing here, so Enter with every box
        // blank empties question 2's first slot and gives 2.
        press(&form, Qt::Key_Return, QStringLiteral("\r"));
    }
    EXPECT_EQ(result(), 2);
    EXPECT_EQ(stored(MultiAnswerSlot(2, 1)), QString());
    c().exam.AnswerGroups[1].Answer = QStringLiteral("B");
    {
        StdMultiAnswerForm form(c());
        type(&form, u'd');
        press(&form, Qt::Key_Escape, QStringLiteral("\x1b"));
    }
    EXPECT_EQ(result(), 2);
    // The typed "D" is dropped on Escape, so group 1 keeps "B".
    EXPECT_EQ(c().exam.AnswerGroups[1].Answer, QStringLiteral("B")) << "Escape stores nothing";
}

TEST_F(StdAnswerDialogs, NoDialogWhenTheAnswerIsSetAndNotToBeConfirmed)
{
    c().exam.ExamStdAnswerConfirm = false;
    c().exam.StdAnswers[2] = QStringLiteral("B");
    // With confirmation off and an answer already set, no form opens and the question is issued.
    EXPECT_EQ(AskStdAnswer(c()), 1);
    c().exam.ExamType = 2;
    c().exam.AnswerGroups[1].Answer = QStringLiteral("C");
    c().exam.AnswerGroups[2].Answer = QStringLiteral("A");
    EXPECT_EQ(AskStdAnswer(c()), 1);
    // Groups C and A are sorted, and A lands in slot 1.
    EXPECT_EQ(stored(MultiAnswerSlot(2, 1)), QStringLiteral("A")) << "sorted into place";
    EXPECT_EQ(stored(MultiAnswerSlot(2, 2)), QStringLiteral("C"));
}

TEST_F(StdAnswerDialogs, AnOpenAnswerIsAskedForAndCancelStopsTheQuestion)
{
    c().exam.ExamStdAnswerConfirm = false;
    c().exam.StdAnswers[2] = QStringLiteral(" ? ");
    // Only a bare "?" counts as open; with blanks around it the answer is accepted without a form.
    EXPECT_EQ(AskStdAnswer(c()), 1) << "a question mark between blanks is taken as it stands";
    c().exam.StdAnswers[2] = QStringLiteral("?");
    QString shown;
    // A zero-delay single shot runs once the modal form's event loop has started, so the lambda
    // finds the form as the active modal widget.
    QTimer::singleShot(0, [&] {
        QWidget *dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        shown = dialog->objectName();
        press(dialog, Qt::Key_Escape, QStringLiteral("\x1b"));
    });
    EXPECT_EQ(AskStdAnswer(c()), 2);
    EXPECT_EQ(shown, QStringLiteral("StdSingleAnswerForm"));

    c().exam.StdAnswers[2] = QStringLiteral("E");
    c().exam.ExamStdAnswerConfirm = true;
    // With confirmation on, a set answer "E" still opens the form, and Enter confirms it
    // unchanged.
    QTimer::singleShot(0, [&] { press(QApplication::activeModalWidget(), Qt::Key_Return, QStringLiteral("\r")); });
    EXPECT_EQ(AskStdAnswer(c()), 1) << "confirmed";
    EXPECT_EQ(stored(2), QStringLiteral("E"));
}
