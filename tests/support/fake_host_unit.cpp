#include "fake_host_unit.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

FakeHostUnit::FakeHostUnit()
{
    openTerminal();
    clock_.start();
}

FakeHostUnit::FakeHostUnit(const QString &linkPath) : linkPath_(linkPath)
{
    reopen();
    clock_.start();
}

FakeHostUnit::~FakeHostUnit()
{
    hangUp();
}

bool FakeHostUnit::openTerminal()
{
    char name[256] = {};
    if (openpty(&master_, &slave_, name, nullptr, nullptr) != 0) {
        master_ = slave_ = -1;
        return false;
    }
    // Raw line: no echo, no CR/LF translation, bytes 0 to 255 as they are.
    termios settings{};
    tcgetattr(slave_, &settings);
    cfmakeraw(&settings);
    tcsetattr(slave_, TCSANOW, &settings);
    fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
    deviceName_ = QString::fromLocal8Bit(name);
    return true;
}

void FakeHostUnit::hangUp()
{
    if (slave_ >= 0)
        ::close(slave_);
    if (master_ >= 0)
        ::close(master_);
    master_ = slave_ = -1;
    pending_.clear();
    if (!linkPath_.isEmpty())
        ::unlink(QFile::encodeName(linkPath_).constData());
}

bool FakeHostUnit::reopen()
{
    hangUp();
    if (!openTerminal())
        return false;
    if (linkPath_.isEmpty())
        return true;
    const QByteArray terminal = QFile::encodeName(deviceName_);
    const QByteArray link = QFile::encodeName(linkPath_);
    ::unlink(link.constData());
    if (::symlink(terminal.constData(), link.constData()) != 0)
        return false;
    deviceName_ = linkPath_;
    return true;
}

qsizetype FakeHostUnit::frameLength(const QByteArray &bytes) const
{
    if (bytes.isEmpty())
        return 0;
    const auto byte = [&](qsizetype i) { return quint8(bytes.at(i)); };
    qsizetype length = 0;
    if (byte(0) == 0xAA) {
        length = 3;
    } else if (bytes.size() < 4) {
        return 0;
    } else if (byte(3) == 13) {
        length = 4;
    } else {
        const char letter = bytes.at(0);
        const bool bitmap = letter == 'R' || letter == 'S' || letter == 'F' || (letter == 'N' && bytes.at(1) == 'A');
        length = bitmap ? (hostVersion_ < 3 ? 15 : 16) : 6;
    }
    return bytes.size() >= length ? length : 0;
}

void FakeHostUnit::collect()
{
    if (master_ < 0)
        return;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(master_, buffer, sizeof buffer);
        if (n <= 0)
            break;
        pending_.append(buffer, n);
    }
    for (qsizetype length = frameLength(pending_); length > 0; length = frameLength(pending_)) {
        frames_.push_back({pending_.left(length), clock_.elapsed()});
        pending_.remove(0, length);
    }
}

bool FakeHostUnit::waitForFrames(size_t count, int timeoutMs)
{
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        collect();
        if (frames_.size() >= count)
            return true;
        if (waited.elapsed() >= timeoutMs || master_ < 0)
            return false;
        pollfd fd{master_, POLLIN, 0};
        ::poll(&fd, 1, 10);
    }
}

void FakeHostUnit::send(const QByteArray &bytes)
{
    if (master_ < 0)
        return;
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(master_, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno != EAGAIN && errno != EINTR)
            return;
        if (n > 0)
            done += n;
    }
    tcdrain(master_);
}

int FakeHostUnit::baudRate() const
{
    termios settings{};
    if (slave_ < 0 || tcgetattr(slave_, &settings) != 0)
        return 0;
    switch (cfgetospeed(&settings)) {
    case B1200: return 1200;
    case B2400: return 2400;
    case B4800: return 4800;
    case B9600: return 9600;
    case B19200: return 19200;
    case B38400: return 38400;
    case B57600: return 57600;
    case B115200: return 115200;
    default: return 0;
    }
}

QByteArray FakeHostUnit::keyFrame(int seat, char key)
{
    return QByteArray::number(seat).rightJustified(2, '0') + key + '\r';
}

QByteArray FakeHostUnit::replyFrame(int seat, const QByteArray &letterAndData)
{
    return QByteArray(1, char(0xAA)) + QByteArray::number(seat).rightJustified(2, '0') + letterAndData + '\r';
}

QByteArray FakeHostUnit::zylReply(quint8 address)
{
    QByteArray frame;
    frame.append(char(0xA5)).append(char(0)).append(char(address));
    return frame;
}
