#include "fuzz/hostlink_fuzz_driver.h"
#include "hostlink/hostlink_state.h"
#include "support/fuzz_corpus.h"

#include <gtest/gtest.h>

// The committed fuzz corpus runs through the same driver as the libFuzzer
// target, so CI catches a crash or a broken buffer bound without clang.
TEST(HostLinkFuzzCorpus, EveryInputRunsWithinTheBufferBounds)
{
    auto console = hostlink_fuzz::makeConsole();
    EXPECT_EQ(failedCorpusInputs(QStringLiteral("hostlink"),
                                 [&](const uint8_t *data, size_t size) {
                                     console->hostlink.HostReceiveCount = 0;
                                     return hostlink_fuzz::run(*console, data, size);
                                 }),
              QStringList());
}
