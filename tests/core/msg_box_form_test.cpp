/*
 * Tests the message box form in two ways. ComputeMsgBoxLayout is checked as a pure function giving
 * twip positions. The real form is checked by showing it through ShowMessage. showAndAct installs
 * the form as the message window and queues a zero-delay timer. The timer fires only once
 * ShowMessage is inside its modal loop, so the callback finds the box as the active modal widget
 * and can press keys or click buttons to end it. The last test builds the form directly to check
 * how long text is wrapped.
 */
#include "core/core_state.h"
#include "core/main_windows_state.h"
#include "core/msg_box_form.h"
#include "core/runtime_state.h"
#include "mainwin/main_form.h"
#include "platform/twips.h"
#include "support/test_console.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

TEST(MsgBoxLayout, WidthFollowsButtonsAndText)
{
    struct Case {
        int labelWidth;
        bool cancel, ignore;
        int width;
    };
    // The width grows with the buttons while the text is short: 2150 with OK alone, 3206 with
    // Cancel, 4206 with Ignore as well. With a 5000-twip label the text decides, giving 6164
    // whatever the buttons.
    for (const Case &c : {Case{300, false, false, 2150}, Case{300, true, false, 3206},
                          Case{300, true, true, 4206}, Case{5000, false, false, 6164},
                          Case{5000, true, true, 6164}}) {
        // The second argument is the text height in twips; 240 is one line here, and 4 * 240 below
        // is four lines.
        const MsgBoxLayout l = ComputeMsgBoxLayout(c.labelWidth, 240, c.cancel, c.ignore);
        EXPECT_EQ(l.width, c.width) << c.labelWidth << c.cancel << c.ignore;
    }
    // Four lines: buttons 300 below the text, the box 600 below the buttons.
    const MsgBoxLayout l = ComputeMsgBoxLayout(1000, 4 * 240, true, true);
    // With 960 twips of text this comes to 312 + 960 + 300 = 1572, and the height to 1572 + 372 +
    // 600 = 2544.
    EXPECT_EQ(l.buttonTop, 312 + 960 + 300);
    EXPECT_EQ(l.height, l.buttonTop + 372 + 600);
    // Ignore, OK, Cancel centred with gaps of 200.
    EXPECT_EQ(l.ignoreLeft, (4206 - (3 * 1116 + 400)) / 2);
    EXPECT_EQ(l.okLeft, l.ignoreLeft + 1316);
    EXPECT_EQ(l.cancelLeft, l.okLeft + 1316);
    const MsgBoxLayout pair = ComputeMsgBoxLayout(300, 240, true, false);
    // Two buttons span 2 * 1116 + 200 = 2432, half of which is 1216, so the pair is centred at
    // 3206 / 2 = 1603 and OK starts at 387.
    EXPECT_EQ(pair.okLeft, 3206 / 2 - 1216);
    EXPECT_EQ(pair.cancelLeft, pair.okLeft + 1316);
}

namespace {

// Shows the real box through ShowMessage and acts on it once it is up.
int showAndAct(TestConsole &t, bool cancel, bool ignore, std::function<void(MsgBoxForm *)> act)
{
    InstallMessageBoxWindow(t.console());
    // A zero timeout runs only after control reaches the event loop, which is the modal loop that
    // ShowMessage opens.
    QTimer::singleShot(0, [act] {
        auto *box = qobject_cast<MsgBoxForm *>(QApplication::activeModalWidget());
        // ASSERT_NE may only return from a void function, which this lambda is.
        ASSERT_NE(box, nullptr);
        act(box);
    });
    // The CRLF in the text must reach the label unchanged, as KeysAndButtonsAnswer checks.
    return ShowMessage(t.console(), QStringLiteral("line 1\r\nline 2"), 68, QStringLiteral("Info"), cancel,
                       ignore);
}

void press(QWidget *w, int key)
{
    // A synthetic key press sent straight to the widget, so it needs no window focus.
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &event);
}

} // namespace

