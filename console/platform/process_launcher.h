#pragma once

#include <QString>
#include <QStringList>

#include <memory>

// A program the console started and keeps an eye on (the sound recorder):
// it can be asked whether it still runs and asked to close, as its
// window's close box would (SIGTERM).
class LaunchedProgram {
public:
    virtual ~LaunchedProgram() = default;
    virtual bool isRunning() const = 0;
    // Asks the program to close, without waiting for it.
    virtual void requestClose() = 0;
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
};

class QtProcessLauncher : public ProcessLauncher {
public:
    bool startDetached(const QString &program, const QStringList &arguments,
                       qint64 *pid = nullptr) override;
    std::shared_ptr<LaunchedProgram> startWatched(const QString &program,
                                                  const QStringList &arguments) override;
};

// The program that opens a web address given as its one argument:
// $VOQ_BROWSER when set, else xdg-open.
QString BrowserProgram();
