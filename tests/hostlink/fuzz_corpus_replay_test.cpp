#include "fuzz/hostlink_fuzz_driver.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

// The committed fuzz corpus runs through the same driver as the libFuzzer
// target, so CI catches a crash or a broken buffer bound without clang.
TEST(HostLinkFuzzCorpus, EveryInputRunsWithinTheBufferBounds)
{
    // With ccache the compiler sees this file relative to the build folder,
    // one level above the test program.
    QString source = QStringLiteral(__FILE__);
    if (QFileInfo(source).isRelative())
        source = QCoreApplication::applicationDirPath() + QStringLiteral("/../") + source;
    const QDir corpus(QFileInfo(source).dir().filePath(QStringLiteral("../fuzz/corpus/hostlink")));
    const QStringList names = corpus.entryList(QDir::Files, QDir::Name);
    ASSERT_FALSE(names.isEmpty()) << corpus.path().toStdString();
    auto console = hostlink_fuzz::makeConsole();
    for (const QString &name : names) {
        QFile file(corpus.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray data = file.readAll();
        console->hostlink.HostReceiveCount = 0;
        EXPECT_TRUE(hostlink_fuzz::run(*console, reinterpret_cast<const uint8_t *>(data.constData()), size_t(data.size())))
            << name.toStdString();
    }
}
