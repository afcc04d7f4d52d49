#pragma once

#include "core/console.h"
#include "options/window_input.h"
#include "support/recording_launcher.h"
#include "support/test_console.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <utility>

// Characters typed into a control, one key each.
void typeText(QWidget *widget, const QString &text);

// A console with English texts, a box's storage on drive E: (a folder of
// the test), the work and temporary folders in the program folder, and
// programs started by a recording launcher.
class CollectionTest : public ::testing::Test {
protected:
    CollectionTest();

    Console &c() { return tc.console(); }
    // Puts files into the root of the box's drive.
    void boxFiles(std::initializer_list<std::pair<const char *, QByteArray>> files);
    // Chooses single segments (the window's lists, stored).
    void chooseSegments(std::initializer_list<int> segments);
    // Links student n's box on E: and collects it: the row, the presence
    // test and the copy, as the run does. True when a stop ended it.
    bool collect(int student);

    // The names in a folder below the class folder ("" the class folder),
    // sorted; and a file's bytes.
    QStringList workFolder(const QString &relative) const;
    QByteArray workFile(const QString &relative) const;
    QString classFolder() const;

    TestConsole tc;
    QTemporaryDir box;
    std::shared_ptr<RecordingLauncher> launcher = std::make_shared<RecordingLauncher>();
};
