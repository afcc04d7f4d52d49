// A new lab's first start, as the program starts it on an empty program
// folder: the prompt for the system settings' access code says what it
// asks for, the code the README gives opens the settings, and the box-code
// page, empty until the seat allocation is done, says why on the status bar.
#include "core/ask_form.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/main_windows_state.h"
#include "core/seat_tables_state.h"
#include "mainwin/main_form.h"
#include "panel/console_panel_view.h"
#include "seatmap/seat_controls.h"
#include "seatmap/seat_pages.h"
#include "support/panel_input.h"
#include "support/test_console_app.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

void type(QWidget *widget, const QString &text)
{
    for (const QChar ch : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(widget, &press);
    }
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(widget, &enter);
}

// How many pixels of the entry's picture differ from its first pixel.
int inkOf(QWidget *widget)
{
    const QImage image = widget->grab().toImage();
    const QRgb ground = image.pixel(image.width() / 2, 2);
    int ink = 0;
    for (int y = 3; y < image.height() - 3; ++y)
        for (int x = 3; x < image.width() - 3; ++x)
            ink += image.pixel(x, y) != ground ? 1 : 0;
    return ink;
}

TEST(FirstRun, ThePromptSaysWhatItAsksAndTheBoxCodePageSaysWhyItIsEmpty)
{
    TestConsoleApp t;
    QString title, prompt;
    int emptyInk = -1;
    t.login.answerWith([&](AskForm &ask) {
        title = ask.windowTitle();
        prompt = ask.PasswordText()->placeholderText();
        emptyInk = inkOf(ask.PasswordText());
        type(ask.PasswordText(), QStringLiteral("quintel"));
    });
    ASSERT_EQ(t.start(), StartupResult::Running);
    ASSERT_EQ(t.login.shown(), 1) << "no box codes: the system settings open at once";
    EXPECT_EQ(prompt, QStringLiteral("Password"));
    EXPECT_EQ(title, QStringLiteral("Password"));
    EXPECT_GT(emptyInk, 20) << "the empty entry shows its prompt";
    EXPECT_EQ(t->core.CurrentFunction, SystemSettingsFunction);
    EXPECT_TRUE(t.messages.isEmpty()) << t.messages.join(u'|').toStdString();

    MainForm &main = *t->mainwin.MainWindow;
    ASSERT_TRUE(pressPanelButton(*main.ConsolePanel(), t.console(), PanelWindow::Main, PanelFrameKind::Item,
                                 SystemSettingsFunction, BoxCodesPage));
    QApplication::processEvents();
    EXPECT_EQ(t->core.CurrentFunctionItem, BoxCodesPage);
    for (int seat = 1; seat <= t->core.SeatCount; ++seat)
        ASSERT_FALSE(t->seats.controls.at(SeatElement::A_CodeText1, seat).Visible) << seat;
    EXPECT_EQ(main.StatusPanel(1)->text(), QStringLiteral("  Seat location not defined."));
}

} // namespace
