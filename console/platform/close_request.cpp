/*
 * Turns SIGTERM and SIGINT into a call on the event loop through a socket pair. The handler only
 * writes a byte, and a socket notifier wakes the main thread, which reads the byte and runs the
 * callback. A second part makes modal windows close themselves once asked, both those shown now
 * and any shown later.
 */
#include "platform/close_request.h"

#include "platform/window_shown.h"

#include <QApplication>
#include <QEvent>
#include <QSocketNotifier>
#include <QWidget>

#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {
// The write end for the signal handler; only async-signal-safe calls there.
int signalFds[2] = {-1, -1};

// Runs in signal context, so it only writes one byte; on the nonblocking end a full socket makes
// the write fail rather than block the handler.
void onSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(signalFds[0], &byte, 1);
}
} // namespace

CloseRequestWatcher::CloseRequestWatcher(std::function<void()> onCloseRequest, QObject *parent)
    : QObject(parent), onCloseRequest_(std::move(onCloseRequest))
{
    // On failure no handler is installed and the signals keep their default action.
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalFds) != 0)
        return;
    ::fcntl(signalFds[0], F_SETFL, O_NONBLOCK);
    notifier_ = new QSocketNotifier(signalFds[1], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &CloseRequestWatcher::readSignal);
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    // SA_RESTART makes system calls interrupted by the signal resume instead of failing.
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGINT, &action, nullptr);
}

CloseRequestWatcher::~CloseRequestWatcher()
{
    if (signalFds[0] < 0)
        return;
    ::signal(SIGTERM, SIG_DFL);
    ::signal(SIGINT, SIG_DFL);
    delete notifier_;
    ::close(signalFds[0]);
    ::close(signalFds[1]);
    signalFds[0] = signalFds[1] = -1;
}

void CloseRequestWatcher::readSignal()
{
    char byte = 0;
    [[maybe_unused]] const ssize_t got = ::read(signalFds[1], &byte, 1);
    if (onCloseRequest_)
        onCloseRequest_();
}

namespace {

bool isModalWindow(const QWidget *widget)
{
    return widget->isWindow() && widget->isVisible() && widget->windowModality() != Qt::NonModal;
}

// Closes a modal window once the event that showed it has been handled.
void closeLater(QWidget *window)
{
    QMetaObject::invokeMethod(window, [window] { window->close(); }, Qt::QueuedConnection);
}

} // namespace

void CloseModalWindowsFromNowOn()
{
    if (!qApp)
        return;
    // Static so that the show hook is installed once, however often this is called; the sweep of
    // open windows below still runs each time.
    static bool closing = false;
    if (!closing) {
        closing = true;
        OnEveryWindowShown([](QWidget &window) {
            if (isModalWindow(&window))
                closeLater(&window);
        });
    }
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (isModalWindow(window))
            closeLater(window);
    }
}
