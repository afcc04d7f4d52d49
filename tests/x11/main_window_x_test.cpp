// A 64-seat lab under a real window manager: the console in the main
// window, a function switched by a click, F9 in and out with ordinary key
// presses, Shift and a digit key choosing a seat, and the teaching-type
// question on the screen, a seat's tooltip.
#include "core/advance_options.h"
#include "x_session.h"
#include "x_titles.h"

#include "core/console.h"

#include <gtest/gtest.h>

TEST(MainWindowX, SixtyFourSeatsSwitchAFunctionByClickAndF9GoesInAndOut)
{
    X_SESSION_OR_SKIP(x);
    x.prepareLab(64, seatsUpTo(64));
    x.startConsole();
    const XSession::Window main = x.waitForWindow(QLatin1String(MainWindowTitle));
    ASSERT_TRUE(main.valid());
    EXPECT_EQ(main.client.size(), QSize(1032, 776));
    EXPECT_FALSE(x.framesUntilQuiet().empty()) << "the start-up talks to the host";
    EXPECT_FALSE(x.windowShown(QLatin1String(ControlPanelTitle))) << "no floating console with 64 seats";

    // "Teaching mode" in slot 2 of the function frame.
    x.click(main.client.topLeft() + slotCentre(FunctionFrame, 2));
    EXPECT_FALSE(x.framesUntilQuiet().empty()) << "the switch reached the host";
    x.click(main.client.topLeft() + slotCentre(FunctionFrame, 2));
    EXPECT_FALSE(x.framesUntilQuiet().empty()) << "and switching it off too";

    // F9: the login, the settings page; one ordinary press of F9 leaves it.
    ASSERT_TRUE(x.logInWithF9(main));
    x.settle(1500);
    const QImage settings = x.screenshot();
    x.activate(main);
    x.key(QStringLiteral("F9"), 80);
    x.settle(2500);
    const QImage left = x.screenshot();
    // The function frame shows its buttons again: it differs from the
    // settings page's look there, and stays so (no second switch).
    const QRect frame(main.client.topLeft() + FunctionFrame, QSize(224, 170));
    EXPECT_NE(settings.copy(frame), left.copy(frame));
    EXPECT_FALSE(x.windowShown(QLatin1String(PasswordTitle)));
    x.settle(1000);
    EXPECT_EQ(x.screenshot().copy(frame), left.copy(frame));
    EXPECT_EQ(x.endConsole(), 0);
}

TEST(MainWindowX, ShiftAndADigitKeyChooseTheSeatOfTheBoxKeys)
{
    X_SESSION_OR_SKIP(x);
    x.prepareLab(64, seatsUpTo(64), [](Console &c) { c.options.OptSkipHardware = true; });
    x.startConsole();
    const XSession::Window main = x.waitForWindow(QLatin1String(MainWindowTitle));
    ASSERT_TRUE(main.valid());
    x.settle(500);
    // "Audio Buffet" in slot 5: the keyboard stands in for the boxes' keys.
    x.click(main.client.topLeft() + slotCentre(FunctionFrame, 5));
    x.settle(800);
    x.activate(main);
    x.key(QStringLiteral("1"));
    ASSERT_TRUE(x.waitForWindow(QLatin1String(InformationTitle), 3000).valid()) << "no seat chosen yet";
    x.settle(600); // read before it is answered: keys typed on at once do not answer it
    x.key(QStringLiteral("Return"));
    ASSERT_TRUE(x.waitForWindowGone(QLatin1String(InformationTitle)));
    x.activate(main);
    x.keyDown(QStringLiteral("Shift_L"));
    x.key(QStringLiteral("5"));
    x.keyUp(QStringLiteral("Shift_L"));
    x.key(QStringLiteral("1"));
    x.settle(800);
    EXPECT_FALSE(x.windowShown(QLatin1String(InformationTitle))) << "seat 5 was chosen with Shift+5";
}

// The pointer resting on a seat's painted seat-locate code brings up its
// tooltip beside the pointer; on the gap between two seats none shows. The
// main window keeps its activation once it is shown (a change of its
// title-bar buttons after the first activation lost it, and with it every
// tooltip of the program).
TEST(MainWindowX, ThePointerRestingOnASeatShowsItsTooltip)
{
    X_SESSION_OR_SKIP(x);
    x.prepareLab(64, seatsUpTo(64), [](Console &c) {
        c.options.OptSkipHardware = true;
        c.options.OptDispSiteLocate = true;
    });
    x.startConsole();
    const XSession::Window main = x.waitForWindow(QLatin1String(MainWindowTitle));
    ASSERT_TRUE(main.valid());
    x.settle(500);
    x.activate(main);
    const QPoint gap = main.client.topLeft() + QPoint(100, 360);
    x.mouseMove(gap);
    x.settle(1500);
    EXPECT_TRUE(x.windowsOfType(QStringLiteral("TOOLTIP")).isEmpty()) << "nothing under the pointer";
    const QPoint label = main.client.topLeft() + QPoint(42, 46);
    x.mouseMove(label);
    QStringList tips;
    x.waitUntil([&] { return !(tips = x.windowsOfType(QStringLiteral("TOOLTIP"))).isEmpty(); }, 4000);
    ASSERT_EQ(tips.size(), 1) << "the seat's tooltip";
    const XSession::Window tip = x.window(tips.first());
    EXPECT_LT((tip.client.topLeft() - label).manhattanLength(), 80) << "beside the pointer";
    EXPECT_TRUE(QRect(0, 0, 1280, 1024).contains(tip.client));
    x.mouseMove(gap);
    EXPECT_TRUE(x.waitUntil([&] { return x.windowsOfType(QStringLiteral("TOOLTIP")).isEmpty(); }, 4000));
    EXPECT_EQ(x.endConsole(), 0);
}

TEST(MainWindowX, TheTeachingTypeQuestionOpensOnTheScreen)
{
    X_SESSION_OR_SKIP(x);
    x.prepareLab(64, seatsUpTo(64), [](Console &c) {
        c.options.OptSkipHardware = true;
        c.options.OptAskTeachType = true;
    });
    x.startConsole();
    const XSession::Window question = x.waitForWindow(QStringLiteral("^Teaching method$"));
    ASSERT_TRUE(question.valid());
    EXPECT_TRUE(QRect(0, 0, 1280, 1024).contains(question.frame)) << question.frame.x() << "," << question.frame.y();
    // Its OK button (1128, 1764 twips, 1620 x 375) goes on with the start.
    x.click(question.client.topLeft() + QPoint((1128 + 810) / 12, (1764 + 187) / 12));
    EXPECT_TRUE(x.waitForWindow(QLatin1String(MainWindowTitle)).valid());
}

// A new program folder: the login of the first run, cancelled, leaves the
// main window mapped at its size (it is mapped once, never shown and
// hidden before).
TEST(MainWindowX, ACancelledFirstLoginLeavesTheMainWindowShown)
{
    X_SESSION_OR_SKIP(x);
    x.startConsole();
    const XSession::Window login = x.waitForWindow(QLatin1String(PasswordTitle));
    ASSERT_TRUE(login.valid());
    x.activate(login);
    x.key(QStringLiteral("Escape"));
    ASSERT_TRUE(x.waitForWindowGone(QLatin1String(PasswordTitle)));
    const XSession::Window main = x.waitForWindow(QLatin1String(MainWindowTitle), 3000);
    ASSERT_TRUE(main.valid()) << "the main window is mapped";
    EXPECT_EQ(main.client.size(), QSize(1032, 776));
    EXPECT_EQ(x.endConsole(), 0);
}
