// The backup of the interpreter's channel recorders under a real window
// manager: interpreter item 5 opens the backup window modal, on top and
// centred over the main window; booths 1 and 2 stay ticked, the teacher is
// unticked, segment 1 chosen, Start, and the folder window's OK. No
// recorder answers, so the run waits for booth 1's drive; meanwhile the
// close box, Escape and Close leave the window standing, Stop lets booth 1
// finish (its recorder unlinked) and booth 2 is never linked; Close then
// ends the window.
#include "core/advance_options.h"
#include "core/settings_tables.h"
#include "x_session.h"
#include "x_titles.h"

#include "core/console.h"
#include "seatmap/seat_settings_files.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

constexpr const char *BackupTitle = "^ *KX705 Backup audio file *$";
constexpr const char *FolderTitle = "^Backup path$";
// The interpreter function (slot 9) and its item 5 (slot 4) with the
// booth recordings' options.
constexpr int InterpreterSlot = 9;
constexpr int BackupSlot = 4;
// In the backup window's client area (twips / 12): the teacher's tick,
// the first segment list, Start, Stop and Close.
constexpr QPoint TeacherCheck{336, 82};
constexpr QPoint StartSegList{200, 169};
constexpr QPoint StartButton{430, 322};
constexpr QPoint StopButton{540, 322};
constexpr QPoint CloseButton{650, 322};
// OK of the folder window.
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

TEST(InterpreterBackupX, TheBackupWindowTakesStopAndWillNotCloseWhileItRuns)
{
    X_SESSION_OR_SKIP(x);
    x.prepareLab(64, seatsUpTo(4), [](Console &c) {
        c.options.OptTranSys = true;
        c.options.OptTranVoice = true;
        // Booths 1 and 2 at seats 1 and 2, as the booth page keeps them.
        c.settings.SeatBoothTable[1] = 2;
        c.settings.SeatBoothTable[2] = 3;
        SaveTranRoom(c, PageSaveForced);
    });
    const XSession::Window main = x.startAtMainWindow();
    ASSERT_TRUE(main.valid());
    x.click(main.client.topLeft() + slotCentre(FunctionFrame, InterpreterSlot));
    x.settle(500);
    x.framesUntilQuiet();

    x.click(main.client.topLeft() + slotCentre(ItemFrame, BackupSlot));
    const XSession::Window shown = x.waitForWindow(QLatin1String(BackupTitle));
    ASSERT_TRUE(shown.valid());
    x.settle(500);
    const XSession::Window form = x.window(shown.id);
    EXPECT_EQ(x.dialogPlacementFaults(form, main), QStringList());
    const QPoint at = form.client.topLeft();

    // Booths 1 and 2 (ticked by the transfer list), the teacher off,
    // segment 1; Start and the folder window's OK.
    x.click(at + TeacherCheck);
    x.settle(200);
    x.click(at + StartSegList);
    x.settle(300);
    x.key(QStringLiteral("Down"));
    x.key(QStringLiteral("Return"));
    x.settle(300);
    x.click(at + StartButton);
    const XSession::Window folder = x.waitForWindow(QLatin1String(FolderTitle));
    ASSERT_TRUE(folder.valid());
    x.settle(300);
    x.click(x.window(folder.id).client.topLeft() + FolderOk);
    ASSERT_TRUE(x.waitForWindowGone(QLatin1String(FolderTitle)));
    // Booth 1's recorder is linked.
    EXPECT_EQ(x.frames(1, 5000), (std::vector<std::string>{"LA000"}));

    // While the run waits for the drive: the close box, Escape and Close do
    // nothing; a click on Stop greys it.
    x.click(QPoint(form.frame.right() - 12, form.frame.top() + 10));
    x.key(QStringLiteral("Escape"));
    x.click(at + CloseButton);
    x.settle(300);
    EXPECT_TRUE(x.windowShown(QLatin1String(BackupTitle)));
    const QRect stop(at + StopButton - QPoint(40, 12), QSize(80, 24));
    const QImage before = x.screenshot();
    x.click(at + StopButton);
    x.settle(500);
    EXPECT_GT(changedPixels(before, x.screenshot(), stop), 20) << "Stop greys itself";
    // Booth 1 is unlinked after its drive wait (twice the 4 s of the first
    // link after the start) and booth 2 is never linked.
    EXPECT_EQ(x.frames(1, 20000), (std::vector<std::string>{"lB000"}));
    x.settle(5000);
    EXPECT_TRUE(x.frames(1, 500).empty());
    EXPECT_TRUE(x.windowShown(QLatin1String(BackupTitle)));

    x.click(at + CloseButton);
    EXPECT_TRUE(x.waitForWindowGone(QLatin1String(BackupTitle)));
    EXPECT_EQ(x.endConsole(), 0);
}
