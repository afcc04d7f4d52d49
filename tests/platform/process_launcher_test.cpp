// The process launcher's watched programs: a real program (the recorder
// stand-in) is seen running, asked to close, and seen gone.
#include "platform/process_launcher.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <poll.h>

namespace {

// Polls the condition about every 10 ms, using poll with no descriptors as a sleep, and returns
// false once more than 5000 ms have passed; a condition that is already true returns at once
// without any wait.
template <typename Done>
bool waitFor(Done done)
{
    QElapsedTimer waited;
    waited.start();
    while (!done()) {
        if (waited.elapsed() > 5000)
            return false;
        ::poll(nullptr, 0, 10);
    }
    return true;
}

TEST(ProcessLauncher, AWatchedProgramRunsUntilAskedToClose)
{
    QTemporaryDir dir;
    const QString log = dir.filePath(QStringLiteral("recorder.log"));
    // The log path reaches the program through the environment; it is set only around the start
    // and removed at once, so later tests never see it.
    qputenv("VOQ_FAKE_RECORDER_LOG", log.toLocal8Bit());
    QtProcessLauncher launcher;
    const auto program = launcher.startWatched(QStringLiteral(VOQ_FAKE_RECORDER), {});
    qunsetenv("VOQ_FAKE_RECORDER_LOG");
    ASSERT_TRUE(program);
    // The log file appearing is the sign that the program has started, so isRunning is checked
    // only after the file exists.
    ASSERT_TRUE(waitFor([&] { return QFile::exists(log); }));
    EXPECT_TRUE(program->isRunning());
    program->requestClose();
    EXPECT_TRUE(waitFor([&] { return !program->isRunning(); }));
    QFile file(log);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The two lines show that the program saw both its start and the close request, in that order.
    EXPECT_EQ(file.readAll(), QByteArray("started\nclosed\n"));
    // A program that has ended is not asked again.
    program->requestClose();
    EXPECT_FALSE(program->isRunning());
}

TEST(ProcessLauncher, AMissingProgramGivesNoHandle)
{
    QtProcessLauncher launcher;
    // Three kinds of bad name are tried: an absolute path that does not exist, a bare name found
    // nowhere, and an empty name; each gives an empty handle.
    EXPECT_FALSE(launcher.startWatched(QStringLiteral("/nonexistent/recorder"), {}));
    EXPECT_FALSE(launcher.startWatched(QStringLiteral("no-such-program-anywhere"), {}));
    EXPECT_FALSE(launcher.startWatched(QString(), {}));
}

// A child's end is seen with the events the console's waits deliver.
bool waitForEnd(const LaunchedProgram &program)
{
    return waitFor([&] {
        QCoreApplication::processEvents();
        return !program.isRunning();
    });
}

TEST(ProcessLauncher, AChildReportsItsExitStatusAndTakesEachArgumentWhole)
{
    QTemporaryDir dir;
    // The blank in the file name checks that a path holding a space reaches the child as one
    // argument.
    const QString out = dir.filePath(QStringLiteral("out put.txt"));
    QtProcessLauncher launcher;
    // With sh -c, the word after the script becomes $0, so "a b; c" is $1, the output path is $2
    // and "1" is $3; the file holds "a b; c|1" only if no argument was split or read by the shell
    // as syntax.
    const auto writer = launcher.startChild(QStringLiteral("/bin/sh"),
                                            {QStringLiteral("-c"), QStringLiteral("printf '%s|%s' \"$1\" \"$3\" > \"$2\""),
                                             QStringLiteral("sh"), QStringLiteral("a b; c"), out, QStringLiteral("1")});
    ASSERT_TRUE(writer);
    ASSERT_TRUE(waitForEnd(*writer));
    EXPECT_EQ(writer->exitStatus(), std::optional<int>(0));
    QFile file(out);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("a b; c|1"));

    // The expected status 3 shows that a non-zero exit code comes back as it is.
    const auto failing = launcher.startChild(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("exit 3")});
    ASSERT_TRUE(failing);
    ASSERT_TRUE(waitForEnd(*failing));
    EXPECT_EQ(failing->exitStatus(), std::optional<int>(3));

    // Asked to close, a child that does not end by itself has no status.
    const auto sleeper = launcher.startChild(QStringLiteral("/bin/sleep"), {QStringLiteral("30")});
    ASSERT_TRUE(sleeper);
    sleeper->requestClose();
    ASSERT_TRUE(waitForEnd(*sleeper));
    EXPECT_FALSE(sleeper->exitStatus().has_value());

    // A path that does not exist gives no handle here, as it does for startWatched.
    EXPECT_FALSE(launcher.startChild(QStringLiteral("/nonexistent/Decoder.exe"), {}));
}

TEST(ProcessLauncher, TheBrowserIsConfiguredOrXdgOpen)
{
    // With the variable unset the answer is xdg-open; when it is set, the blanks around its value
    // are trimmed.
    qunsetenv("VOQ_BROWSER");
    EXPECT_EQ(BrowserProgram(), QStringLiteral("xdg-open"));
    qputenv("VOQ_BROWSER", " firefox ");
    EXPECT_EQ(BrowserProgram(), QStringLiteral("firefox"));
    qunsetenv("VOQ_BROWSER");
}

} // namespace
