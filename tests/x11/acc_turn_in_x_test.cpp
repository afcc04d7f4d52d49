// Turning in course-work recordings under a real window manager: material
// item 9 opens the turn-in window modal, on top and centred over the main
// window; a mode and a segment picked, Turn in and OK in the folder window
// start the run. No box answers, so the run waits for the first box's
// drive; meanwhile the close box and Escape leave the window standing, a
// click on Stop greys it, and once the box in hand has been switched off
// the run ends and Close ends the window.
#include "core/advance_options.h"
#include "x_session.h"
#include "x_titles.h"

#include "core/console.h"

#include <gtest/gtest.h>

namespace {

constexpr const char *TurnInTitle = "^ *AAC trun-in *$";
constexpr const char *FolderTitle = "^Hand in path$";
// The material function (slot 8), its item 9 (slot 7).
constexpr int MaterialSlot = 8;
constexpr int TurnInSlot = 7;
// In the turn-in window's client area: the first single-segment list, the
// mode, Turn in, Stop and Close; OK in the folder window's.
constexpr QPoint FirstSegmentList{90, 175};
constexpr QPoint ModeList{242, 303};
constexpr QPoint StartButton{62, 337};
constexpr QPoint StopButton{167, 337};
constexpr QPoint CloseButton{272, 337};
constexpr QPoint FolderOk{155, 410};

int changedPixels(const QImage &before, const QImage &after, const QRect &area)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += before.pixel(x, y) != after.pixel(x, y) ? 1 : 0;
    return count;
}

} // namespace

TEST(AccTurnInX, TheTurnInWindowTakesStopAndWillNotCloseWhileItRuns)
{
    X_SESSION_OR_SKIP(x);
    x.prepareLab(64, seatsUpTo(4), [](Console &c) { c.options.OptStudentDigRecorder = true; });
    const XSession::Window main = x.startAtMainWindow();
    ASSERT_TRUE(main.valid());
    const XSession::Window form = x.openItemWindow(main, MaterialSlot, TurnInSlot, QLatin1String(TurnInTitle));
    ASSERT_TRUE(form.valid());
    EXPECT_EQ(x.dialogPlacementFaults(form, main), QStringList());

    // Segment 1 in the first list, a mode, then Turn in; the folder as
    // proposed.
    x.click(form.client.topLeft() + FirstSegmentList);
    x.settle(300);
    x.key(QStringLiteral("Down"));
    x.key(QStringLiteral("Return"));
    x.settle(300);
    x.click(form.client.topLeft() + ModeList);
    x.settle(300);
    x.key(QStringLiteral("Down"));
    x.key(QStringLiteral("Return"));
    x.settle(300);
    x.click(form.client.topLeft() + StartButton);
    const XSession::Window folder = x.waitForWindow(QLatin1String(FolderTitle));
    ASSERT_TRUE(folder.valid());
    x.settle(300);
    x.click(folder.client.topLeft() + FolderOk);
    ASSERT_TRUE(x.waitForWindowGone(QLatin1String(FolderTitle)));
    // The run: the boxes' recorders stopped, student 1's box linked.
    EXPECT_EQ(x.frames(2), (std::vector<std::string>{"m 00 00", "Lee00"}));

    // While the run waits for the drive: the close box and Escape do
    // nothing, a click on Stop greys it.
    x.click(QPoint(form.frame.right() - 12, form.frame.top() + 10));
    x.key(QStringLiteral("Escape"));
    x.settle(300);
    EXPECT_TRUE(x.windowShown(QLatin1String(TurnInTitle)));
    const QRect stop(form.client.topLeft() + StopButton - QPoint(40, 12), QSize(80, 24));
    const QImage before = x.screenshot();
    x.click(form.client.topLeft() + StopButton);
    x.settle(500);
    EXPECT_GT(changedPixels(before, x.screenshot(), stop), 20) << "Stop greys itself";
    EXPECT_TRUE(x.windowShown(QLatin1String(TurnInTitle)));

    // The box in hand is switched off after its drive wait, then the run
    // ends.
    EXPECT_EQ(x.frames(2, 20000), (std::vector<std::string>{"lee00", "M 00 00"}));
    x.settle(500);
    x.click(form.client.topLeft() + CloseButton);
    EXPECT_TRUE(x.waitForWindowGone(QLatin1String(TurnInTitle)));
    EXPECT_EQ(x.endConsole(), 0);
}
