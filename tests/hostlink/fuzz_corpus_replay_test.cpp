#include "fuzz/hostlink_fuzz_driver.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

// The committed fuzz corpus runs through the same driver as the libFuzzer
// target, so CI catches a crash or a broken buffer bound without clang.
TEST(HostLinkFuzzCorpus, EveryInputRunsWithinTheBufferBounds)
{
    const QDir corpus(QStringLiteral(VOQ_TESTS_DIR "/fuzz/corpus/hostlink"));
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
