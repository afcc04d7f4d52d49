/*
 * Drives the serial history window through the host-link calls a console uses. Commands sent while
 * OptHistory is on are appended to the shared log in c().hostlink.History. ToggleHistoryWindow
 * shows the form, and the form's Save, Close and focus-box keys act on that same log. Each sent
 * frame becomes one "VOQ> " line, with every byte written as two hex digits followed by its
 * character in brackets.
 */
#include "hostlink_fixture.h"

#include "core/advance_options.h"
#include "core/text_variables.h"
#include "core/utilities.h"
#include "hostlink/delay_time_form.h"
#include "hostlink/handle_send_form.h"
#include "hostlink/hostlink_state.h"
#include "hostlink/serial_history_form.h"
#include "hostlink/transmission_log.h"
#include "texts/language_loading.h"
#include "texts/text_sets.h"

#include <QCoreApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

namespace {

struct HistoryTest : HostLinkTest {
    void SetUp() override
    {
        HostLinkTest::SetUp();
        // Set before the window loads, so every test starts with logging on; one test clears it
        // again to check the off case.
        c().options.OptHistory = true;
        LoadHistoryWindow(c());
    }
    void TearDown() override { UnloadHistoryWindow(c()); }
    SerialHistoryForm &form() { return *c().hostlink.HistoryForm; }
    void sendP()
    {
        // Frames the one-letter command P with the values 1 and 0. The log below shows the six
        // bytes that result: P, 0, 1, 0, 0 and a carriage return, the last drawn as a space.
        SetCommandHeader(c(), QStringLiteral("P"), 1, 0, true);
        SendBoxCommand(c(), 0);
    }
};

} // namespace

TEST_F(HistoryTest, ClosingHidesAndF7ShowsTheOldLinesAgain)
{
    sendP();
    ToggleHistoryWindow(c());
    ASSERT_TRUE(form().isVisible());
    EXPECT_EQ(form().logView()->toPlainText(), QStringLiteral("VOQ> 50[P] 30[0] 31[1] 30[0] 30[0] 0D[ ] \n"));
    // Closing only hides the form. HistoryWindowOpen stays true, so the second frame is still
    // logged and the next toggle shows both lines.
    form().close();
    EXPECT_FALSE(form().isVisible());
    EXPECT_TRUE(c().hostlink.HistoryWindowOpen);
    sendP();
    ToggleHistoryWindow(c());
    EXPECT_TRUE(form().isVisible());
    EXPECT_EQ(form().logView()->toPlainText().count(QStringLiteral("VOQ> ")), 2);
    // Only unloading the window clears the open flag.
    UnloadHistoryWindow(c());
    EXPECT_FALSE(c().hostlink.HistoryWindowOpen);
}

TEST_F(HistoryTest, WithTheOptionOffNothingIsLoggedAndF7DoesNothing)
{
    c().options.OptHistory = false;
    sendP();
    // With the option off the frame is not logged at all, and the toggle below leaves the form
    // hidden.
    EXPECT_TRUE(c().hostlink.History.text().isEmpty());
    ToggleHistoryWindow(c());
    EXPECT_FALSE(form().isVisible());
}

TEST_F(HistoryTest, SpaceReleasedOnTheFocusBoxEmptiesTheLog)
{
    sendP();
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier);
    // The release of Space, not the press, on the focus box empties the shared log, not just the
    // view.
    QCoreApplication::sendEvent(form().tempText(), &release);
    EXPECT_TRUE(c().hostlink.History.text().isEmpty());
}

TEST_F(HistoryTest, SavedFileHoldsTheLinesWithoutColour)
{
    sendP();
    const QString path = t.folder() + QStringLiteral("/history.txt");
    // The save dialog is answered by this responder: the path it returns is where the file is
    // written, and a null string acts as Cancel.
    c().saveFileResponder = [&](const QString &, const QString &, const QString &) { return path; };
    form().pressSave();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // On disk each line ends in CR LF, while the view shows a bare LF.
    EXPECT_EQ(file.readAll(), QByteArray("VOQ> 50[P] 30[0] 31[1] 30[0] 30[0] 0D[ ] \r\n"));
    c().saveFileResponder = [](const QString &, const QString &, const QString &) { return QString(); }; // cancelled
    form().pressSave(); // cancelled: nothing happens
}

TEST_F(HistoryTest, TheHostLinkWindowsFollowTheLanguage)
{
    // Loaded in English, then the teacher switches to Chinese: the history
    // window takes the Chinese captions and size when it comes up next; the
    // dialogs take the Chinese font when they open.
    LoadLanguage(c(), 2);
    ApplyMessageTexts(c(), 2);
    // The window is rebuilt under language 2, then the language changes to 1 while the window
    // stays loaded. The checks below show that showing it afterwards uses the texts of language 1.
    UnloadHistoryWindow(c());
    LoadHistoryWindow(c());
    LoadLanguage(c(), 1);
    ApplyMessageTexts(c(), 1);
    const TextVariables &t = c().texts;
    // Guards that the loaded texts differ from the English caption, so the caption checks cannot
    // pass on defaults.
    ASSERT_NE(t.value("MStr_Save"), QStringLiteral("Save"));
    ToggleHistoryWindow(c());
    EXPECT_EQ(form().windowTitle(), t.value("MStr_SerialHistoryFormCaption"));
    QStringList captions;
    // findChildren yields the buttons in the order Save, Clear, Close, and each must be at 11
    // points.
    for (const QPushButton *button : form().findChildren<QPushButton *>()) {
        captions << button->text();
        EXPECT_EQ(button->font().pointSize(), 11);
    }
    EXPECT_EQ(captions, (QStringList{t.value("MStr_Save"), t.value("MStr_Clear"), t.value("MStr_Close")}));

    // The dialogs take the language font when they are constructed, so building them after the
    // switch must give its family.
    const QFont chinese = LanguageFont(c());
    DelayTimeForm delays(c());
    EXPECT_EQ(delays.font().family(), chinese.family());
    EXPECT_EQ(delays.font().pointSize(), 11);
    EXPECT_EQ(delays.windowTitle(), t.value("MStr_SystemItem(9)").trimmed());
    HandleSendForm manual(c());
    EXPECT_EQ(manual.font().family(), chinese.family());
    EXPECT_EQ(manual.windowTitle(), t.value("MStr_HandleSendFormCaption"));
}
