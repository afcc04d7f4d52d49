#include "fuzz/language_fuzz_driver.h"
#include "support/fuzz_corpus.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

// The committed corpus of the language-file fuzz target runs through the
// same driver, so CI catches a crash or a text beyond its 255 bytes without
// clang.
TEST(LanguageFuzzCorpus, EveryInputReadsWithinItsBounds)
{
    QTemporaryDir folder;
    auto console = language_fuzz::makeConsole(folder.path());
    EXPECT_EQ(failedCorpusInputs(QStringLiteral("language"),
                                 [&](const uint8_t *data, size_t size) { return language_fuzz::run(*console, data, size); }),
              QStringList());
}
