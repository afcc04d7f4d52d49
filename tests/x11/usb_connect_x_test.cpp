// The USB link window under a real window manager: system item 11 opens it
// modal, on top and centred over the main window; the teacher box picked
// with the keys, On links it; Close leaves the link on.
#include "core/advance_options.h"
#include "x_session.h"
#include "x_titles.h"

#include "core/console.h"

#include <gtest/gtest.h>


namespace {

constexpr const char *LinkTitle = "^USB diagnostics$";
// System item 11 on the settings page; in the window's client area the
// list, On and Close.
constexpr QPoint LinkItem{904, 552};
constexpr QPoint EntryList{237, 38};
constexpr QPoint OnButton{67, 97};
constexpr QPoint CloseButton{277, 97};

} // namespace

TEST(UsbConnectX, SystemItemElevenOpensTheLinkWindowOnTopAndOnLinksTheTeacherBox)
{
    X_SESSION_OR_SKIP(x);
    // Every located seat has its box code, as the link window asks.
    x.prepareLab(64, seatsUpTo(64), [](Console &c) { c.options.OptStudentDigRecorder = true; });
    const XSession::Window main = x.startAtMainWindow();
    ASSERT_TRUE(main.valid());
    ASSERT_TRUE(x.logInWithF9(main));
    x.settle(1500);
    x.framesUntilQuiet();

    x.click(main.client.topLeft() + LinkItem);
    const XSession::Window form = x.waitForWindow(QLatin1String(LinkTitle));
    ASSERT_TRUE(form.valid());
    x.settle(500);
    EXPECT_EQ(x.dialogPlacementFaults(form, main), QStringList());

    // The list opened, the second entry (T) taken with the keys.
    x.click(form.client.topLeft() + EntryList);
    x.settle(300);
    x.key(QStringLiteral("Down"));
    x.key(QStringLiteral("Return"));
    x.settle(300);
    x.click(form.client.topLeft() + OnButton);
    // Box 81 + 100: the byte 181.
    EXPECT_EQ(x.frames(1), std::vector<std::string>{"L\\xB5\\xB500"});
    x.click(form.client.topLeft() + CloseButton);
    EXPECT_TRUE(x.waitForWindowGone(QLatin1String(LinkTitle)));
    EXPECT_TRUE(x.frames(1, 500).empty()) << "the link stays on";
    EXPECT_EQ(x.endConsole(), 0);
}
