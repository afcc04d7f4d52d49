// The floating console of an 80-seat lab under a real window manager:
// where it opens, and how F2, Esc, F3, a right click, F9 and the first run
// show, hide, move and dock it.
#include "x_session.h"
#include "x_titles.h"

#include <gtest/gtest.h>

namespace {

// The window's outer place in pixels as the arrangement gives it in twips,
// and its client area (the window's size less its frame).
QPoint placeOf(int leftTwips, int topTwips) { return {(leftTwips + 6) / 12, (topTwips + 6) / 12}; }
QSize clientOf(int widthTwips, int heightTwips) { return clientOfTwips(widthTwips, heightTwips); }

} // namespace

TEST(FloatingConsoleX, OpensAtItsHomePlaceAndFollowsTheKeysAndTheRightClick)
{
    X_SESSION_OR_SKIP(x);
    x.prepareLab(80, seatsUpTo(80));
    x.startConsole();
    const XSession::Window main = x.waitForWindow(QLatin1String(MainWindowTitle));
    ASSERT_TRUE(main.valid()) << "the main window is shown";
    XSession::Window panel = x.waitForWindow(QLatin1String(ControlPanelTitle));
    ASSERT_TRUE(panel.valid()) << "the floating console is shown at the end of the start";
    // Layout 4: 3000 x 9000 twips at 4635, 200.
    EXPECT_EQ(panel.frame.topLeft(), placeOf(4635, 200));
    EXPECT_EQ(panel.client.size(), clientOf(3000, 9000));

    // F2 on the main window hides and shows it.
    x.activate(main);
    x.key(QStringLiteral("F2"));
    EXPECT_TRUE(x.waitForWindowGone(QLatin1String(ControlPanelTitle)));
    x.key(QStringLiteral("F2"));
    EXPECT_TRUE(x.waitForWindow(QLatin1String(ControlPanelTitle)).valid());

    // F3 steps to layout 1 at its home place.
    x.key(QStringLiteral("F3"));
    panel = x.waitForClientSize(QLatin1String(ControlPanelTitle), clientOf(3000, 5330));
    ASSERT_EQ(panel.client.size(), clientOf(3000, 5330));
    EXPECT_EQ(panel.frame.topLeft(), placeOf(4635, 1600));

    // Esc with nothing marked hides it; a right click on a seat calls it up.
    x.activate(main);
    x.key(QStringLiteral("Escape"));
    EXPECT_TRUE(x.waitForWindowGone(QLatin1String(ControlPanelTitle)));
    const QPoint seat1 = main.client.topLeft() + QPoint(40, 40);
    x.click(seat1, 3);
    EXPECT_TRUE(x.waitForWindow(QLatin1String(ControlPanelTitle)).valid()) << "the right click shows it";
    x.click(seat1, 3);
    EXPECT_TRUE(x.waitForWindowGone(QLatin1String(ControlPanelTitle))) << "and hides it again";

    // Its close box only hides it: F2 brings it back.
    x.activate(main);
    x.key(QStringLiteral("F2"));
    panel = x.waitForWindow(QLatin1String(ControlPanelTitle));
    ASSERT_TRUE(panel.valid());
    x.activate(panel);
    x.key(QStringLiteral("alt+F4"));
    EXPECT_TRUE(x.waitForWindowGone(QLatin1String(ControlPanelTitle)));
    x.activate(main);
    x.key(QStringLiteral("F2"));
    EXPECT_TRUE(x.waitForWindow(QLatin1String(ControlPanelTitle)).valid()) << "the console can be called back";
    EXPECT_EQ(x.endConsole(), 0);
}

TEST(FloatingConsoleX, F9DocksTheSettingsPageAndLeavingRestoresTheConsole)
{
    X_SESSION_OR_SKIP(x);
    x.prepareLab(80, seatsUpTo(80));
    x.startConsole();
    const XSession::Window main = x.waitForWindow(QLatin1String(MainWindowTitle));
    ASSERT_TRUE(x.waitForWindow(QLatin1String(ControlPanelTitle)).valid());
    ASSERT_TRUE(x.logInWithF9(main));
    // Docked: 3000 x 4730 twips at 4635, 2250, showing only the system items.
    XSession::Window panel = x.waitForClientSize(QLatin1String(ControlPanelTitle), clientOf(3000, 4730));
    ASSERT_EQ(panel.client.size(), clientOf(3000, 4730));
    EXPECT_EQ(panel.frame.topLeft(), placeOf(4635, 2250));

    // One ordinary press of F9 leaves the settings: the console returns in
    // its layout at its home place, and stays there.
    x.activate(main);
    x.key(QStringLiteral("F9"), 80);
    panel = x.waitForClientSize(QLatin1String(ControlPanelTitle), clientOf(3000, 9000));
    ASSERT_EQ(panel.client.size(), clientOf(3000, 9000));
    x.settle(800);
    panel = x.waitForWindow(QLatin1String(ControlPanelTitle), 500);
    EXPECT_EQ(panel.client.size(), clientOf(3000, 9000)) << "one press, one switch";
    EXPECT_EQ(panel.frame.topLeft(), placeOf(4635, 200));
    EXPECT_FALSE(x.windowShown(QLatin1String(PasswordTitle)));
}

TEST(FloatingConsoleX, AFirstRunWithEightySeatsOpensTheSettingsPage)
{
    X_SESSION_OR_SKIP(x);
    x.prepareLab(80, {});
    x.startConsole();
    ASSERT_TRUE(x.waitForWindow(QLatin1String(PasswordTitle)).valid()) << "the first run asks for the login";
    x.type(QLatin1String(MasterLogin));
    x.key(QStringLiteral("Return"));
    const XSession::Window panel = x.waitForClientSize(QLatin1String(ControlPanelTitle), clientOf(3000, 4730));
    EXPECT_EQ(panel.client.size(), clientOf(3000, 4730)) << "the settings page, docked";
    EXPECT_TRUE(x.waitForWindow(QLatin1String(MainWindowTitle)).valid());
}
