#include "fuzz/settings_fuzz_driver.h"
#include "support/source_path.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The committed corpus of the settings-file fuzz target runs through the
// same driver, so CI catches a crash, a file the console writes but cannot
// read back, or a save that does not come out the same twice.
TEST(SettingsFuzzCorpus, EveryInputReadsSavesAndReadsBackTheSame)
{
    const QDir corpus(sourcePath(QStringLiteral("tests/fuzz/corpus/settings")));
    const QStringList names = corpus.entryList(QDir::Files, QDir::Name);
    ASSERT_FALSE(names.isEmpty()) << corpus.path().toStdString();
    QTemporaryDir folder;
    auto console = settings_fuzz::makeConsole(folder.path());
    for (const QString &name : names) {
        QFile file(corpus.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray data = file.readAll();
        EXPECT_TRUE(settings_fuzz::run(*console, reinterpret_cast<const uint8_t *>(data.constData()), size_t(data.size())))
            << name.toStdString();
    }
}