TEST(MsgBoxForm, KeysAndButtonsAnswer)
{
    struct Case {
        bool cancel, ignore;
        int key; // 0: close by the title bar
        int result;
    };
    // Escape answers Cancel when a Cancel button exists and OK otherwise. Return answers OK even
    // with all three buttons. A close from the title bar answers Cancel. Any other key does
    // nothing.
    for (const Case &c : {Case{false, false, Qt::Key_Escape, MsgOk}, Case{true, false, Qt::Key_Escape, MsgCancel},
                          Case{true, true, Qt::Key_Return, MsgOk}, Case{false, false, 0, MsgCancel},
                          Case{true, false, Qt::Key_A, -1}}) {
        TestConsole t;
        const int result = showAndAct(t, c.cancel, c.ignore, [&](MsgBoxForm *box) {
            EXPECT_TRUE(t->core.MessageBoxOpen);
            // The stored result starts as MsgCancel while the box is open, so a close without a
            // button press answers Cancel.
            EXPECT_EQ(t->runtime.msgBox.MsgBoxResult, MsgCancel);
            EXPECT_EQ(box->findChild<QLabel *>(QStringLiteral("Meslabel"))->text(), QStringLiteral("line 1\r\nline 2"));
            if (c.key == 0) {
                box->close();
                return;
            }
            press(box, c.key);
            if (c.result == -1) { // other keys do nothing; answer by a click then
                EXPECT_TRUE(box->isVisible());
                box->findChild<QPushButton *>(QStringLiteral("IgnoreButton"))->click();
            }
        });
        // A result of -1 marks the ignored-key case, which the callback ends with a click on
        // Ignore.
        EXPECT_EQ(result, c.result == -1 ? int(MsgIgnore) : c.result) << c.key;
        EXPECT_FALSE(t->core.MessageBoxOpen);
    }
}

TEST(MsgBoxForm, OpensCentredOnTheMainWindowWithTheAskedButtons)
{
    TestConsole t;
    // A shown main window is needed for the box to centre on it; its frame geometry includes the
    // window manager's borders.
    t->mainwin.MainWindow = std::make_shared<MainForm>(t.console());
    t->mainwin.MainWindow->setGeometry(100, 50, 400, 300);
    t->mainwin.MainWindow->show();
    showAndAct(t, true, false, [&](MsgBoxForm *box) {
        EXPECT_EQ(box->windowTitle(), QStringLiteral("Info"));
        EXPECT_TRUE(box->findChild<QPushButton *>(QStringLiteral("CancelButton"))->isVisible());
        EXPECT_FALSE(box->findChild<QPushButton *>(QStringLiteral("IgnoreButton"))->isVisible());
        // The size in pixels must match the twip layout converted by twipsToPixels.
        EXPECT_EQ(box->width(), twipsToPixels(box->layoutTwips().width));
        EXPECT_EQ(box->height(), twipsToPixels(box->layoutTwips().height));
        const QRect main = t->mainwin.MainWindow->frameGeometry();
        EXPECT_EQ(box->pos(), QPoint(main.x() + (main.width() - box->width()) / 2,
                                     main.y() + (main.height() - box->height()) / 2));
        // The click ends the modal loop so that showAndAct returns; its answer is not checked
        // here.
        box->findChild<QPushButton *>(QStringLiteral("SetButton"))->click();
    });
}

TEST(MsgBoxForm, ALongTextIsBrokenIntoLinesThatTheSmallestScreenHolds)
{
    TestConsole t;
    QString sentence;
    for (int i = 0; i < 12; ++i)
        sentence += QStringLiteral("the seat setup of this lab is kept aside ");
    // Twelve repeats make a line far too wide for the screen, so the form has to wrap the label
    // instead of widening past 1008 pixels.
    MsgBoxForm longBox(t.console(), MessageRequest{sentence, QuestionStyle, QStringLiteral("Info"), true});
    auto *label = longBox.findChild<QLabel *>(QStringLiteral("Meslabel"));
    EXPECT_LE(longBox.width(), 1024 - 16) << "with the window manager's borders on a 1024-pixel screen";
    EXPECT_EQ(label->text(), sentence) << "nothing cut";
    EXPECT_GE(label->height(), 3 * label->fontMetrics().height()) << "the text runs over several lines";
    EXPECT_LE(label->geometry().bottom(), longBox.findChild<QPushButton *>(QStringLiteral("SetButton"))->y())
        << "the buttons stand below the text";

    // A short text keeps its one line.
    MsgBoxForm shortBox(t.console(), MessageRequest{QStringLiteral("Password error."), NoticeStyle, {}});
    // A label that fits on one line keeps its natural size-hint height instead of being sized for
    // wrapping.
    EXPECT_EQ(shortBox.findChild<QLabel *>(QStringLiteral("Meslabel"))->height(),
              shortBox.findChild<QLabel *>(QStringLiteral("Meslabel"))->sizeHint().height());
}
