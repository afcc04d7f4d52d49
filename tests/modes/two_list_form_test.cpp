// The two small list dialogs as windows: their texts and lists, and OK and
// Cancel handing back the rows.
#include "modes/two_list_form.h"
#include "support/test_console_app.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Returns the first push button on the form whose text matches exactly, or null when none matches.
QPushButton *button(QWidget *form, const QString &text)
{
    for (QPushButton *b : form->findChildren<QPushButton *>())
        if (b->text() == text)
            return b;
    return nullptr;
}

// Answers the dialog once it shows: picks a row of the second list, then
// presses the button with the text.
void answerWhenShown(const QString &buttonText, int secondRow)
{
    // A zero-delay single shot runs only once control returns to the event loop, which the modal
    // ask enters. By then activeModalWidget is the dialog. The lambda captures by value because
    // answerWhenShown returns before the lambda runs.
    QTimer::singleShot(0, [buttonText, secondRow] {
        auto *form = qobject_cast<TwoListForm *>(QApplication::activeModalWidget());
        ASSERT_TRUE(form);
        form->secondList()->setCurrentIndex(secondRow);
        button(form, buttonText)->click();
    });
}

TEST(TwoListForm, SpyTimeFormShowsItsListsAndHandsBackTheRowsOnOk)
{
    TestConsoleApp t;
    ASSERT_EQ(t.start(), StartupResult::Running);
    // The fields are the first list's entries, its chosen row, the second list's entries and its
    // chosen row. The form opens on rows 1 and 0.
    TwoListChoice choice{{"1  ", "3  "}, 1, {"3  ", "4  ", "5  "}, 0};
    SpyTimeForm form(t.console(), choice);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Monitor"));
    EXPECT_EQ(form.firstList()->count(), 2);
    EXPECT_EQ(form.firstList()->currentIndex(), 1);
    EXPECT_EQ(form.secondList()->currentText(), QStringLiteral("3  "));
    QStringList labels;
    for (QLabel *label : form.findChildren<QLabel *>())
        labels << label->text();
    EXPECT_TRUE(labels.contains(QStringLiteral("Initial ID")));
    EXPECT_TRUE(labels.contains(QStringLiteral("Time between")));

    answerWhenShown(QStringLiteral("OK"), 2);
    // The answer leaves the first row at 1 and picks row 2 in the second list, so ask hands back
    // the pair (1, 2).
    EXPECT_EQ(SpyTimeForm::ask(t.console(), choice), std::make_optional(std::make_pair(1, 2)));
}

TEST(TwoListForm, AskPeopleFormCancelledHandsBackNothing)
{
    TestConsoleApp t;
    ASSERT_EQ(t.start(), StartupResult::Running);
    TwoListChoice choice{{"  1", "  2"}, 0, {"  1", "  2", "  3", "  4"}, 3};
    AskPeopleForm form(t.console(), choice);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Random pick up"));
    answerWhenShown(QStringLiteral("Cancel"), 1);
    // Cancel yields an empty optional, whatever row was picked before it.
    EXPECT_FALSE(AskPeopleForm::ask(t.console(), choice));
}

} // namespace
