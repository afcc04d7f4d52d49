#include "platform/atomic_file.h"
#include "platform/atomic_temp_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <unistd.h>

namespace {

void setError(QString *error, const QString &text)
{
    if (error)
        *error = text;
}

// The file a write lands in: a symbolic link is followed, so the link stays.
QString targetOf(const QString &path)
{
    const QFileInfo info(path);
    return info.isSymLink() ? info.symLinkTarget() : info.absoluteFilePath();
}

QString tempNameFor(const QString &target)
{
    return target + QLatin1Char('.') + QString::number(QCoreApplication::applicationPid())
        + QLatin1String(AtomicTempSuffix);
}

// Writes the temporary file through to the disk, then renames it over the
// target; the temporary file is gone afterwards in every case.
bool commitTemp(QFile &temp, const QString &target, std::optional<QFileDevice::Permissions> permissions,
                QString *error)
{
    bool ok = temp.flush() && ::fsync(temp.handle()) == 0;
    temp.close();
    ok = ok && temp.error() == QFileDevice::NoError;
    if (ok && permissions)
        QFile::setPermissions(temp.fileName(), *permissions);
    if (ok && std::rename(QFile::encodeName(temp.fileName()).constData(),
                          QFile::encodeName(target).constData()) != 0) {
        setError(error, QStringLiteral("cannot replace %1: %2").arg(target, QString::fromLocal8Bit(std::strerror(errno))));
        ok = false;
    } else if (!ok) {
        setError(error, temp.errorString());
    }
    if (!ok)
        QFile::remove(temp.fileName());
    return ok;
}

// The folder of target made when missing; false when it cannot be, or
// when target is a folder.
bool prepareFolder(const QString &target, QString *error)
{
    const QString folder = QFileInfo(target).absolutePath();
    if (!QDir().mkpath(folder)) {
        setError(error, QStringLiteral("cannot create folder %1").arg(folder));
        return false;
    }
    if (QFileInfo(target).isDir()) {
        setError(error, QStringLiteral("%1 is a folder").arg(target));
        return false;
    }
    return true;
}

// False for a read-only target that is to be left as it is.
bool mayReplace(const QString &path, const QString &target, bool clearReadOnly, QString *error)
{
    const QFileInfo info(target);
    if (info.exists() && !clearReadOnly && !info.isWritable()) {
        setError(error, QStringLiteral("%1 is read-only").arg(path));
        return false;
    }
    return true;
}

// Opens the temporary file beside target, creating the folder when needed.
bool openTemp(QFile &temp, const QString &target, QString *error)
{
    if (!prepareFolder(target, error))
        return false;
    temp.setFileName(tempNameFor(target));
    if (!temp.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        setError(error, temp.errorString());
        return false;
    }
    return true;
}

// A replaced file keeps its permissions (made writable when asked); a new
// one keeps what its creation gave it.
std::optional<QFileDevice::Permissions> permissionsFor(const QString &target, bool clearReadOnly)
{
    if (!QFileInfo::exists(target))
        return std::nullopt;
    const QFileDevice::Permissions kept = QFile::permissions(target);
    return clearReadOnly ? kept | QFileDevice::WriteOwner | QFileDevice::ReadOwner : kept;
}

// Copies the rest of in into out through user memory: for sources the
// kernel cannot copy from file to file.
bool copyThroughBuffer(QFile &in, QFile &out, QString *error)
{
    char buffer[64 * 1024];
    for (;;) {
        const qint64 n = in.read(buffer, sizeof buffer);
        if (n == 0)
            return true;
        if (n < 0 || out.write(buffer, n) != n) {
            setError(error, n < 0 ? in.errorString() : out.errorString());
            return false;
        }
    }
}

enum class KernelCopy { Done, Unsupported, Failed };

// Copies in's file into out's inside the kernel, without passing the bytes
// through user memory. Unsupported, with nothing copied, where the file
// systems or the source do not allow it (a pseudo-file reads as empty to
// the call, so a first answer of 0 bytes counts as unsupported too).
KernelCopy copyInKernel(QFile &in, QFile &out, QString *error)
{
    bool first = true;
    for (;;) {
        const ssize_t n = ::copy_file_range(in.handle(), nullptr, out.handle(), nullptr, 1 << 30, 0);
        if (n < 0 && errno == EINTR)
            continue;
        if (first && (n == 0 || (n < 0 && (errno == EXDEV || errno == ENOSYS || errno == EINVAL
                                           || errno == EOPNOTSUPP || errno == EBADF || errno == EPERM))))
            return KernelCopy::Unsupported;
        if (n < 0) {
            setError(error, QString::fromLocal8Bit(std::strerror(errno)));
            return KernelCopy::Failed;
        }
        if (n == 0)
            return KernelCopy::Done;
        first = false;
    }
}

} // namespace

bool writeFileAtomically(const QString &path, const QByteArray &bytes, QString *error, bool clearReadOnly)
{
    const QString target = targetOf(path);
    if (!mayReplace(path, target, clearReadOnly, error))
        return false;
    QFile temp;
    if (!openTemp(temp, target, error))
        return false;
    if (temp.write(bytes) != bytes.size()) {
        setError(error, temp.errorString());
        temp.close();
        QFile::remove(temp.fileName());
        return false;
    }
    return commitTemp(temp, target, permissionsFor(target, clearReadOnly), error);
}

bool copyFileAtomically(const QString &source, const QString &dest, QString *error)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        setError(error, in.errorString());
        return false;
    }
    const QString target = targetOf(dest);
    QFile temp;
    if (!openTemp(temp, target, error))
        return false;
    KernelCopy copied = copyInKernel(in, temp, error);
    if (copied == KernelCopy::Unsupported)
        copied = copyThroughBuffer(in, temp, error) ? KernelCopy::Done : KernelCopy::Failed;
    if (copied == KernelCopy::Failed) {
        temp.close();
        QFile::remove(temp.fileName());
        return false;
    }
    return commitTemp(temp, target, permissionsFor(source, true), error);
}

QString atomicTempName(const QString &target)
{
    return tempNameFor(targetOf(target));
}

bool commitAtomicTemp(QFile &temp, const QString &target, QString *error)
{
    return commitTemp(temp, targetOf(target), std::nullopt, error);
}

QString prepareAtomicTempFile(const QString &path, QString *error, bool clearReadOnly)
{
    const QString target = targetOf(path);
    if (!mayReplace(path, target, clearReadOnly, error) || !prepareFolder(target, error))
        return QString();
    return tempNameFor(target);
}

bool commitAtomicTempFile(const QString &path, QString *error, bool clearReadOnly)
{
    const QString target = targetOf(path);
    QFile temp(tempNameFor(target));
    if (!temp.open(QIODevice::ReadWrite | QIODevice::ExistingOnly)) {
        setError(error, temp.errorString());
        QFile::remove(temp.fileName());
        return false;
    }
    return commitTemp(temp, target, permissionsFor(target, clearReadOnly), error);
}

bool isAtomicTempName(const QString &fileName)
{
    return fileName.endsWith(QLatin1String(AtomicTempSuffix));
}

int removeAtomicTempFiles(const QString &folder)
{
    int removed = 0;
    const QDir dir(folder);
    // Every name, tested here: a name filter is a regular expression to
    // compile, at each start for every folder the console writes.
    const QStringList names = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : names) {
        if (isAtomicTempName(name) && QFile::remove(dir.filePath(name)))
            ++removed;
    }
    return removed;
}
