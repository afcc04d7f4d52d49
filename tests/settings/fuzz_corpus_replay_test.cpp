#include "fuzz/settings_fuzz_driver.h"
#include "support/fuzz_corpus.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

// The committed corpus of the settings-file fuzz target runs through the
// same driver, so CI catches a crash, a file the console writes but cannot
// read back, or a save that does not come out the same twice.
TEST(SettingsFuzzCorpus, EveryInputReadsSavesAndReadsBackTheSame)
{
    QTemporaryDir folder;
    auto console = settings_fuzz::makeConsole(folder.path());
    EXPECT_EQ(failedCorpusInputs(QStringLiteral("settings"),
                                 [&](const uint8_t *data, size_t size) { return settings_fuzz::run(*console, data, size); }),
              QStringList());
}

// The same for the files of the console's work: a class's teams, the
// interpreter's voice list and table, the index of the USB transfer reports.
TEST(WorkFilesFuzzCorpus, EveryInputReadsSavesAndReadsBackTheSame)
{
    QTemporaryDir folder;
    auto console = settings_fuzz::makeConsole(folder.path());
    EXPECT_EQ(failedCorpusInputs(QStringLiteral("work_files"),
                                 [&](const uint8_t *data, size_t size) {
                                     return settings_fuzz::run(*console, data, size, settings_fuzz::workTargets);
                                 }),
              QStringList());
}
