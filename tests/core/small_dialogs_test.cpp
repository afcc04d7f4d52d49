/*
 * Drives the console's small modal dialogs with synthetic keys and checks the results they leave
 * in the shared dialog globals. The ask dialog returns its entry and result code there, the
 * progress and wait forms disable the main window for as long as they exist, and the help form
 * closes only on its own key or Escape.
 */
#include "core/ask_form.h"
#include "core/help_message_form.h"
#include "core/main_windows_state.h"
#include "core/progress_form.h"
#include "core/runtime_state.h"
#include "core/wait_adm_form.h"
#include "mainwin/main_form.h"
#include "support/test_console.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

void press(QWidget *w, int key)
{
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    // sendEvent delivers the key at once, without going through the event queue.
    QCoreApplication::sendEvent(w, &event);
}

// Runs the dialog modally and acts on it once it is up.
template <typename Form>
void runModal(Form &form, std::function<void(Form &)> act)
{
    // The zero-delay timer fires only once exec's event loop runs, so `act` sees the dialog
    // already up. `act` must close the dialog, or exec never returns.
    QTimer::singleShot(0, [&form, act] { act(form); });
    form.exec();
}

} // namespace

TEST(AskForm, OkKeepsTheEntryAsTypedAndEscapeGivesNothing)
{
    TestConsole t;
    DialogGlobals &g = t->runtime.dialogs;
    g.AskKind = 1;
    {
        AskForm ask(t.console());
        EXPECT_EQ(ask.PasswordText()->echoMode(), QLineEdit::Password);
        runModal<AskForm>(ask, [](AskForm &f) {
            f.PasswordText()->setText(QStringLiteral("  pass word 1234567890 x"));
            // Return accepts the entry as typed: the leading spaces stay and only the length is
            // cut.
            press(f.PasswordText(), Qt::Key_Return);
        });
    }
    EXPECT_EQ(g.DialogResult, 1);
    EXPECT_EQ(g.DialogText, QStringLiteral("  pass word 12345678")); // at most 20 characters

    g.AskKind = 2;
    {
        AskForm ask(t.console());
        EXPECT_EQ(ask.PasswordText()->echoMode(), QLineEdit::Normal);
        runModal<AskForm>(ask, [](AskForm &f) {
            f.PasswordText()->setText(QStringLiteral("typed"));
            // Escape gives result 2 and drops the text that was typed.
            press(&f, Qt::Key_Escape);
        });
    }
    EXPECT_EQ(g.DialogResult, 2);
    EXPECT_TRUE(g.DialogText.isEmpty());
}

TEST(ProgressAndWaitForms, HoldTheMainWindowWhileTheyExist)
{
    TestConsole t;
    t->mainwin.MainWindow = std::make_shared<MainForm>(t.console());
    MainForm &main = *t->mainwin.MainWindow;
    DialogGlobals &g = t->runtime.dialogs;
    g.ProgressMin = 0;
    g.ProgressMax = 50;
    g.ProgressValue = 0;
    {
        ProgressForm progress(t.console());
        progress.show();
        // The main window stays disabled while the form exists and is enabled again once its scope
        // ends.
        EXPECT_FALSE(main.isEnabled());
        EXPECT_EQ(progress.ProgBar()->minimum(), 0);
        EXPECT_EQ(progress.ProgBar()->maximum(), 50);
        EXPECT_EQ(progress.ProgBar()->value(), 0);
    }
    EXPECT_TRUE(main.isEnabled());

    g.WaitFormText = QStringLiteral("CCD port open OK.  ( COM3 )");
    {
        WaitAdmForm wait(t.console());
        EXPECT_EQ(wait.MemoLabel()->text(), g.WaitFormText);
        EXPECT_FALSE(main.isEnabled());
    }
    EXPECT_TRUE(main.isEnabled());
}

TEST(HelpMessageForm, ClosesOnItsOwnKeyAndEscapeOnly)
{
    TestConsole t;
    DialogGlobals &g = t->runtime.dialogs;
    g.HelpText = QStringLiteral("F1  help\r\nF2  more");
    // 112 is the console code that ConsoleKeyCode gives for F1, so F1 is this form's own key.
    g.HelpKeyCode = 112;
    for (int key : {Qt::Key_F1, Qt::Key_Escape}) {
        HelpMessageForm help(t.console());
        bool stayedOpen = false;
        runModal<HelpMessageForm>(help, [&](HelpMessageForm &f) {
            // F2 and a letter key do not close the form, and after a resize the text area fills
            // the whole form.
            press(f.FileText(), Qt::Key_F2);
            press(&f, Qt::Key_A);
            stayedOpen = f.isVisible();
            f.resize(500, 300);
            QCoreApplication::processEvents();
            EXPECT_EQ(f.FileText()->geometry(), f.rect());
            press(f.FileText(), key);
        });
        EXPECT_TRUE(stayedOpen);
        EXPECT_FALSE(help.isVisible());
        EXPECT_TRUE(help.FileText()->toPlainText().contains(QLatin1String("F2  more")));
    }
    // F1 maps to 112 and F7 to 118, six keys apart, while Escape maps to 27.
    EXPECT_EQ(ConsoleKeyCode(Qt::Key_F1), 112);
    EXPECT_EQ(ConsoleKeyCode(Qt::Key_F7), 118);
    EXPECT_EQ(ConsoleKeyCode(Qt::Key_Escape), 27);
}
