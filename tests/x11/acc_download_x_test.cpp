// Putting course-work files onto the boxes under a real window manager:
// material item 7 opens the course-work download window modal, on top and
// centred over the main window; an audio file with its segment file is
// added for segment 1, Next, the students 1 to 2, Start. No box answers,
// so the run waits for the first box's drive; meanwhile the close box,
// Escape and Close leave the window standing, Stop ends the run (the box
// in hand switched off, the recorders back on, the segment marked), and
// Close then ends the window.
#include "core/advance_options.h"
#include "x_session.h"
#include "x_titles.h"

#include "core/console.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

constexpr const char *DownloadTitle = "^ *AAC file download *$";
// The material function (slot 8), its item 7 (slot 6).
constexpr int MaterialSlot = 8;
constexpr int DownloadSlot = 6;
// In the window's client area: on the Script tab the segment list and the
// first file of the file list; on the Run tab the end of the range; the
// buttons under the tabs.
constexpr QPoint SegmentList{232, 78};
constexpr QPoint FirstFile{60, 296};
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

void write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

TEST(AccDownloadX, TheDownloadWindowTakesStopAndWillNotCloseWhileItRuns)
{
    X_SESSION_OR_SKIP(x);
    x.prepareLab(64, seatsUpTo(2), [](Console &c) { c.options.OptStudentDigRecorder = true; });
    // The course-work file and its segment file, on the drive where the
    // window opens; the segment file lists first.
    ASSERT_NO_FATAL_FAILURE(write(x.folder() + QStringLiteral("/AAA.MAT"), QByteArray(1024, '\0')));
    ASSERT_NO_FATAL_FAILURE(write(x.folder() + QStringLiteral("/AAA.MP3"), "ID3 lesson"));
    const XSession::Window main = x.startAtMainWindow();
    ASSERT_TRUE(main.valid());
    const XSession::Window form = x.openItemWindow(main, MaterialSlot, DownloadSlot, QLatin1String(DownloadTitle));
    ASSERT_TRUE(form.valid());
    EXPECT_EQ(x.dialogPlacementFaults(form, main), QStringList());
    const QPoint at = form.client.topLeft();

    // Segment 1, the audio file (the line under its segment file), Add;
    // Next.
    x.click(at + SegmentList);
    x.settle(300);
    x.key(QStringLiteral("Down"));
    x.key(QStringLiteral("Return"));
    x.settle(300);
    x.click(at + FirstFile);
    x.settle(200);
    x.key(QStringLiteral("Down"));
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
    // The box in hand is switched off after its drive wait, the recorders
    // go back on, segment 1 is marked on the boxes, and box 2 is never
    // linked.
    EXPECT_EQ(x.frames(3, 20000), (std::vector<std::string>{"lee00", "M 00 00", "eAe00"}));
    x.settle(1000);
    EXPECT_TRUE(x.frames(1, 500).empty());
    EXPECT_TRUE(x.windowShown(QLatin1String(DownloadTitle)));

    x.click(at + CloseButton);
    EXPECT_TRUE(x.waitForWindowGone(QLatin1String(DownloadTitle)));
    EXPECT_EQ(x.endConsole(), 0);
}
