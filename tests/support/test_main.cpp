#include "platform/console_application.h"
#include "platform/display_setup.h"

#include <QApplication>
#include <QTemporaryFile>

#include <gtest/gtest.h>

// Every test program runs inside one QApplication on the offscreen platform,
// so timers, ports and windows behave as in the console. With
// VOQ_TEST_PROGRAM_DISPLAY set the screen is the one the program sets up for
// itself (fonts at 120 dpi), for the tests of what the teacher reads.
int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    std::unique_ptr<QTemporaryFile> display;
    if (qEnvironmentVariableIsSet("VOQ_TEST_PROGRAM_DISPLAY"))
        display = prepareDisplayEnvironment();
    ConsoleApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
