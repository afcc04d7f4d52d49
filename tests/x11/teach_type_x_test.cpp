// The start-up question of the teaching method under a real window manager:
// it stands over the place where the main window then shows, on top, and
// a click on its OK lets the start go on.
#include "core/advance_options.h"
#include "x_session.h"
#include "x_titles.h"

#include "core/console.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

constexpr const char *TeachTypeTitle = "^Teaching method$";
// The middle of OK in the question's client area.
constexpr QPoint OkButton{161, 162};

} // namespace

TEST(TeachTypeX, TheQuestionStandsOverTheMainWindowsPlace)
{
    X_SESSION_OR_SKIP(x);
    x.prepareLab(64, seatsUpTo(4), [](Console &c) { c.options.OptAskTeachType = true; });
    x.startConsole();
    const XSession::Window question = x.waitForWindow(QLatin1String(TeachTypeTitle));
    ASSERT_TRUE(question.valid());
    x.settle(300);
    EXPECT_TRUE(x.windowState(question).contains("_NET_WM_STATE_ABOVE"));
    const XSession::Window asked = x.window(question.id);
    x.click(asked.client.topLeft() + OkButton);
    EXPECT_TRUE(x.waitForWindowGone(QLatin1String(TeachTypeTitle)));

    const XSession::Window main = x.waitForWindow(QLatin1String(MainWindowTitle));
    ASSERT_TRUE(main.valid());
    x.settle(300);
    const XSession::Window shown = x.window(main.id);
    EXPECT_LT(std::abs(asked.frame.center().x() - shown.frame.center().x()), 24)
        << asked.frame.center().x() << " against " << shown.frame.center().x();
    EXPECT_LT(std::abs(asked.frame.center().y() - shown.frame.center().y()), 24)
        << asked.frame.center().y() << " against " << shown.frame.center().y();
    EXPECT_EQ(x.endConsole(), 0);
}
