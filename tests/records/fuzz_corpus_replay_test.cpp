#include "fuzz/record_import_fuzz_driver.h"
#include "support/fuzz_corpus.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

// The committed corpus of the record-import fuzz target runs through the
// same driver, so CI catches a crash, a refused file that leaves something
// behind, or a deleted file whose share stays in the totals.
TEST(RecordImportFuzzCorpus, EveryRecordIsTakenWholeOrNotAtAll)
{
    QTemporaryDir folder;
    auto console = record_import_fuzz::makeConsole(folder.path());
    EXPECT_EQ(failedCorpusInputs(QStringLiteral("record_import"),
                                 [&](const uint8_t *data, size_t size) {
                                     return record_import_fuzz::run(*console, folder.path(), data, size);
                                 }),
              QStringList());
}
