// The link cycle through the system's own list of mounted volumes: in a
// private mount namespace the boxes' storage is mounted when the host
// receives "L" and unmounted on "l", and a run finds each box's drive as on
// a lab PC and reads its files.
#include "core/advance_options.h"
#include "core/console.h"
#include "core/drive_snapshot.h"
#include "core/folder_state.h"
#include "core/seat_tables_state.h"
#include "hostlink/hostlink_state.h"
#include "platform/drives.h"
#include "support/fake_host_console.h"
#include "support/mounted_box_drives.h"
#include "usbxfer/box_drive.h"
#include "usbxfer/scripted_run.h"
#include "usbxfer/usb_link_cycle.h"
#include "usbxfer/usbxfer_state.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

TEST(UsbLinkCycleMounted, TwoBoxesAreFoundThroughTheMountedVolumesAndRead)
{
    // Refused skips the test. Outside returns at once, so the checks run only on the Inside path.
    switch (EnterPrivateMountNamespace()) {
    case MountNamespace::Refused: GTEST_SKIP() << "no private mount namespace here (unshare -rm refused)";
    case MountNamespace::Outside: return;
    case MountNamespace::Inside: break;
    }
    FakeHostConsole lab;
    // A lab with students 1 and 2, shown in language 2.
    lab.writeLab(4, 2, {1, 2}, [](AdvanceOptions &o) { o.OptTextLang = 2; });
    ASSERT_EQ(lab.start(), StartupResult::Running);
    Console &c = lab.console();
    // The drive map lists the volumes that are really mounted, so the box drives are found through
    // the mount table.
    c.folders.drives.listVolumes = DriveMap::fromEnvironment().listVolumes;
    // The stored default delays are used.
    c.hostlink.Delays = LinkDelays{};
    // Each seat shows its own number: student n is at seat n.
    for (int seat : {1, 2})
        c.seats.SeatInfo[size_t(seat)].SeatText = qint16(seat);
    c.options.OptCheckIdFile = true;
    MountedBoxDrives boxes(lab.host);
    // Box 1 holds one file and box 2 holds two, so the copies show which box's drive was read.
    boxes.addBox(1, 4, {{QStringLiteral("003.VOA"), "first box"}});
    boxes.addBox(2, 4, {{QStringLiteral("003.VOA"), "second box"}, {QStringLiteral("005.MP3"), "mp3"}});

    ScriptedRun run(c);
    run.boxes = {1, 2};
    const QString collected = lab.app.folder() + QStringLiteral("/collected/");
    // For each box, the drive must be ready before any file is read. Each named file is copied
    // only when FindBoxDriveFile finds it, and an empty path is taken to mean the file is absent.
    run.work = [&](int box, const QString &drive) {
        EXPECT_TRUE(IsBoxDiskReady(c, drive));
        const QString folder = collected + QString::number(box);
        QDir().mkpath(folder);
        for (const char *name : {"003.VOA", "005.MP3"}) {
            const QString source = FindBoxDriveFile(c, drive, QLatin1String(name));
            if (!source.isEmpty())
                QFile::copy(source, folder + QLatin1Char('/') + QLatin1String(name));
        }
        return BoxWork::Done;
    };
    UsbRunSettings settings;
    settings.settle = true;
    settings.workPauseMs = 1500;
    RunUsbTransfer(c, run, settings);

    // Both boxes appear as D in turn, since box 1 is unmounted on "l" before box 2 is mounted on
    // "L".
    EXPECT_EQ(run.events, QStringList({"repeat 1", "1 on D", "1 done in pass 1", "2 on D", "2 done in pass 1",
                                       "repeat end", "run end"}));
    // After the run, nothing is left mounted and D is gone.
    EXPECT_TRUE(boxes.mounted().empty());
    EXPECT_FALSE(DriveExists(c, QStringLiteral("D")));
    const auto read = [](const QString &path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    };
    EXPECT_EQ(read(collected + QStringLiteral("1/003.VOA")), QByteArray("first box"));
    EXPECT_EQ(read(collected + QStringLiteral("2/003.VOA")), QByteArray("second box"));
    EXPECT_EQ(read(collected + QStringLiteral("2/005.MP3")), QByteArray("mp3"));
    // Box 1 had no 005.MP3, so none was copied for it.
    EXPECT_FALSE(QFile::exists(collected + QStringLiteral("1/005.MP3")));
}
