#include "platform/instance_lock.h"

#include "platform/program_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The kernel's lock is tied to an open file: the fd is closed on exec, so a
// program the console starts never keeps the lock alive after it.
// Only a file or a folder can carry the lock: a FIFO would block the open
// (and the start with it), a device is nothing of ours.
int keepFileOrFolder(int fd)
{
    struct stat info = {};
    if (fd >= 0 && (::fstat(fd, &info) != 0 || !(S_ISREG(info.st_mode) || S_ISDIR(info.st_mode)))) {
        ::close(fd);
        return -1;
    }
    return fd;
}

int openForLock(const QByteArray &path, bool *onOwnFile)
{
    *onOwnFile = true;
    int fd = keepFileOrFolder(
        ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0644));
    if (fd >= 0)
        return fd;
    *onOwnFile = false;
    // A folder of that name, a file we may not write, or a folder we may not
    // write in: lock whatever is there to be opened.
    return keepFileOrFolder(::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
}

// Whether fd still is the file at path: a holder that just ended removes
// its file, and a lock on the removed file would lock nothing.
bool stillAtPath(int fd, const QByteArray &path)
{
    struct stat held = {};
    struct stat named = {};
    return ::fstat(fd, &held) == 0 && ::stat(path.constData(), &named) == 0 && held.st_dev == named.st_dev
        && held.st_ino == named.st_ino;
}

} // namespace

InstanceLock::InstanceLock(const QString &programFolder)
    : folder_(programFolder), path_(joinPath(programFolder, lockFileName()))
{
}

InstanceLock::~InstanceLock()
{
    unlock();
}

InstanceLock::Result InstanceLock::tryLock()
{
    if (fd_ >= 0)
        return Result::Locked;
    QDir().mkpath(folder_);
    const QByteArray file = QFile::encodeName(path_);
    for (int attempt = 0; attempt < 5; ++attempt) {
        bool onOwnFile = false;
        int fd = openForLock(file, &onOwnFile);
        if (fd < 0) {
            // Nothing there can be opened (a folder that cannot be written
            // and holds no lock file): the folder itself takes the lock.
            fd = ::open(QFile::encodeName(folder_).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            if (fd < 0)
                return Result::Locked; // nothing to lock on; the start goes on
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            ::close(fd);
            if (error == EWOULDBLOCK)
                return Result::HeldByOther;
            return Result::Locked; // no lock support there; never a dead end
        }
        if (onOwnFile && !stillAtPath(fd, file)) {
            ::close(fd);
            continue;
        }
        if (onOwnFile) {
            // For whoever looks: which process holds it. Never read back.
            const QByteArray pid = QByteArray::number(QCoreApplication::applicationPid()) + '\n';
            if (::ftruncate(fd, 0) == 0)
                [[maybe_unused]] const ssize_t written = ::write(fd, pid.constData(), size_t(pid.size()));
        }
        fd_ = fd;
        ownFile_ = onOwnFile;
        return Result::Locked;
    }
    return Result::HeldByOther;
}

void InstanceLock::unlock()
{
    if (fd_ < 0)
        return;
    // Removed while still held, so a console starting now either finds the
    // lock taken or a file of its own.
    if (ownFile_)
        ::unlink(QFile::encodeName(path_).constData());
    ::close(fd_);
    fd_ = -1;
    ownFile_ = false;
}

bool InstanceLock::folderWritable(const QString &programFolder)
{
    return folderWriteError(programFolder) == 0;
}

int InstanceLock::folderWriteError(const QString &folder)
{
    const QByteArray probe = QFile::encodeName(
        joinPath(folder, QStringLiteral(".voq-write-test-%1").arg(QCoreApplication::applicationPid())));
    const int fd = ::open(probe.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return errno == EEXIST ? 0 : errno;
    ::close(fd);
    ::unlink(probe.constData());
    return 0;
}
