#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

// A named pipe made at a path, both of its ends held open by the test with
// bytes waiting in it: a reader that takes the pipe for a file gets those
// bytes and then waits for ever for an end that never comes. What is still
// waiting shows how much a reader took.
class HeldPipe {
public:
    HeldPipe(const QString &path, const QByteArray &waiting)
    {
        const QByteArray name = QFile::encodeName(path);
        if (::mkfifo(name.constData(), 0644) != 0)
            return;
        // Read and write at once: the open neither waits for a reader nor
        // for a writer.
        fd_ = ::open(name.constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
        if (fd_ >= 0 && ::write(fd_, waiting.constData(), size_t(waiting.size())) != waiting.size()) {
            ::close(fd_);
            fd_ = -1;
        }
    }
    ~HeldPipe()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    HeldPipe(const HeldPipe &) = delete;
    HeldPipe &operator=(const HeldPipe &) = delete;

    bool made() const { return fd_ >= 0; }
    // The bytes still waiting in the pipe.
    int waiting() const
    {
        int bytes = -1;
        return fd_ >= 0 && ::ioctl(fd_, FIONREAD, &bytes) == 0 ? bytes : -1;
    }

private:
    int fd_ = -1;
};
