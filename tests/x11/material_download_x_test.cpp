// Putting teaching material onto the boxes under a real window manager:
// material item 2 opens the download window modal, on top and centred over
// the main window; a file of the PC is added for the students of segment
// 1, Next, the students 1 to 2, Start. No box answers, so the run waits for
// the first box's drive; meanwhile the close box and Escape leave the
// window standing, Stop ends the run (the box in hand switched off, the
// recorders back on), and Close then ends the window.
#include "core/advance_options.h"
#include "x_session.h"
#include "x_titles.h"

#include "core/console.h"

#include <QFile>

#include <gtest/gtest.h>


namespace {

constexpr const char *DownloadTitle = "^ *Download audio file *$";
// The material function (slot 8), its item 2 (slot 3).
constexpr int MaterialSlot = 8;
constexpr int DownloadSlot = 3;
// In the download window's client area: on the Script tab the Students
// box, the segment list, the topic, the first file of the PC's list; on
// the Run tab the end of the range; the buttons under the tabs.
constexpr QPoint StudentCheck{46, 111};
constexpr QPoint SegmentList{363, 78};
constexpr QPoint TopicText{363, 110};
constexpr QPoint FirstFile{66, 281};
constexpr QPoint EndList{330, 70};
constexpr QPoint NextButton{62, 612};
constexpr QPoint AddButton{177, 612};
constexpr QPoint StopButton{292, 612};
constexpr QPoint CloseButton{407, 612};

int changedPixels(const QImage &before, const QImage &after, const QRect &area)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += before.pixel(x, y) != after.pixel(x, y) ? 1 : 0;
    return count;
}

} // namespace

TEST(MaterialDownloadX, TheDownloadWindowTakesStopAndWillNotCloseWhileItRuns)
{
    X_SESSION_OR_SKIP(x);
    x.prepareLab(64, seatsUpTo(2), [](Console &c) { c.options.OptStudentDigRecorder = true; });
    // The material, on the work drive where the window opens.
    QFile song(x.folder() + QStringLiteral("/AAA.MP3"));
    ASSERT_TRUE(song.open(QIODevice::WriteOnly));
    song.write("ID3 song");
    song.close();
    const XSession::Window main = x.startAtMainWindow();
    ASSERT_TRUE(main.valid());
    const XSession::Window form = x.openItemWindow(main, MaterialSlot, DownloadSlot, QLatin1String(DownloadTitle));
    ASSERT_TRUE(form.valid());
    EXPECT_EQ(x.dialogPlacementFaults(form, main), QStringList());
    const QPoint at = form.client.topLeft();

    // The script: students, segment 1, a topic, the file, Add; Next.
    x.click(at + StudentCheck);
    x.settle(200);
    x.click(at + SegmentList);
    x.settle(300);
    x.key(QStringLiteral("Down"));
    x.key(QStringLiteral("Return"));
    x.settle(300);
    x.click(at + TopicText);
    x.type(QStringLiteral("Song"));
    x.click(at + FirstFile);
    x.settle(200);
    x.click(at + AddButton);
    x.settle(300);
    x.click(at + NextButton);
    x.settle(300);
    // Students 1 to 2, Start.
    x.click(at + EndList);
    x.settle(300);
    x.key(QStringLiteral("Home"));
    x.key(QStringLiteral("Down"));
    x.key(QStringLiteral("Down"));
    x.key(QStringLiteral("Return"));
    x.settle(300);
    x.click(at + AddButton);
    // The run: the recorders stopped, student 1's box (seat 1, byte 101,
    // "e") linked.
    EXPECT_EQ(x.frames(2, 5000), (std::vector<std::string>{"m 00 00", "Lee00"}));

    // While the run waits for the drive: the close box, Escape and Close do
    // nothing; a click on Stop greys it.
    x.click(QPoint(form.frame.right() - 12, form.frame.top() + 10));
    x.key(QStringLiteral("Escape"));
    x.click(at + CloseButton);
    x.settle(300);
    EXPECT_TRUE(x.windowShown(QLatin1String(DownloadTitle)));
    const QRect stop(at + StopButton - QPoint(40, 12), QSize(80, 24));
    const QImage before = x.screenshot();
    x.click(at + StopButton);
    x.settle(500);
    EXPECT_GT(changedPixels(before, x.screenshot(), stop), 20) << "Stop greys itself";
    // The box in hand is switched off after its drive wait (twice the 4 s
    // of the first box after the start), the recorders go back on, and box
    // 2 is never linked.
    EXPECT_EQ(x.frames(2, 20000), (std::vector<std::string>{"lee00", "M 00 00"}));
    x.settle(1000);
    EXPECT_TRUE(x.frames(1, 500).empty());
    EXPECT_TRUE(x.windowShown(QLatin1String(DownloadTitle)));

    x.click(at + CloseButton);
    EXPECT_TRUE(x.waitForWindowGone(QLatin1String(DownloadTitle)));
    EXPECT_EQ(x.endConsole(), 0);
}
