#pragma once

#include <QString>
#include <QStringList>

// Starts the external programs the console uses (the companion tool, the
// sound recorder) with an argument list, never through a shell. Tests
// record the starts instead.
class ProcessLauncher {
public:
    virtual ~ProcessLauncher() = default;
    // Starts program detached; false when it could not be started (a
    // missing program is skipped, not reported). pid gets its process id.
    virtual bool startDetached(const QString &program, const QStringList &arguments,
                               qint64 *pid = nullptr) = 0;
    // True while the process runs.
    virtual bool isRunning(qint64 pid) const = 0;
    // Asks a running process to close, without waiting for it.
    virtual void requestClose(qint64 pid) = 0;
};

class QtProcessLauncher : public ProcessLauncher {
public:
    bool startDetached(const QString &program, const QStringList &arguments,
                       qint64 *pid = nullptr) override;
    bool isRunning(qint64 pid) const override;
    void requestClose(qint64 pid) override;
};
