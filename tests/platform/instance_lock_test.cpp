#include "platform/instance_lock.h"
#include "support/read_only_folder.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/stat.h>
#include <functional>

namespace {

void writeLockFile(const QString &folder, const QByteArray &bytes)
{
    QFile file(QDir(folder).filePath(InstanceLock::lockFileName()));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray lockContent(qint64 pid)
{
    return QByteArray::number(pid) + '\n' + QCoreApplication::applicationName().toUtf8() + '\n'
        + QHostInfo::localHostName().toUtf8() + '\n';
}

qint64 endedProcessId()
{
    QProcess ended;
    ended.start(QStringLiteral("true"), {});
    ended.waitForFinished();
    return ended.processId() ? ended.processId() : 999999;
}

// Another process that holds the kernel lock on the file, as a second
// console would; empty when the flock tool is missing.
std::unique_ptr<QProcess> holdLockInAnotherProcess(const QString &lockPath, qint64 *childPid)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("flock"));
    if (tool.isEmpty())
        return nullptr;
    auto holder = std::make_unique<QProcess>();
    holder->setProcessChannelMode(QProcess::MergedChannels);
    // --close: the lock stays with the flock process itself, not its child.
    holder->start(tool, {QStringLiteral("--exclusive"), QStringLiteral("--close"), lockPath, QStringLiteral("sh"),
                         QStringLiteral("-c"), QStringLiteral("echo $$; exec sleep 30")});
    if (!holder->waitForReadyRead(10000))
        return nullptr;
    *childPid = holder->readAll().trimmed().toLongLong();
    return holder;
}

} // namespace

// Whatever a crash, a power cut, a reused process id or another program
// left at the lock's place, only a console that runs refuses the start.
TEST(InstanceLock, NoFileContentRefusesAStartOnlyALiveHolderDoes)
{
    struct Case {
        const char *name;
        std::function<void(const QString &folder)> prepare;
    } cases[] = {
        {"no lock file", [](const QString &) {}},
        {"empty lock file", [](const QString &f) { writeLockFile(f, QByteArray()); }},
        {"garbage", [](const QString &f) { writeLockFile(f, QByteArray("\xff\xfe\x00garbage\n\n", 12)); }},
        {"own process id", [](const QString &f) { writeLockFile(f, lockContent(QCoreApplication::applicationPid())); }},
        {"process that ended", [](const QString &f) { writeLockFile(f, lockContent(endedProcessId())); }},
        {"a folder of that name",
         [](const QString &f) { QDir(f).mkpath(InstanceLock::lockFileName() + QStringLiteral("/inside")); }},
        // Opening a FIFO waits for a writer: the start would hang.
        {"a FIFO of that name",
         [](const QString &f) {
             ::mkfifo(QFile::encodeName(QDir(f).filePath(InstanceLock::lockFileName())).constData(), 0600);
         }},
        {"a link to a FIFO",
         [](const QString &f) {
             const QString fifo = QDir(f).filePath(QStringLiteral("pipe"));
             ::mkfifo(QFile::encodeName(fifo).constData(), 0600);
             QFile::link(fifo, QDir(f).filePath(InstanceLock::lockFileName()));
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        c.prepare(dir.path());
        InstanceLock lock(dir.path());
        EXPECT_EQ(lock.tryLock(), InstanceLock::Result::Locked);
        // ... and, once held, it keeps a second console out.
        InstanceLock second(dir.path());
        EXPECT_EQ(second.tryLock(), InstanceLock::Result::HeldByOther);
    }
}

TEST(InstanceLock, ALiveSecondInstanceIsRefusedUntilItEnds)
{
    QTemporaryDir dir;
    auto first = std::make_unique<InstanceLock>(dir.path());
    ASSERT_EQ(first->tryLock(), InstanceLock::Result::Locked);
    EXPECT_TRUE(QFileInfo::exists(first->path()));
    InstanceLock second(dir.path());
    EXPECT_EQ(second.tryLock(), InstanceLock::Result::HeldByOther);
    first.reset();
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(InstanceLock::lockFileName()))) << "the lock file goes with its holder";
    EXPECT_EQ(second.tryLock(), InstanceLock::Result::Locked);
}

TEST(InstanceLock, TheKernelReleasesTheLockOfAKilledProcess)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(InstanceLock::lockFileName());
    qint64 child = 0;
    auto holder = holdLockInAnotherProcess(path, &child);
    if (!holder)
        GTEST_SKIP() << "no flock tool to hold the lock from another process";
    InstanceLock lock(dir.path());
    EXPECT_EQ(lock.tryLock(), InstanceLock::Result::HeldByOther);
    holder->kill();
    ASSERT_TRUE(holder->waitForFinished(10000));
    if (child > 0)
        ::kill(pid_t(child), SIGKILL);
    // The killed holder left its file; it refuses nothing.
    ASSERT_TRUE(QFileInfo::exists(path));
    EXPECT_EQ(lock.tryLock(), InstanceLock::Result::Locked);
}

// A program folder where nothing can be created still takes the lock (on
// the folder itself), and says it cannot be written.
TEST(InstanceLock, AReadOnlyProgramFolder)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("program"));
    ASSERT_TRUE(QDir().mkpath(folder));
    EXPECT_TRUE(InstanceLock::folderWritable(folder));
    ReadOnlyFolder readOnly(folder);
    if (!readOnly.active())
        GTEST_SKIP() << "this user can write into any folder";
    EXPECT_FALSE(InstanceLock::folderWritable(folder));
    InstanceLock lock(folder);
    EXPECT_EQ(lock.tryLock(), InstanceLock::Result::Locked);
    InstanceLock second(folder);
    EXPECT_EQ(second.tryLock(), InstanceLock::Result::HeldByOther);
}
