#include "fuzz/language_fuzz_driver.h"
#include "support/source_path.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The committed corpus of the language-file fuzz target runs through the
// same driver, so CI catches a crash or a text beyond its 255 bytes without
// clang.
TEST(LanguageFuzzCorpus, EveryInputReadsWithinItsBounds)
{
    const QDir corpus(sourcePath(QStringLiteral("tests/fuzz/corpus/language")));
    const QStringList names = corpus.entryList(QDir::Files, QDir::Name);
    ASSERT_FALSE(names.isEmpty()) << corpus.path().toStdString();
    QTemporaryDir folder;
    auto console = language_fuzz::makeConsole(folder.path());
    for (const QString &name : names) {
        QFile file(corpus.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray data = file.readAll();
        EXPECT_TRUE(language_fuzz::run(*console, reinterpret_cast<const uint8_t *>(data.constData()), size_t(data.size())))
            << name.toStdString();
    }
}
