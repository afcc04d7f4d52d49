#include "platform/process_launcher.h"

#include <QProcess>
#include <QStandardPaths>

#include <cerrno>
#include <csignal>
#include <poll.h>
#include <sys/syscall.h>
#include <sys/types.h>
#include <unistd.h>

namespace {

// A detached program watched through a pidfd, so that a process id used
// again by another program after the recorder ended is never mistaken for
// it. Without pidfds (old kernels) the process id is asked directly.
class DetachedProgram : public LaunchedProgram {
public:
    explicit DetachedProgram(qint64 pid) : pid_(pid)
    {
#ifdef SYS_pidfd_open
        pidfd_ = int(::syscall(SYS_pidfd_open, pid_t(pid), 0));
        if (pidfd_ < 0 && errno == ESRCH)
            gone_ = true;
#endif
    }
    ~DetachedProgram() override
    {
        if (pidfd_ >= 0)
            ::close(pidfd_);
    }
    DetachedProgram(const DetachedProgram &) = delete;
    DetachedProgram &operator=(const DetachedProgram &) = delete;

    bool isRunning() const override
    {
        if (gone_)
            return false;
        if (pidfd_ >= 0) {
            pollfd ready{pidfd_, POLLIN, 0};
            // The pidfd becomes readable once the process has ended.
            return ::poll(&ready, 1, 0) == 0;
        }
        return ::kill(pid_t(pid_), 0) == 0;
    }

    void requestClose() override
    {
        if (!isRunning())
            return;
#ifdef SYS_pidfd_send_signal
        if (pidfd_ >= 0) {
            ::syscall(SYS_pidfd_send_signal, pidfd_, SIGTERM, nullptr, 0);
            return;
        }
#endif
        ::kill(pid_t(pid_), SIGTERM);
    }

private:
    qint64 pid_ = 0;
    int pidfd_ = -1;
    bool gone_ = false;
};

// A program started as the console's child: its end and exit code arrive
// with the events that the console's waits deliver. One still running when
// its handle goes is killed, so no converter outlives the run that waits
// for it.
class ChildProgram : public LaunchedProgram {
public:
    ChildProgram() = default;
    ~ChildProgram() override
    {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished(1000);
        }
    }
    ChildProgram(const ChildProgram &) = delete;
    ChildProgram &operator=(const ChildProgram &) = delete;

    bool start(const QString &program, const QStringList &arguments)
    {
        process_.setProgram(program);
        process_.setArguments(arguments);
        process_.setStandardInputFile(QProcess::nullDevice());
        process_.setStandardOutputFile(QProcess::nullDevice());
        process_.setStandardErrorFile(QProcess::nullDevice());
        process_.start();
        return process_.waitForStarted(StartTimeoutMs);
    }

    bool isRunning() const override { return process_.state() != QProcess::NotRunning; }
    void requestClose() override
    {
        if (isRunning())
            process_.terminate();
    }
    std::optional<int> exitStatus() const override
    {
        if (isRunning() || process_.exitStatus() != QProcess::NormalExit)
            return std::nullopt;
        return process_.exitCode();
    }

private:
    static constexpr int StartTimeoutMs = 5000;
    QProcess process_;
};

bool canStart(const QString &program)
{
    if (program.isEmpty())
        return false;
    return program.contains(QLatin1Char('/')) || !QStandardPaths::findExecutable(program).isEmpty();
}

} // namespace

bool QtProcessLauncher::startDetached(const QString &program, const QStringList &arguments,
                                      qint64 *pid)
{
    if (!canStart(program))
        return false;
    return QProcess::startDetached(program, arguments, QString(), pid);
}

std::shared_ptr<LaunchedProgram> QtProcessLauncher::startWatched(const QString &program,
                                                                 const QStringList &arguments)
{
    qint64 pid = 0;
    if (!startDetached(program, arguments, &pid) || pid <= 0)
        return nullptr;
    return std::make_shared<DetachedProgram>(pid);
}

std::shared_ptr<LaunchedProgram> QtProcessLauncher::startChild(const QString &program, const QStringList &arguments)
{
    if (!canStart(program))
        return nullptr;
    auto child = std::make_shared<ChildProgram>();
    if (!child->start(program, arguments))
        return nullptr;
    return child;
}

QString BrowserProgram()
{
    const QString configured = qEnvironmentVariable("VOQ_BROWSER").trimmed();
    return configured.isEmpty() ? QStringLiteral("xdg-open") : configured;
}
