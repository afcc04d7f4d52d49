/*
 * Builds a full ConsoleApp for tests on a temporary folder. It chooses a test or real clock, maps
 * drive C to a folder, hides the machine's volumes, fixes the display metrics and answers message
 * boxes from the test's fields. It puts the network box listeners on free loopback ports and,
 * inside a running test, turns stale-window findings into test failures. The file helpers work
 * relative to the program folder.
 */
#include "test_console_app.h"

#include "core/folder_state.h"
#include "core/runtime_state.h"
#include "netbox/netbox_state.h"
#include "platform/display_metrics.h"
#include "test_console.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

TestConsoleApp::TestConsoleApp(Time time)
{
    // Closing a window in a test does not quit the application.
    QApplication::setQuitOnLastWindowClosed(false);
    std::unique_ptr<Clock> clock;
    // Only test time keeps clock_ for driving time; with a real clock, clock_ stays null.
    if (time == TestTime) {
        auto testClock = std::make_unique<TestClock>();
        clock_ = testClock.get();
        clock = std::move(testClock);
    } else {
        clock = std::make_unique<RealClock>();
    }
    app_ = std::make_unique<ConsoleApp>(dir_.path(), std::move(clock));
    Console &c = console();
    const QString driveC = dir_.filePath(QStringLiteral("C"));
    QDir().mkpath(driveC);
    c.folders.drives.setDrive(QLatin1Char('C'), driveC);
    c.folders.drives.listVolumes = nullptr;
    // Fixed metrics keep the layout independent of the machine's screen.
    c.runtime.display = std::make_shared<FixedDisplayMetrics>(QSize(1024, 768), 16, 120, true);
    c.runtime.launcher = launcher;
    // Each message's text is recorded and answered with whatever answer holds at that moment.
    c.messageResponder = [this](const MessageRequest &request) {
        messages << request.text;
        return answer;
    };
    CloseSystemDialogsAtOnce(c);
    c.openFileResponder = [](const OpenFileRequest &) { return QString(); };
    sound = UseFakeSound(c);
    // The network boxes' listeners on free ports of the loopback address:
    // tests run side by side.
    c.netbox.Ports.Address = QStringLiteral("127.0.0.1");
    // Port 0 lets the system pick a free port for each listener.
    c.netbox.Ports.CommandPort = 0;
    c.netbox.Ports.FilePort = 0;
    c.netbox.Ports.WebPort = 0;
    // Inside a test, every step that leaves a console window stale fails
    // it where it happens (the benchmarks measure without the check).
    if (::testing::UnitTest::GetInstance()->current_test_info()) {
        staleWindow = [](const QString &finding) { ADD_FAILURE() << finding.toStdString(); };
        // Findings go through the staleWindow member, so a test can replace it or clear it to
        // ignore them.
        app_->reportStaleWindows([this](const QString &finding) {
            if (staleWindow)
                staleWindow(finding);
        });
    }
}

TestConsoleApp::~TestConsoleApp() = default;

void TestConsoleApp::writeFile(const QString &relativePath, const QByteArray &bytes)
{
    const QString path = dir_.filePath(relativePath);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

QByteArray TestConsoleApp::readFile(const QString &relativePath) const
{
    QFile file(dir_.filePath(relativePath));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
