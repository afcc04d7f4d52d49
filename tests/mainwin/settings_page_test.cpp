// The system settings of a 64-seat lab on the started console: F9 turns
// the console column into the settings page, whose buttons lie on top of
// everything else there and each reach their page or window; the
// function buttons are gone until the settings are left.
#include "core/ask_form.h"
#include "core/console.h"
#include "core/core_state.h"
#include "mainwin/main_form.h"
#include "mainwin/main_window.h"
#include "panel/console_panel_view.h"
#include "panel/panel_state.h"
#include "platform/twips.h"
#include "support/fake_host_console.h"
#include "support/modal_windows.h"
#include "support/panel_input.h"

#include "core/main_windows_state.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollArea>

#include <gtest/gtest.h>

namespace {

void sendKey(QWidget *widget, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
}

class SettingsPage : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(lab.host.isReady());
        lab.writeLab(4, 2, {1, 2, 3, 4, 5, 6, 7, 8});
        ASSERT_EQ(lab.start(), StartupResult::Running);
        main().show();
        lab.framesWithin(200);
        lab.app.login.answerWith([](AskForm &ask) {
            ask.PasswordText()->setText(QStringLiteral("quintel"));
            sendKey(ask.PasswordText(), Qt::Key_Return);
        });
    }
    Console &c() { return lab.console(); }
    MainForm &main() { return *c().mainwin.MainWindow; }
    // Where a drawn button's middle lies in the main window, and what a
    // click there reaches.
    QWidget *widgetAt(PanelFrameKind kind, int family, const DrawnButton &b, QPoint &inWidget)
    {
        auto *frame = qobject_cast<QScrollArea *>(main().ConsolePanel()->frameWidget(kind, family));
        const QPoint inCanvas = rectFromTwips(b.Twips.x(), b.Twips.y(), b.Twips.width(), b.Twips.height()).center();
        QWidget *central = main().centralWidget();
        const QPoint inCentral = frame->widget()->mapTo(central, inCanvas);
        QWidget *hit = central->childAt(inCentral);
        if (hit)
            inWidget = hit->mapFrom(central, inCentral);
        return hit;
    }
    void click(QWidget *widget, const QPoint &at)
    {
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, QPointF(at), widget->mapToGlobal(QPointF(at)), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(widget, &event);
        }
    }

    FakeHostConsole lab;
};

TEST_F(SettingsPage, EveryButtonOfTheSettingsPageCanBeClickedAndNoFunctionButton)
{
    const std::vector<DrawnButton> functions =
        FrameButtons(c(), PanelWindow::Main, PanelFrameKind::Function);
    ASSERT_FALSE(functions.empty());
    sendKey(main().TempText(), Qt::Key_F9);
    ASSERT_EQ(c().core.CurrentFunction, SystemSettingsFunction);
    EXPECT_TRUE(FrameButtons(c(), PanelWindow::Main, PanelFrameKind::Function).empty())
        << "no function button is drawn";
    // Where the function buttons were, a click reaches no handler.
    for (const DrawnButton &b : functions) {
        QPoint at;
        QWidget *hit = widgetAt(PanelFrameKind::Function, 0, b, at);
        if (hit)
            click(hit, at);
        EXPECT_EQ(c().core.CurrentFunction, SystemSettingsFunction) << "function button " << b.Index;
    }

    const std::vector<DrawnButton> system = FrameButtons(c(), PanelWindow::Main, PanelFrameKind::Item, 99);
    EXPECT_GT(system.size(), 9u) << "more than the first three rows";
    QWidget *page = main().ConsolePanel()->frameWidget(PanelFrameKind::Item, 99);
    for (const DrawnButton &b : system) {
        QPoint at;
        QWidget *hit = widgetAt(PanelFrameKind::Item, 99, b, at);
        ASSERT_TRUE(hit);
        EXPECT_TRUE(page->isAncestorOf(hit)) << "button " << b.Index << " lies under " << hit->objectName().toStdString();
        // The click reaches the button's handler: its page opens (the item
        // runs) or its window comes up.
        bool reached = false;
        const qsizetype told = lab.app.messages.size();
        const QList<QWidget *> before = QApplication::topLevelWidgets();
        const bool window = workInModal<QDialog>(
            [&] {
                click(hit, at);
                reached = c().core.CurrentFunctionItem == b.Index;
            },
            [](QDialog &shown) { shown.reject(); });
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (!before.contains(w) && w->isVisible()) {
                reached = true;
                w->close();
            }
        }
        reached = reached || window || lab.app.messages.size() > told;
        EXPECT_TRUE(reached) << "button " << b.Index;
        // A page that opened closes with a second click.
        if (c().core.CurrentFunctionItem == b.Index)
            modalOpenedBy([&] { click(hit, at); });
        c().core.CurrentFunctionItem = 0;
    }

    sendKey(main().TempText(), Qt::Key_F9);
    EXPECT_EQ(c().core.CurrentFunction, 0);
    EXPECT_EQ(FrameButtons(c(), PanelWindow::Main, PanelFrameKind::Function).size(), functions.size())
        << "the function buttons are back";
}

} // namespace
