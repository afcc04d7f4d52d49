#pragma once

#include "platform/process_launcher.h"

#include <QList>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

// A watched program that runs until the test ends it; it counts the close
// requests it gets, and once ended reports the exit code the test gave it.
class FakeLaunchedProgram : public LaunchedProgram {
public:
    bool isRunning() const override { return running; }
    void requestClose() override { ++closeRequests; }
    std::optional<int> exitStatus() const override { return running ? std::nullopt : exitCode; }

    bool running = true;
    int closeRequests = 0;
    std::optional<int> exitCode = 0;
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

    // A child program (a converter) runs until the test's stand-in for it
    // has done its work: childRun gets the arguments and the program's
    // handle (end it, give it an exit code); without one it runs on.
    std::shared_ptr<LaunchedProgram> startChild(const QString &program, const QStringList &arguments) override
    {
        started << line(program, arguments);
        if (!startsChild)
            return nullptr;
        children << std::make_shared<FakeLaunchedProgram>();
        if (childRun)
            childRun(arguments, *children.back());
        return children.back();
    }

    QStringList started;
    QList<std::shared_ptr<FakeLaunchedProgram>> watched;
    QList<std::shared_ptr<FakeLaunchedProgram>> children;
    std::function<void(const QStringList &arguments, FakeLaunchedProgram &program)> childRun;
    // False: a child program fails to start.
    bool startsChild = true;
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
