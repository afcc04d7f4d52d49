#include "fuzz/wave_header_fuzz_driver.h"
#include "support/fuzz_corpus.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

// The committed corpus of the wave-header fuzz target runs through the same
// driver, so CI catches a crash, samples found outside the file or a
// playing time that is no number of seconds.
TEST(WaveHeaderFuzzCorpus, EveryWaveFileIsReadWithinItsBytes)
{
    QTemporaryDir folder;
    EXPECT_EQ(failedCorpusInputs(QStringLiteral("wave_header"),
                                 [&](const uint8_t *data, size_t size) {
                                     return wave_header_fuzz::run(folder.path(), data, size);
                                 }),
              QStringList());
}
