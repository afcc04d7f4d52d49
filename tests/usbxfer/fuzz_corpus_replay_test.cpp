#include "fuzz/download_lines_fuzz_driver.h"
#include "support/fuzz_corpus.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

// The committed corpus of the download-lines fuzz target runs through the
// same driver, so CI catches a crash, a script line not found again by its
// segment and track, or a seat line that does not start with its student.
TEST(DownloadLinesFuzzCorpus, EveryLineIsFoundAgainAndStartsWithItsBox)
{
    QTemporaryDir folder;
    auto console = download_lines_fuzz::makeConsole(folder.path());
    EXPECT_EQ(failedCorpusInputs(QStringLiteral("download_lines"),
                                 [&](const uint8_t *data, size_t size) { return download_lines_fuzz::run(*console, data, size); }),
              QStringList());
}
