// Turning in homework over the network under a real window manager (box
// type 6): exam item 7 opens the collection window modal, on top and
// centred over the main window; students 1 to 2 and segment 1 picked,
// Start and OK in the folder window start the collection on two scripted
// boxes. Box 1 sends its item; box 2 never answers, so the run waits for
// it: meanwhile the close box and Escape leave the window standing, Stop
// ends the run (the caption says so), and Close ends the window.
#include "x_session.h"
#include "x_net_boxes.h"
#include "x_titles.h"

#include "core/console.h"

#include <QDirIterator>
#include <QFile>

#include <gtest/gtest.h>

namespace {

constexpr const char *CollectionTitle = "^ *Turn in homework *$";
// Its caption once a run has stopped.
constexpr const char *StoppedTitle = "^ *Hand in work *$";
constexpr const char *FolderTitle = "^Hand in path$";
constexpr int QuizSlot = 7;
constexpr int TurnInSlot = 5;
// In the collection window's client area: the two student lists, the
// first single-segment list, Start, Stop and Close; OK in the folder
// window's.
constexpr QPoint StartStudentList{90, 51};
constexpr QPoint EndStudentList{245, 51};
constexpr QPoint FirstSegmentList{90, 175};
constexpr QPoint StartButton{62, 337};
constexpr QPoint StopButton{167, 337};
constexpr QPoint CloseButton{272, 337};
constexpr QPoint FolderOk{155, 410};

// The file of that name somewhere below the folder; empty when none.
QString findFile(const QString &folder, const QString &name)
{
    QDirIterator it(folder, {name}, QDir::Files, QDirIterator::Subdirectories);
    return it.hasNext() ? it.next() : QString();
}

} // namespace

TEST(SubmitWorkTcpX, TheCollectionRunsOnTwoBoxesAndStopEndsIt)
{
    X_SESSION_OR_SKIP(x);
    quint16 commandPort = 0;
    quint16 filePort = 0;
    PrepareNetBoxLab(x, commandPort, filePort);
    const XSession::Window main = x.startAtMainWindow();
    ASSERT_TRUE(main.valid());

    // Boxes 1 and 2 on their links, greeted with their seats' addresses.
    const auto boxes = ConnectNetBoxes(commandPort, filePort, 2);
    ASSERT_EQ(boxes.size(), 2u);
    const QByteArray work = QByteArray("ID3 the work of student 1 ").repeated(400);
    boxes[0]->items[1] = {work, 1};
    boxes[1]->silentOnRequest = true;
    x.settle(500);

    x.click(main.client.topLeft() + slotCentre(FunctionFrame, QuizSlot));
    x.settle(500);
    x.click(main.client.topLeft() + slotCentre(ItemFrame, TurnInSlot));
    const XSession::Window form = x.waitForWindow(QLatin1String(CollectionTitle));
    ASSERT_TRUE(form.valid());
    x.settle(500);
    EXPECT_EQ(x.dialogPlacementFaults(form, main), QStringList());

    // Students 1 to 2, segment 1, Start, the folder as proposed.
    for (const auto &[list, downs] : {std::pair{StartStudentList, 1}, std::pair{EndStudentList, 2},
                                      std::pair{FirstSegmentList, 1}}) {
        x.click(form.client.topLeft() + list);
        x.settle(300);
        for (int i = 0; i < downs; ++i)
            x.key(QStringLiteral("Down"));
        x.key(QStringLiteral("Return"));
        x.settle(300);
    }
    x.click(form.client.topLeft() + StartButton);
    const XSession::Window folder = x.waitForWindow(QLatin1String(FolderTitle));
    ASSERT_TRUE(folder.valid());
    x.settle(300);
    x.click(folder.client.topLeft() + FolderOk);
    ASSERT_TRUE(x.waitForWindowGone(QLatin1String(FolderTitle)));

    // Box 1's item arrives; box 2 is asked and stays silent.
    ASSERT_TRUE(x.waitUntil([&] { return boxes[1]->codes.contains(0x06); }, 10000));
    EXPECT_EQ(boxes[0]->codes, (QList<quint8>{0x06, 0x07}));
    const QString collected = findFile(x.folder(), QStringLiteral("001.MP3"));
    ASSERT_FALSE(collected.isEmpty());
    QFile file(collected);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), work);

    // While the run waits: the close box and Escape do nothing; Stop ends
    // the run; then Close ends the window.
    x.click(QPoint(form.frame.right() - 12, form.frame.top() + 10));
    x.key(QStringLiteral("Escape"));
    x.settle(500);
    EXPECT_TRUE(x.windowShown(QLatin1String(CollectionTitle)));
    x.click(form.client.topLeft() + StopButton);
    x.settle(800);
    EXPECT_TRUE(x.windowShown(QLatin1String(StoppedTitle)));
    EXPECT_TRUE(boxes[1]->codes.size() == 1) << "nothing more was asked of box 2";
    x.click(form.client.topLeft() + CloseButton);
    EXPECT_TRUE(x.waitForWindowGone(QLatin1String(StoppedTitle)));
    EXPECT_EQ(x.endConsole(), 0);
}
