#include "fuzz/import_fuzz_driver.h"
#include "support/fuzz_corpus.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

// The committed corpus of the standard-answer fuzz target runs through the
// same driver, so CI catches a crash or a broken bound without clang.
TEST(StdAnswerFuzzCorpus, EveryInputEndsWithinItsBounds)
{
    QTemporaryDir folder;
    auto console = import_fuzz::makeConsole(folder.path());
    EXPECT_EQ(failedCorpusInputs(QStringLiteral("std_answer"),
                                 [&](const uint8_t *data, size_t size) {
                                     return import_fuzz::runStdAnswers(*console, folder.path(), data, size);
                                 }),
              QStringList());
}
