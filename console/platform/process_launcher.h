#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

// A program the console started and keeps an eye on (the sound recorder, a
// converter): it can be asked whether it still runs and asked to close, as
// its window's close box would (SIGTERM).
class LaunchedProgram {
public:
    virtual ~LaunchedProgram() = default;
    virtual bool isRunning() const = 0;
    // Asks the program to close, without waiting for it.
    virtual void requestClose() = 0;
    // The exit code of a program that has ended by itself; none while it
    // runs, after a crash or a kill, and for a detached program, whose end
    // the console sees but not its code.
    virtual std::optional<int> exitStatus() const { return std::nullopt; }
};

// Starts the external programs the console uses (the companion tool, the
// sound recorder, the browser) with an argument list, never through a
// shell. Tests record the starts instead.
class ProcessLauncher {
public:
    virtual ~ProcessLauncher() = default;
    // Starts program detached; false when it could not be started (a
    // missing program is skipped, not reported). pid gets its process id.
    virtual bool startDetached(const QString &program, const QStringList &arguments,
                               qint64 *pid = nullptr) = 0;
    // Starts a program to watch; null when it could not be started.
    virtual std::shared_ptr<LaunchedProgram> startWatched(const QString &program,
                                                          const QStringList &arguments) = 0;
    // Starts a program whose result the console waits for (a converter):
    // it reports its exit status and is ended with its handle or the
    // console. Null when it could not be started.
    virtual std::shared_ptr<LaunchedProgram> startChild(const QString &program,
                                                        const QStringList &arguments) = 0;
};

class QtProcessLauncher : public ProcessLauncher {
public:
    bool startDetached(const QString &program, const QStringList &arguments,
                       qint64 *pid = nullptr) override;
    std::shared_ptr<LaunchedProgram> startWatched(const QString &program,
                                                  const QStringList &arguments) override;
    std::shared_ptr<LaunchedProgram> startChild(const QString &program, const QStringList &arguments) override;
};

// The program that opens a web address given as its one argument:
// $VOQ_BROWSER when set, else xdg-open.
QString BrowserProgram();
