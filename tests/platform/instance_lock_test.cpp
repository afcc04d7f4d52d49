#include "platform/instance_lock.h"

#include <QCoreApplication>
#include <QFile>
#include <QHostInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(InstanceLock, SecondHolderIsRefusedUntilTheFirstEnds)
{
    QTemporaryDir dir;
    auto first = std::make_unique<InstanceLock>(dir.path());
    ASSERT_TRUE(first->tryLock());
    InstanceLock second(dir.path());
    EXPECT_FALSE(second.tryLock());
    first.reset();
    EXPECT_TRUE(second.tryLock());
}

TEST(InstanceLock, LockOfADeadProcessIsTakenOver)
{
    QTemporaryDir dir;
    QProcess ended;
    ended.start(QStringLiteral("true"), {});
    ASSERT_TRUE(ended.waitForFinished());
    const qint64 deadPid = ended.processId() ? ended.processId() : 999999;
    // The lock file as a crashed console would have left it.
    QFile file(dir.filePath(InstanceLock::lockFileName()));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::number(deadPid) + '\n' + QCoreApplication::applicationName().toUtf8() + '\n'
               + QHostInfo::localHostName().toUtf8() + '\n');
    file.close();
    InstanceLock lock(dir.path());
    EXPECT_TRUE(lock.tryLock());
}
