// The box storage formatting window under a real window manager: system
// item 10 opens it modal, on top and over the main window; while the bar
// runs (six seconds with box type 4) the close box, Escape and the greyed
// Close button leave it standing; once the bar has run out Close ends it
// with "I" "A" "A".
#include "core/advance_options.h"
#include "core/settings_tables.h"
#include "x_session.h"
#include "x_titles.h"

#include "core/console.h"
#include "core/settings_files.h"

#include <gtest/gtest.h>

namespace {

constexpr const char *FormatTitle = "^VOQ box format$";
// System item 10 on the settings page; Run and Close in the window's
// client area.
constexpr QPoint FormatItem{832, 552};
constexpr QPoint RunButton{254, 152};
constexpr QPoint CloseButton{338, 152};
constexpr QPoint AllOption{159, 41};

// The stacking order's place of a window, as xprop lists it.
QByteArray stackingId(const XSession::Window &w)
{
    return "0x" + QByteArray::number(w.id.toULongLong(), 16);
}

// Pixels of the bar's chunk (the highlight colour) in the window.
int barPixels(const QImage &screen, const XSession::Window &form)
{
    const QRect bar(form.client.topLeft() + QPoint(16, 110), QSize(360, 20));
    int count = 0;
    for (int y = bar.top(); y <= bar.bottom(); ++y)
        for (int x = bar.left(); x <= bar.right(); ++x)
            count += screen.pixelColor(x, y).blue() > 150 && screen.pixelColor(x, y).red() < 120 ? 1 : 0;
    return count;
}

// A lab of box type 4 started, the system settings logged in and system
// item 10 clicked: the main window and the format window.
std::pair<XSession::Window, XSession::Window> openFormat(XSession &x)
{
    x.prepareLab(64, seatsUpTo(64), [](Console &c) {
        c.options.OptBoxType = 4;
        c.settings.MaterialCatalogue[3].Title = SettingsCell::text(QStringLiteral("Unit 3"));
        SaveMusicMake(c);
    });
    x.startConsole();
    const XSession::Window main = x.waitForWindow(QLatin1String(MainWindowTitle));
    if (!main.valid())
        return {};
    x.framesUntilQuiet();
    if (!x.logInWithF9(main))
        return {};
    x.settle(1500);
    x.framesUntilQuiet();
    x.click(main.client.topLeft() + FormatItem);
    const XSession::Window form = x.waitForWindow(QLatin1String(FormatTitle));
    x.settle(500);
    return {main, form};
}

} // namespace

TEST(BoxFormatX, TheWindowStandsUntilTheBarHasRunOut)
{
    X_SESSION_OR_SKIP(x);
    const auto [main, form] = openFormat(x);
    ASSERT_TRUE(form.valid());
    const QByteArray state = x.windowState(form);
    EXPECT_TRUE(state.contains("_NET_WM_STATE_ABOVE")) << state.constData();
    EXPECT_TRUE(state.contains("_NET_WM_STATE_MODAL")) << state.constData();
    EXPECT_LT(std::abs(form.frame.center().x() - main.frame.center().x()), 20);
    EXPECT_LT(std::abs(form.frame.center().y() - main.frame.center().y()), 20);
    EXPECT_EQ(barPixels(x.screenshot(), form), 0);

    // Student 1's box, as the window opens: the front row's first desk,
    // seat 57.
    x.click(form.client.topLeft() + RunButton);
    EXPECT_EQ(x.frames(2), (std::vector<std::string>{"t 57 00", "e\\x00A00"}));
    x.key(QStringLiteral("Escape"));
    x.click(QPoint(form.frame.right() - 12, form.frame.top() + 10));
    x.click(form.client.topLeft() + CloseButton);
    x.settle(1500);
    EXPECT_TRUE(x.windowShown(QLatin1String(FormatTitle)));
    EXPECT_GT(barPixels(x.screenshot(), form), 0) << "the bar grows";
    EXPECT_TRUE(x.frames(1, 300).empty()) << "nothing on close while it runs";

    // Run out after six seconds: the bar is empty again, Close works.
    x.settle(5000);
    EXPECT_EQ(barPixels(x.screenshot(), form), 0);
    x.click(form.client.topLeft() + CloseButton);
    EXPECT_TRUE(x.waitForWindowGone(QLatin1String(FormatTitle)));
    EXPECT_EQ(x.frames(1), std::vector<std::string>{"IAA00"});
    EXPECT_EQ(x.endConsole(), 0);
}

TEST(BoxFormatX, WithoutTheHostFormattingEveryStudentBoxSaysSoOverTheWindow)
{
    X_SESSION_OR_SKIP(x);
    x.setEnvironment(QStringLiteral("VOQ_COM1"), QStringLiteral("/nonexistent/voq-host"));
    const XSession::Window form = openFormat(x).second;
    ASSERT_TRUE(form.valid());
    x.click(form.client.topLeft() + AllOption);
    x.settle(300);
    x.click(form.client.topLeft() + RunButton);
    // The notice stands over the format window; OK leaves the window idle.
    const XSession::Window notice = x.waitForWindow(QLatin1String(InformationTitle));
    ASSERT_TRUE(notice.valid());
    const QByteArray stacking = x.run(QStringLiteral("xprop"), {QStringLiteral("-root"),
                                                                QStringLiteral("_NET_CLIENT_LIST_STACKING")});
    ASSERT_GE(stacking.indexOf(stackingId(form)), 0) << stacking.constData();
    EXPECT_GT(stacking.indexOf(stackingId(notice)), stacking.indexOf(stackingId(form))) << stacking.constData();
    x.key(QStringLiteral("Return"));
    ASSERT_TRUE(x.waitForWindowGone(QLatin1String(InformationTitle)));
    EXPECT_EQ(barPixels(x.screenshot(), form), 0);
    x.click(form.client.topLeft() + CloseButton);
    EXPECT_TRUE(x.waitForWindowGone(QLatin1String(FormatTitle)));
    // The catalogue's file is as it was.
    EXPECT_TRUE(x.readFile(QStringLiteral("ParFile/MusicMake.Par")).contains("Unit 3"));
}
