// The process launcher's watched programs: a real program (the recorder
// stand-in) is seen running, asked to close, and seen gone.
#include "platform/process_launcher.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <poll.h>

namespace {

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
    qputenv("VOQ_FAKE_RECORDER_LOG", log.toLocal8Bit());
    QtProcessLauncher launcher;
    const auto program = launcher.startWatched(QStringLiteral(VOQ_FAKE_RECORDER), {});
    qunsetenv("VOQ_FAKE_RECORDER_LOG");
    ASSERT_TRUE(program);
    ASSERT_TRUE(waitFor([&] { return QFile::exists(log); }));
    EXPECT_TRUE(program->isRunning());
    program->requestClose();
    EXPECT_TRUE(waitFor([&] { return !program->isRunning(); }));
    QFile file(log);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("started\nclosed\n"));
    // A program that has ended is not asked again.
    program->requestClose();
    EXPECT_FALSE(program->isRunning());
}

TEST(ProcessLauncher, AMissingProgramGivesNoHandle)
{
    QtProcessLauncher launcher;
    EXPECT_FALSE(launcher.startWatched(QStringLiteral("/nonexistent/recorder"), {}));
    EXPECT_FALSE(launcher.startWatched(QStringLiteral("no-such-program-anywhere"), {}));
    EXPECT_FALSE(launcher.startWatched(QString(), {}));
}

TEST(ProcessLauncher, TheBrowserIsConfiguredOrXdgOpen)
{
    qunsetenv("VOQ_BROWSER");
    EXPECT_EQ(BrowserProgram(), QStringLiteral("xdg-open"));
    qputenv("VOQ_BROWSER", " firefox ");
    EXPECT_EQ(BrowserProgram(), QStringLiteral("firefox"));
    qunsetenv("VOQ_BROWSER");
}

} // namespace
