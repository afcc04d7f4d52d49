// Loading teaching material over the network under a real window manager
// (box type 6): material item 2 opens the loading dialog modal, on top and
// centred over the main window; a file of the PC is added for the students
// of segment 1, Next, students 1 to 2, Start. Box 1 takes the file whole
// and its segment is locked; box 2 never gives the go-ahead, so the run
// waits for it: meanwhile the close box, Escape and Close leave the dialog
// standing, Stop ends the run (the recorders back on), and Close then ends
// the dialog.
//
// The controls are found by their names: the dialog is laid out here as
// the program lays it out (the same twips, fonts and dpi), and each click
// goes to the centre of the control of that name.
#include "core/advance_options.h"
#include "x_net_boxes.h"
#include "x_session.h"
#include "x_titles.h"

#include "core/console.h"
#include "netbox/stuff_make_load_tcp_ip_form.h"
#include "support/test_console_app.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QTabWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

constexpr const char *LoadingTitle = "^ *Download audio file *$";
// The material function (slot 8), its item 2 (slot 3).
constexpr int MaterialSlot = 8;
constexpr int DownloadSlot = 3;

// Where the dialog's controls lie in its client area, by name, on each tab
// (0 Script, 1 Run); the first line of the PC's file list as "FileList/0".
class DialogMap {
public:
    DialogMap()
    {
        Console &c = app_.console();
        c.options.OptBoxType = 6;
        c.options.OptStudentDigRecorder = true;
        StuffMakeLoadTcpIpForm form(c);
        QFile file(material_.filePath(QStringLiteral("AAA.MP3")));
        if (file.open(QIODevice::WriteOnly))
            file.write("ID3");
        file.close();
        form.openFolder(material_.path());
        form.show();
        for (int tab : {0, 1}) {
            form.SSTab()->setCurrentIndex(tab);
            for (QWidget *control : form.findChildren<QWidget *>()) {
                if (!control->objectName().isEmpty() && control->isVisible())
                    places_[{tab, control->objectName()}] = control->mapTo(&form, control->rect().center());
            }
            if (tab == 0 && form.FileList()->count() > 0) {
                QListWidget *list = form.FileList();
                const QRect line = list->visualItemRect(list->item(0));
                places_[{0, QStringLiteral("FileList/0")}] = list->viewport()->mapTo(&form, line.center());
            }
        }
    }

    // The centre of the control; an invalid point when the dialog has no
    // such control shown on that tab.
    QPoint at(int tab, const QString &name) const
    {
        const auto it = places_.find({tab, name});
        return it == places_.end() ? QPoint(-1, -1) : it->second;
    }

private:
    TestConsoleApp app_;
    QTemporaryDir material_;
    std::map<std::pair<int, QString>, QPoint> places_;
};

} // namespace

TEST(MaterialLoadTcpX, TheLoadingDialogTakesStopAndWillNotCloseWhileItWaits)
{
    X_SESSION_OR_SKIP(x);
    const DialogMap map;
    for (const auto &[tab, name] : {std::pair{0, "StudentCheck"}, std::pair{0, "SegNoCombo"},
                                    std::pair{0, "TopicText"}, std::pair{0, "FileList/0"}, std::pair{0, "AddButton"},
                                    std::pair{0, "NextButton"}, std::pair{1, "EndNoCombo"},
                                    std::pair{1, "DelButton"}, std::pair{1, "CancelButton"}})
        ASSERT_NE(map.at(tab, QLatin1String(name)), QPoint(-1, -1)) << name;

    quint16 commandPort = 0;
    quint16 filePort = 0;
    PrepareNetBoxLab(x, commandPort, filePort);
    // The material, on the work drive where the dialog opens.
    const QByteArray song = QByteArray("ID3 the song of segment 1 ").repeated(700);
    QFile file(x.folder() + QStringLiteral("/AAA.MP3"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(song);
    file.close();
    const XSession::Window main = x.startAtMainWindow();
    ASSERT_TRUE(main.valid());

    // Boxes 1 and 2 on their links; box 2 never gives the go-ahead.
    const auto boxes = ConnectNetBoxes(commandPort, filePort, 2);
    ASSERT_EQ(boxes.size(), 2u);
    boxes[1]->silentOnReady = true;
    x.settle(500);

    const XSession::Window form = x.openItemWindow(main, MaterialSlot, DownloadSlot, QLatin1String(LoadingTitle));
    ASSERT_TRUE(form.valid());
    EXPECT_EQ(x.dialogPlacementFaults(form, main), QStringList());
    const auto click = [&](int tab, const char *name) {
        x.click(form.client.topLeft() + map.at(tab, QLatin1String(name)));
        x.settle(300);
    };

    // The script: students, segment 1, a topic, the file, Add; Next.
    click(0, "StudentCheck");
    click(0, "SegNoCombo");
    x.key(QStringLiteral("Down"));
    x.key(QStringLiteral("Return"));
    x.settle(300);
    click(0, "TopicText");
    x.type(QStringLiteral("Song"));
    click(0, "FileList/0");
    click(0, "AddButton");
    click(0, "NextButton");
    // Students 1 to 2, Start.
    click(1, "EndNoCombo");
    x.key(QStringLiteral("Home"));
    x.key(QStringLiteral("Down"));
    x.key(QStringLiteral("Down"));
    x.key(QStringLiteral("Return"));
    x.settle(300);
    click(1, "AddButton");

    // Box 1 takes the file whole; box 2 is announced the file and asked
    // for the go-ahead, which never comes.
    ASSERT_TRUE(x.waitUntil([&] { return boxes[1]->codes.contains(0x18); }, 20000));
    ASSERT_EQ(boxes[0]->downloads.size(), 1);
    EXPECT_EQ(boxes[0]->downloads[0].data, song);
    const std::vector<std::string> run = x.frames(3, 5000);
    ASSERT_EQ(run.size(), 3u);
    EXPECT_EQ(run[1], "m 00 00");
    EXPECT_EQ(run[2], "n 01 00") << "box 1's segment is locked";

    // While the run waits: the close box, Escape and Close do nothing; Stop
    // ends the run, the recorders back on; then Close ends the dialog.
    x.click(QPoint(form.frame.right() - 12, form.frame.top() + 10));
    x.key(QStringLiteral("Escape"));
    click(1, "CancelButton");
    x.settle(300);
    EXPECT_TRUE(x.windowShown(QLatin1String(LoadingTitle)));
    click(1, "DelButton");
    const std::vector<std::string> end = x.frames(2, 5000);
    ASSERT_EQ(end.size(), 2u);
    EXPECT_EQ(end[0], "M 00 00");
    EXPECT_TRUE(boxes[1]->downloads.size() == 1 && boxes[1]->downloads[0].bytes == 0)
        << "box 2 got the announcement and nothing of the file";
    EXPECT_TRUE(x.windowShown(QLatin1String(LoadingTitle)));
    click(1, "CancelButton");
    EXPECT_TRUE(x.waitForWindowGone(QLatin1String(LoadingTitle)));
    EXPECT_EQ(x.endConsole(), 0);
}
