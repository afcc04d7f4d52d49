#include "process_launcher.h"

#include <QProcess>
#include <QStandardPaths>

#include <csignal>
#include <sys/types.h>

bool QtProcessLauncher::startDetached(const QString &program, const QStringList &arguments,
                                      qint64 *pid)
{
    if (program.isEmpty())
        return false;
    if (!program.contains(QLatin1Char('/')) && QStandardPaths::findExecutable(program).isEmpty())
        return false;
    return QProcess::startDetached(program, arguments, QString(), pid);
}

bool QtProcessLauncher::isRunning(qint64 pid) const
{
    return pid > 0 && ::kill(pid_t(pid), 0) == 0;
}

void QtProcessLauncher::requestClose(qint64 pid)
{
    if (pid > 0)
        ::kill(pid_t(pid), SIGTERM);
}
