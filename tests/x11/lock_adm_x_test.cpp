// Segment management under a real window manager: material item 3 opens
// it modal, on top and centred over the main window; a double-click on a
// locked segment (the timing X gives it) opens the segment on the boxes,
// and Close writes SegAdm.Par.
#include "core/advance_options.h"
#include "x_session.h"
#include "x_titles.h"

#include "core/console.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

constexpr const char *LockTitle = "^Segment management$";
// In the window's client area: segment 07 of the left list, Close.
constexpr QPoint SegmentSeven{51, 155};
constexpr QPoint CloseButton{560, 393};

} // namespace

TEST(LockAdmX, ADoubleClickOpensASegmentAndCloseSavesIt)
{
    X_SESSION_OR_SKIP(x);
    x.prepareLab(64, seatsUpTo(4), [](Console &c) { c.options.OptBoxType = 4; });
    const XSession::Window main = x.startAtMainWindow();
    ASSERT_TRUE(main.valid());
    x.click(main.client.topLeft() + slotCentre(FunctionFrame, 8));
    x.settle(500);
    x.framesUntilQuiet();

    x.click(main.client.topLeft() + slotCentre(ItemFrame, 1));
    const XSession::Window form = x.waitForWindow(QLatin1String(LockTitle));
    ASSERT_TRUE(form.valid());
    x.settle(500);
    const QByteArray state = x.windowState(form);
    EXPECT_TRUE(state.contains("_NET_WM_STATE_ABOVE")) << state.constData();
    EXPECT_TRUE(state.contains("_NET_WM_STATE_MODAL")) << state.constData();
    EXPECT_LT(std::abs(form.frame.center().x() - main.frame.center().x()), 20);
    EXPECT_LT(std::abs(form.frame.center().y() - main.frame.center().y()), 20);

    x.mouseMove(form.client.topLeft() + SegmentSeven);
    x.run(QStringLiteral("xdotool"), {QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("2"),
                                      QStringLiteral("--delay"), QStringLiteral("120"), QStringLiteral("1")});
    EXPECT_EQ(x.frames(2), (std::vector<std::string>{"d 07 00", "d 07 00"}));

    x.click(form.client.topLeft() + CloseButton);
    EXPECT_TRUE(x.waitForWindowGone(QLatin1String(LockTitle)));
    const QList<QByteArray> lines = x.readFile(QStringLiteral("ParFile/SegAdm.Par")).split('\n');
    ASSERT_GE(lines.size(), 14);
    EXPECT_EQ(lines[12].trimmed(), "#TRUE#") << "segment 7 open";
    EXPECT_EQ(lines[10].trimmed(), "#FALSE#");
    EXPECT_EQ(x.endConsole(), 0);
}
