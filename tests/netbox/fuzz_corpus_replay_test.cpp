#include "fuzz/box_links_fuzz_driver.h"
#include "fuzz/media_memo_fuzz_driver.h"
#include "fuzz/media_request_fuzz_driver.h"
#include "support/fuzz_corpus.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

// The committed corpora of the two fuzz targets of the network side run
// through the same drivers, so CI catches a crash or a broken rule without
// clang: the media page's answers (status, length, nothing served from
// outside the media folder) and the links' bounds (receive buffers, send
// queues, rows that name live slots only).
TEST(MediaRequestFuzzCorpus, EveryRequestIsAnsweredByTheRules)
{
    QTemporaryDir folder;
    auto console = media_fuzz::makeConsole(folder.path());
    EXPECT_EQ(failedCorpusInputs(QStringLiteral("media_request"),
                                 [&](const uint8_t *data, size_t size) { return media_fuzz::run(*console, data, size); }),
              QStringList());
}

// Each input on a console of its own, as the fuzz target runs it.
TEST(BoxLinksFuzzCorpus, EveryArrivalKeepsTheLinksWithinTheirBounds)
{
    EXPECT_EQ(failedCorpusInputs(QStringLiteral("box_links"), boxlinks_fuzz::runOnFreshLab), QStringList());
}

// The media page's memo files: no line feed in a memo, and each read back
// as written.
TEST(MediaMemoFuzzCorpus, EveryMemoReadsBackAsWritten)
{
    QTemporaryDir folder;
    auto console = media_memo_fuzz::makeConsole(folder.path());
    EXPECT_EQ(failedCorpusInputs(QStringLiteral("media_memo"),
                                 [&](const uint8_t *data, size_t size) { return media_memo_fuzz::run(*console, data, size); }),
              QStringList());
}
