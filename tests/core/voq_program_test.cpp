#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>

// The built program on an empty folder without a display: it creates its
// folders and default settings, and a termination request ends it through
// its close and shutdown with exit code 0, leaving no instance lock. It
// runs with a home folder and drive C: of its own.
TEST(VoqProgram, StartsOnAnEmptyFolderAndEndsCleanlyWhenAskedToClose)
{
    const QString voq = QCoreApplication::applicationDirPath() + QStringLiteral("/../console/voq");
    if (!QFileInfo(voq).isExecutable())
        GTEST_SKIP() << "the voq program is not built";
    QTemporaryDir home;
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VOQ_HOME"), home.path());
    // Drive C: and the user's home inside the test's folder: the program
    // writes nothing into the real home folder.
    QTemporaryDir user;
    QDir(user.path()).mkpath(QStringLiteral("C"));
    env.insert(QStringLiteral("HOME"), user.path());
    env.insert(QStringLiteral("XDG_DATA_HOME"), user.filePath(QStringLiteral("share")));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), user.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), user.filePath(QStringLiteral("cache")));
    env.insert(QStringLiteral("VOQ_DRIVES"), QStringLiteral("C=") + user.filePath(QStringLiteral("C")));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(env);
    process.start(voq, {});
    ASSERT_TRUE(process.waitForStarted());

    // The lock appears once the start has passed the second-instance check.
    const QString lock = home.filePath(QStringLiteral("voq.lock"));
    QDeadlineTimer deadline(20000);
    while (!QFileInfo::exists(lock) && !deadline.hasExpired() && process.state() == QProcess::Running)
        QThread::msleep(20);
    ASSERT_TRUE(QFileInfo::exists(lock));

    ::kill(pid_t(process.processId()), SIGTERM);
    ASSERT_TRUE(process.waitForFinished(20000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0);
    EXPECT_FALSE(QFileInfo::exists(lock));
    EXPECT_EQ(QFileInfo(home.filePath(QStringLiteral("ParFile/AdvanceOption.Par"))).size() > 0, true);
    EXPECT_TRUE(QFileInfo(home.filePath(QStringLiteral("Language"))).isDir());
}
