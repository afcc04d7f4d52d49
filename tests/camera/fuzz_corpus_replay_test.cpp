#include "fuzz/camera_replies_fuzz_driver.h"
#include "support/fuzz_corpus.h"

#include <gtest/gtest.h>

// The committed corpus of the camera replies' fuzz target runs through the
// same driver, so CI catches a crash or an unbounded reply buffer without
// clang.
TEST(CameraRepliesFuzzCorpus, EveryReplyKeepsTheBufferWithinItsCapacity)
{
    auto console = camera_fuzz::makeConsole();
    EXPECT_EQ(failedCorpusInputs(QStringLiteral("camera_replies"),
                                 [&](const uint8_t *data, size_t size) { return camera_fuzz::run(*console, data, size); }),
              QStringList());
}
