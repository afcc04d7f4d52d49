#pragma once

#include "platform/process_launcher.h"

#include <QList>
#include <QStringList>

// Stands for the operating system's process start in tests: it records each
// start as "program arguments" and each close request.
class RecordingLauncher : public ProcessLauncher {
public:
    bool startDetached(const QString &program, const QStringList &arguments, qint64 *) override
    {
        started << program + QLatin1Char(' ') + arguments.join(QLatin1Char(' '));
        return true;
    }
    bool isRunning(qint64 pid) const override { return pid == runningPid; }
    void requestClose(qint64 pid) override { closed << pid; }

    QStringList started;
    QList<qint64> closed;
    qint64 runningPid = 0;
};
