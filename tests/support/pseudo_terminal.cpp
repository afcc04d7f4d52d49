/*
 * Runs a raw pseudo-terminal pair for tests: openTerminal makes the pair, reopen adds the optional
 * symbolic link, and hangUp closes both ends and removes that link. The master descriptor is
 * non-blocking, so readAvailable drains what is queued and returns, while write keeps retrying
 * until every byte is taken. Each operation on the master returns at once while master_ is -1.
 */
#include "support/pseudo_terminal.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

PseudoTerminal::PseudoTerminal()
{
    // There is no link path here, so the console reaches the device by the pty's own name.
    openTerminal();
}

PseudoTerminal::PseudoTerminal(const QString &linkPath) : linkPath_(linkPath)
{
    // reopen's hangUp finds nothing open yet; the link is made once the terminal is open.
    reopen();
}

PseudoTerminal::~PseudoTerminal()
{
    hangUp();
}

bool PseudoTerminal::openTerminal()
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
    // A non-blocking master lets readAvailable's loop end on EAGAIN instead of waiting for more
    // bytes.
    fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
    deviceName_ = QString::fromLocal8Bit(name);
    return true;
}

void PseudoTerminal::hangUp()
{
    if (slave_ >= 0)
        ::close(slave_);
    if (master_ >= 0)
        ::close(master_);
    // Resetting to -1 makes a second hangUp close nothing and turns isReady false.
    master_ = slave_ = -1;
    if (!linkPath_.isEmpty())
        ::unlink(QFile::encodeName(linkPath_).constData());
}

bool PseudoTerminal::reopen()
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
    // From here on the console is given the link's name, not the pty's own name.
    deviceName_ = linkPath_;
    return true;
}

QByteArray PseudoTerminal::readAvailable()
{
    QByteArray bytes;
    if (master_ < 0)
        return bytes;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(master_, buffer, sizeof buffer);
        if (n <= 0)
            break;
        bytes.append(buffer, n);
    }
    return bytes;
}

void PseudoTerminal::write(const QByteArray &bytes)
{
    if (master_ < 0)
        return;
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(master_, bytes.constData() + done, size_t(bytes.size() - done));
        // EAGAIN and EINTR retry the same bytes; any other error gives up on the rest.
        if (n < 0 && errno != EAGAIN && errno != EINTR)
            return;
        if (n > 0)
            done += n;
    }
    tcdrain(master_);
}

void PseudoTerminal::waitReadable(int ms) const
{
    if (master_ < 0)
        return;
    pollfd fd{master_, POLLIN, 0};
    ::poll(&fd, 1, ms);
}

int PseudoTerminal::baudRate() const
{
    termios settings{};
    if (slave_ < 0 || tcgetattr(slave_, &settings) != 0)
        return 0;
    // Any speed outside this list gives 0.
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
