#include <QApplication>

#include <gtest/gtest.h>

// Every test program runs inside one QApplication on the offscreen platform,
// so timers, ports and windows behave as in the console.
int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
