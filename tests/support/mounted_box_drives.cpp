/*
 * Gives tests real mounted box storage inside a private mount namespace.
 * EnterPrivateMountNamespace runs the current test again under unshare -rm with a marker variable
 * set. In that run it covers the volume folders with tmpfs so the body sees only the test's
 * volumes. MountedBoxDrives takes the fake host unit's frames: a link-on frame for a prepared seat
 * mounts a tmpfs and copies the seat's stored files in. A link-off frame copies them back and
 * detaches the mount. Stores live in a temporary folder owned by the object.
 */
#include "support/mounted_box_drives.h"

#include "support/box_storage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <sys/mount.h>

namespace {

// Set only for the child run, so that run knows it is already inside the namespace.
constexpr const char *InsideVariable = "VOQ_IN_MOUNT_NAMESPACE";

// The folders where the desktop mounts removable volumes, covered by empty
// file systems so that only the test's volumes show.
const char *const VolumeFolders[] = {"/mnt", "/media", "/run/media"};

bool coverVolumeFolders()
{
    for (const char *folder : VolumeFolders) {
        // Folders that do not exist on this system are skipped.
        if (!QDir(QLatin1String(folder)).exists())
            continue;
        // The first folder that cannot be covered fails the test. Outside is then returned, so the
        // caller does not run the body.
        if (::mount("none", folder, "tmpfs", 0, "mode=0755") != 0) {
            ADD_FAILURE() << "cannot cover " << folder;
            return false;
        }
    }
    return true;
}

void copyFolder(const QString &from, const QString &to)
{
    const QDir source(from);
    // Only plain files are copied, not subfolders.
    for (const QString &name : source.entryList(QDir::Files)) {
        // Removed first, because QFile::copy does not overwrite an existing file.
        QFile::remove(QDir(to).filePath(name));
        QFile::copy(source.filePath(name), QDir(to).filePath(name));
    }
}

} // namespace

MountNamespace EnterPrivateMountNamespace()
{
    if (qEnvironmentVariableIsSet(InsideVariable))
        return coverVolumeFolders() ? MountNamespace::Inside : MountNamespace::Outside;
    // A trial run: if unshare cannot make the user and mount namespaces here, the test is skipped
    // rather than failed.
    if (QProcess::execute(QStringLiteral("unshare"), {QStringLiteral("-rm"), QStringLiteral("true")}) != 0)
        return MountNamespace::Refused;
    const ::testing::TestInfo *test = ::testing::UnitTest::GetInstance()->current_test_info();
    // The filter limits the child to the one test that called this.
    const QString filter = QStringLiteral("--gtest_filter=%1.%2")
                               .arg(QLatin1String(test->test_suite_name()), QLatin1String(test->name()));
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QLatin1String(InsideVariable), QStringLiteral("1"));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    // The child is this same test program. -r maps the user to root in a new user namespace, which
    // lets it mount, and -m gives it its own mounts.
    child.start(QStringLiteral("unshare"),
                {QStringLiteral("-rm"), QCoreApplication::applicationFilePath(), filter});
    // Waits up to 100 seconds. Output is merged so any failure message carries the child's full
    // log.
    const bool ended = child.waitForFinished(100000);
    const QByteArray output = child.readAll();
    EXPECT_TRUE(ended) << output.constData();
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << output.constData();
    EXPECT_EQ(child.exitCode(), 0) << output.constData();
    // A child that ran no test at all would pass as well.
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.constData();
    // The parent's result comes only from the checks above, so the caller must skip the body.
    return MountNamespace::Outside;
}

MountedBoxDrives::MountedBoxDrives(FakeHostUnit &host) : host_(host)
{
    // Replaces whatever onFrame the host unit had before.
    host_.onFrame = [this](const QByteArray &frame) { hostFrame(frame); };
    host_.watch();
}

MountedBoxDrives::~MountedBoxDrives()
{
    // Cleared first, so a frame arriving during teardown cannot call into this object while it is
    // being destroyed.
    host_.onFrame = nullptr;
    // Loops over a copy, because unmount erases from mounted_.
    for (int seat : std::set<int>(mounted_))
        unmount(seat);
}

QString MountedBoxDrives::mountPoint(int seat)
{
    return QStringLiteral("/mnt/voqbox%1").arg(seat);
}

QString MountedBoxDrives::store(int seat) const
{
    return dir_.filePath(QStringLiteral("box%1").arg(seat));
}

void MountedBoxDrives::addBox(int seat, int boxType, const std::map<QString, QByteArray> &files)
{
    WriteBoxStorage(store(seat), boxType, files);
    boxes_.insert(seat);
}

std::map<QString, QByteArray> MountedBoxDrives::boxFiles(int seat) const
{
    return FilesInFolder(store(seat));
}

void MountedBoxDrives::hostFrame(const QByteArray &frame)
{
    // Every seat from low to high is examined, but only seats prepared with addBox react. A seat
    // already in the requested state is left alone, so repeated frames do not mount twice.
    const BoxLinkFrame link = ReadBoxLinkFrame(frame);
    for (int seat = link.low; seat <= link.high; ++seat) {
        if (!boxes_.count(seat))
            continue;
        if (link.on && !mounted_.count(seat))
            mount(seat);
        else if (!link.on && mounted_.count(seat))
            unmount(seat);
    }
}

void MountedBoxDrives::mount(int seat)
{
    const QString point = mountPoint(seat);
    // Needed because the tmpfs covering /mnt starts empty.
    QDir().mkpath(point);
    if (::mount("none", QFile::encodeName(point).constData(), "tmpfs", 0, "mode=0755") != 0) {
        ADD_FAILURE() << "cannot mount " << point.toStdString();
        return;
    }
    // Copied after mounting, so the files land in the new tmpfs rather than under it.
    copyFolder(store(seat), point);
    mounted_.insert(seat);
}

void MountedBoxDrives::unmount(int seat)
{
    const QString point = mountPoint(seat);
    // Copied back before detaching, so changes the console made are kept for the next link.
    // MNT_DETACH detaches even while the mount is busy.
    copyFolder(point, store(seat));
    if (::umount2(QFile::encodeName(point).constData(), MNT_DETACH) != 0)
        ADD_FAILURE() << "cannot unmount " << point.toStdString();
    // The seat is marked unmounted even when umount2 failed, after the failure is reported.
    mounted_.erase(seat);
}
