#include "platform/import_file.h"

#include "platform/ansi_codec.h"

#include <QFile>
#include <QStringDecoder>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Opened without waiting: a FIFO with no writer would block the open.
int openForReading(const QString &path)
{
    return ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
}

// The file opened and what it is, before anything of it is read: Done for
// a regular file within the bound. fd stays -1 when it does not open.
ImportFile openedKind(const QString &path, qint64 maxBytes, int &fd)
{
    ImportFile file;
    fd = openForReading(path);
    if (fd < 0) {
        file.error = errno;
        return file;
    }
    struct stat info = {};
    if (::fstat(fd, &info) != 0) {
        file.error = errno;
    } else if (!S_ISREG(info.st_mode)) {
        file.result = ImportFileRead::NotRegular;
    } else if (info.st_size > maxBytes) {
        file.result = ImportFileRead::TooLarge;
        file.size = info.st_size;
    } else {
        file.result = ImportFileRead::Done;
    }
    return file;
}

} // namespace

ImportFile CheckImportFile(const QString &path, qint64 maxBytes)
{
    int fd = -1;
    const ImportFile file = openedKind(path, maxBytes, fd);
    if (fd >= 0)
        ::close(fd);
    return file;
}

int FileOpenError(const QString &path)
{
    const int fd = openForReading(path);
    if (fd < 0)
        return errno;
    ::close(fd);
    return 0;
}

QString FileErrorText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

ImportFile ReadImportFile(const QString &path, qint64 maxBytes)
{
    int fd = -1;
    ImportFile file = openedKind(path, maxBytes, fd);
    if (fd < 0)
        return file;
    if (file.result == ImportFileRead::Done) {
        char buffer[65536];
        for (;;) {
            // One byte past the bound at most: enough to tell that a file
            // grew past it while it was read.
            const qint64 room = maxBytes + 1 - file.bytes.size();
            const ssize_t got = ::read(fd, buffer, size_t(std::min<qint64>(qint64(sizeof buffer), room)));
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0) {
                file.result = ImportFileRead::Unreadable;
                file.error = errno;
                break;
            }
            if (got == 0)
                break;
            file.bytes.append(buffer, got);
            // A file that grows while it is read is still bounded.
            if (file.bytes.size() > maxBytes) {
                file.result = ImportFileRead::TooLarge;
                struct stat grown = {};
                file.size = ::fstat(fd, &grown) == 0 ? std::max<qint64>(grown.st_size, file.bytes.size())
                                                     : file.bytes.size();
                break;
            }
        }
    }
    ::close(fd);
    if (file.result != ImportFileRead::Done)
        file.bytes.clear();
    return file;
}

QString DecodeImportText(const AnsiCodec &codec, const QByteArray &bytes)
{
    struct Mark {
        const char *bytes;
        QStringConverter::Encoding encoding;
    };
    static constexpr Mark marks[] = {
        {"\xEF\xBB\xBF", QStringConverter::Utf8},
        {"\xFF\xFE", QStringConverter::Utf16LE},
        {"\xFE\xFF", QStringConverter::Utf16BE},
    };
    for (const Mark &mark : marks) {
        const QByteArray prefix(mark.bytes);
        if (bytes.startsWith(prefix)) {
            QStringDecoder decoder(mark.encoding, QStringConverter::Flag::Stateless);
            return decoder.decode(bytes.mid(prefix.size()));
        }
    }
    return codec.toUnicode(bytes);
}
