/*
 * Counts file names reported by an inotify watch on one folder, for files closed after writing and
 * files moved in. The descriptor is non-blocking and is drained only when count is called. Every
 * name is kept, so counts only grow. If inotify could not be set up, count never reads and returns
 * 0.
 */
#include "support/file_writes.h"

#include <QFile>
#include <QStringList>

#include <sys/inotify.h>
#include <unistd.h>

#include <cstring>

FileWrites::FileWrites(const QString &folder) : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
{
    if (fd_ >= 0)
        watch_ = inotify_add_watch(fd_, QFile::encodeName(folder).constData(), IN_CLOSE_WRITE | IN_MOVED_TO);
}

FileWrites::~FileWrites()
{
    if (fd_ >= 0)
        ::close(fd_);
}

void FileWrites::read()
{
    alignas(inotify_event) char buffer[16384];
    for (;;) {
        const ssize_t n = ::read(fd_, buffer, sizeof buffer);
        if (n <= 0)
            return;
        for (ssize_t at = 0; at < n;) {
            inotify_event event;
            // Each header is copied out of the byte buffer rather than read in place. The next
            // event starts after the header plus its padded name length.
            std::memcpy(&event, buffer + at, sizeof event);
            // Events that carry no name are skipped.
            if (event.len > 0)
                seen_ << QFile::decodeName(buffer + at + sizeof event);
            at += ssize_t(sizeof event + event.len);
        }
    }
}

int FileWrites::count(const QString &fileName)
{
    if (fd_ >= 0)
        read();
    return int(seen_.count(fileName));
}
