// Finding and recognising a box's storage drive: the segment and marker
// names by box type, the marker test, the two ways of finding the drive,
// and the waits for the drive to come and to go on the console's clock.
#include "core/advance_options.h"
#include "core/console.h"
#include "core/drive_snapshot.h"
#include "core/folder_state.h"
#include "hostlink/hostlink_state.h"
#include "support/test_console.h"
#include "usbxfer/box_drive.h"
#include "usbxfer/usbxfer_state.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// A test console whose removable volumes are folders of the test; each
// volume may show up from a given tick and go at another.
class BoxDriveTest : public ::testing::Test {
protected:
    struct Volume {
        QString root;
        qint64 from = 0;
        qint64 until = -1; // -1: stays
    };

    BoxDriveTest()
    {
        t->folders.drives.listVolumes = [this] {
            QList<MountedVolume> list;
            const qint64 now = t.clock().tickCount();
            for (const Volume &v : volumes)
                if (now >= v.from && (v.until < 0 || now < v.until))
                    list.append({v.root, DriveRemovable});
            return list;
        };
    }

    QString volume(const QString &name, const QStringList &files = {}, qint64 from = 0, qint64 until = -1)
    {
        const QString root = t.folder() + QStringLiteral("/media/") + name;
        QDir().mkpath(root);
        for (const QString &file : files) {
            QFile f(root + QLatin1Char('/') + file);
            EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        }
        volumes.push_back({root, from, until});
        return root;
    }

    Console &c() { return t.console(); }

    TestConsole t;
    std::vector<Volume> volumes;
};

} // namespace

TEST(BoxDriveLayout, SegmentNamesAndMarkerFollowTheBoxType)
{
    TestConsole t;
    struct Case {
        int boxType;
        int segment;
        const char *name;
    };
    for (const Case &k : {Case{3, 7, "07"}, Case{4, 7, "007"}, Case{1, 99, "99"}, Case{6, 12, "012"},
                          Case{3, 100, ""}, Case{4, 0, ""}}) {
        t->options.OptBoxType = quint8(k.boxType);
        EXPECT_EQ(BoxSegmentName(t.console(), k.segment), QLatin1String(k.name)) << k.boxType << " " << k.segment;
    }
    t->options.OptBoxType = 3;
    EXPECT_EQ(BoxMarkerFileName(t.console()), QStringLiteral("00.TXT"));
    t->options.OptBoxType = 4;
    EXPECT_EQ(BoxMarkerFileName(t.console()), QStringLiteral("000.TXT"));
}

TEST_F(BoxDriveTest, MarkerTestByBoxTypeWhateverTheCaseOfTheName)
{
    volume(QStringLiteral("d-new"), {QStringLiteral("000.txt"), QStringLiteral("005.VOA")}); // D:
    volume(QStringLiteral("e-old"), {QStringLiteral("00.TXT")});                            // E:
    volume(QStringLiteral("f-stick"), {QStringLiteral("notes.txt")});                       // F:
    struct Case {
        int boxType;
        bool checkIdFile;
        const char *drive;
        bool ready;
    };
    for (const Case &k : {Case{4, true, "d", true}, Case{4, true, "D:", true}, Case{4, true, "E", false},
                          Case{3, true, "e:", true}, Case{3, true, "D", false}, Case{6, true, "F", false},
                          Case{4, true, "Q", false}, Case{4, true, "", false}, Case{4, false, "F", true},
                          Case{4, false, "Q", true}}) {
        c().options.OptBoxType = quint8(k.boxType);
        c().options.OptCheckIdFile = k.checkIdFile;
        EXPECT_EQ(IsBoxDiskReady(c(), QLatin1String(k.drive)), k.ready)
            << "type " << k.boxType << " check " << k.checkIdFile << " drive " << k.drive;
    }
}

TEST_F(BoxDriveTest, ExpectedLettersNeedTheMarkerThenTheConfiguredDrive)
{
    c().options.OptBoxType = 4;
    c().folders.LastFixedDrive = 3; // C:, so a box is expected at D:
    c().folders.LastCdromDrive = 4; // and at E:
    volume(QStringLiteral("d-stick"), {QStringLiteral("notes.txt")});
    volume(QStringLiteral("e-box"), {QStringLiteral("000.TXT")});
    c().options.OptCheckIdFile = true;
    // D: exists but holds no marker; E: does.
    EXPECT_EQ(FindBoxDrive(c(), BoxDriveSearch::ExpectedLetters), QStringLiteral("E"));

    // No box at the expected letters (a CD-ROM drive at I: now): the
    // configured drive is tried under the same tests.
    c().folders.LastCdromDrive = 9;
    EXPECT_EQ(FindBoxDrive(c(), BoxDriveSearch::ExpectedLetters), QString());
    c().options.OptUsbDriver = QStringLiteral("d:");
    EXPECT_EQ(FindBoxDrive(c(), BoxDriveSearch::ExpectedLetters), QString());
    c().options.OptUsbDriver = QStringLiteral("e:");
    EXPECT_EQ(FindBoxDrive(c(), BoxDriveSearch::ExpectedLetters), QStringLiteral("E"));

    // Without the marker test an existing configured drive is taken at
    // once, whether or not anything changed since the reference.
    c().options.OptCheckIdFile = false;
    c().options.OptUsbDriver = QStringLiteral("D:");
    SnapshotDriveTypes(c(), 1);
    EXPECT_EQ(FindBoxDrive(c(), BoxDriveSearch::ExpectedLetters), QStringLiteral("D"));
    // The changed-drive method never looks at the configured drive.
    EXPECT_EQ(FindBoxDrive(c(), BoxDriveSearch::ChangedDrive), QString());
}

