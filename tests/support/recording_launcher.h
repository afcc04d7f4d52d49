#pragma once

#include "platform/process_launcher.h"

#include <QList>
#include <QStringList>

#include <memory>

// A watched program that runs until the test ends it; it counts the close
// requests it gets.
class FakeLaunchedProgram : public LaunchedProgram {
public:
    bool isRunning() const override { return running; }
    void requestClose() override { ++closeRequests; }

    bool running = true;
    int closeRequests = 0;
};

// Stands for the operating system's process start in tests: it records each
// start as "program arguments" (watched ones too) and hands out watched
// programs that run until the test ends them.
class RecordingLauncher : public ProcessLauncher {
public:
    bool startDetached(const QString &program, const QStringList &arguments, qint64 *) override
    {
        started << line(program, arguments);
        return startsDetached;
    }
    std::shared_ptr<LaunchedProgram> startWatched(const QString &program, const QStringList &arguments) override
    {
        started << line(program, arguments);
        if (!startsWatched)
            return nullptr;
        watched << std::make_shared<FakeLaunchedProgram>();
        return watched.back();
    }

    QStringList started;
    QList<std::shared_ptr<FakeLaunchedProgram>> watched;
    // False: a watched program fails to start.
    bool startsWatched = true;
    // False: a detached program fails to start.
    bool startsDetached = true;

private:
    static QString line(const QString &program, const QStringList &arguments)
    {
        return arguments.isEmpty() ? program : program + QLatin1Char(' ') + arguments.join(QLatin1Char(' '));
    }
};
