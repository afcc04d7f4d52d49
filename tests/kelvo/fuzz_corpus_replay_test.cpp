#include "fuzz/kelvo_datagrams_fuzz_driver.h"
#include "support/fuzz_corpus.h"

#include <gtest/gtest.h>

// The committed corpus of Kelvo's datagram fuzz target runs through the
// same driver, so CI catches a crash or a broken rule of the protocol's
// tables without clang.
TEST(KelvoDatagramsFuzzCorpus, EveryDatagramKeepsTheProtocolsTablesByTheRules)
{
    EXPECT_EQ(failedCorpusInputs(QStringLiteral("kelvo_datagrams"), kelvo_fuzz::run), QStringList());
}