TEST_F(BoxDriveTest, ChangedDriveTakesWhateverAppearedDuringTheWait)
{
    c().options.OptCheckIdFile = true; // no marker test in this method
    SnapshotDriveTypes(c(), 1);
    volume(QStringLiteral("stick"), {}, 1200);
    QString drive;
    const bool stop = false;
    EXPECT_EQ(WaitForBoxDrive(c(), BoxDriveSearch::ChangedDrive, 4000, stop, drive), DriveWaitEnd::Found);
    EXPECT_EQ(drive, QStringLiteral("D"));
    EXPECT_GE(t.clock().tickCount(), 1200);
    EXPECT_LT(t.clock().tickCount(), 1200 + 2 * BoxDrivePollMs);
}

TEST_F(BoxDriveTest, TheFirstBoxAfterStartUpMayTakeTwiceTheDriveWait)
{
    c().hostlink.Delays.UsbDriveWait = 4000;
    EXPECT_FALSE(c().usbxfer.UsbFirstBoxDone);
    EXPECT_EQ(UsbDriveWaitLimit(c()), 8000);
    QString drive;
    const bool stop = false;
    SnapshotDriveTypes(c(), 1);
    EXPECT_EQ(WaitForBoxDrive(c(), BoxDriveSearch::ChangedDrive, UsbDriveWaitLimit(c()), stop, drive),
              DriveWaitEnd::TimedOut);
    EXPECT_EQ(drive, QString());
    // Timed out just past the limit, within one poll.
    EXPECT_GT(t.clock().tickCount(), 8000);
    EXPECT_LE(t.clock().tickCount(), 8000 + BoxDrivePollMs);

    c().usbxfer.UsbFirstBoxDone = true;
    EXPECT_EQ(UsbDriveWaitLimit(c()), 4000);
    const qint64 start = t.clock().tickCount();
    EXPECT_EQ(WaitForBoxDrive(c(), BoxDriveSearch::ChangedDrive, UsbDriveWaitLimit(c()), stop, drive),
              DriveWaitEnd::TimedOut);
    EXPECT_LE(t.clock().tickCount() - start, 4000 + BoxDrivePollMs);
}

TEST_F(BoxDriveTest, AStopEndsTheDriveWaitsAtOnce)
{
    QString drive;
    bool &stop = c().usbxfer.StopRequested;
    stop = true;
    const qint64 start = t.clock().tickCount();
    EXPECT_EQ(WaitForBoxDrive(c(), BoxDriveSearch::ChangedDrive, 4000, stop, drive), DriveWaitEnd::Stopped);
    volume(QStringLiteral("box"));
    EXPECT_TRUE(WaitBoxDriveGone(c(), QStringLiteral("D"), stop));
    EXPECT_EQ(t.clock().tickCount(), start);
}

TEST_F(BoxDriveTest, TheDriveGoneWaitEndsWhenTheDriveGoesOrAfterFiveSeconds)
{
    volume(QStringLiteral("box"), {}, 0, 700);
    EXPECT_FALSE(WaitBoxDriveGone(c(), QStringLiteral("D"), c().usbxfer.StopRequested));
    EXPECT_GE(t.clock().tickCount(), 700);
    EXPECT_LT(t.clock().tickCount(), 700 + BoxDrivePollMs + 1);

    volume(QStringLiteral("stays"));
    const qint64 start = t.clock().tickCount();
    EXPECT_FALSE(WaitBoxDriveGone(c(), QStringLiteral("D:"), c().usbxfer.StopRequested));
    EXPECT_GT(t.clock().tickCount() - start, BoxDriveGoneWaitMs);
    EXPECT_LE(t.clock().tickCount() - start, BoxDriveGoneWaitMs + BoxDrivePollMs);
}

TEST(UsbElapsed, ATickCountWrapRestartsFromZero)
{
    struct Case {
        qint64 start;
        qint64 now;
        qint64 elapsed;
    };
    for (const Case &k : {Case{1000, 1000, 0}, Case{1000, 5001, 4001}, Case{4294966000LL, 300, 300},
                          Case{4294966000LL, 4001, 4001}}) {
        EXPECT_EQ(UsbElapsed(k.start, k.now), k.elapsed) << k.start << " " << k.now;
    }
}
