// The host port's device goes away while the console runs (a USB adapter
// pulled, a pseudo-terminal closed) and comes back under the same name: the
// console, started as the program starts it, waits without spinning, tells
// the teacher once, opens the port again and takes the host's frames.
#include "app/startup.h"
#include "core/advance_options.h"
#include "core/main_windows_state.h"
#include "core/option_record.h"
#include "core/seat_tables_state.h"
#include "core/settings_files.h"
#include "core/text_variables.h"
#include "hostlink/command_frame.h"
#include "hostlink/host_port.h"
#include "hostlink/hostlink_state.h"
#include "mainwin/main_form.h"
#include "seatmap/seat_settings_files.h"
#include "support/counting_serial_port.h"
#include "support/fake_host_unit.h"
#include "support/test_console_app.h"

#include <QAbstractEventDispatcher>
#include <QEventLoop>
#include <QStatusBar>
#include <QTimer>

#include <gtest/gtest.h>

#include <ctime>
#include <iostream>

namespace {

double processCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

class HostPortLost : public ::testing::Test {
protected:
    void SetUp() override
    {
        host = std::make_unique<FakeHostUnit>(t.folder() + QStringLiteral("/ttyHOST"));
        ASSERT_TRUE(host->isReady());
        qputenv("VOQ_COM1", host->deviceName().toLocal8Bit());
        Console &c = t.console();
        c.hostlink.makePort = [counts = counts] {
            return std::make_unique<CountingSerialPort>(makeQtSerialPort(), counts);
        };
        // A lab on disk: box type 3 on host version 2, seat 5 set up.
        c.options.OptBoxType = 3;
        c.options.OptVoqHostVer = 2;
        c.options.OptCom = 1;
        c.options.OptNoDelay = true;
        c.options.OptBackupPending = false;
        ASSERT_TRUE(SaveAdvanceOptions(c));
        c.seats.BoxCodes[5].Voq1 = QStringLiteral("5");
        ASSERT_TRUE(SaveBoxCodes(c, PageSaveForced));
        c.seats.BoxCodes[5] = {};
    }
    void TearDown() override
    {
        CloseHostLink(t.console());
        qunsetenv("VOQ_COM1");
    }

    // Runs the console's own event loop until done() holds after a tick of
    // its poll timer, or the deadline passes; counts the ticks on the way.
    template <typename Done>
    bool runUntilAfterTick(Done done, int deadlineMs, int *ticks = nullptr)
    {
        QTimer &poll = *t->hostlink.ReceiveTimer;
        QEventLoop loop;
        bool reached = false;
        const auto check = QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
            if (ticks)
                ++*ticks;
            if (done()) {
                reached = true;
                loop.quit();
            }
        });
        QTimer::singleShot(deadlineMs, &loop, &QEventLoop::quit);
        loop.exec();
        QObject::disconnect(check);
        return reached;
    }

    QString statusText() { return t->mainwin.MainWindow->StatusBar()->currentMessage(); }

    TestConsoleApp t;
    QStringList &messages = t.messages;
    std::unique_ptr<FakeHostUnit> host;
    std::shared_ptr<PortCallCounts> counts = std::make_shared<PortCallCounts>();
};

} // namespace

TEST_F(HostPortLost, TheConsoleWaitsForAClosedTerminalWithoutSpinningAndResumesWhenItReturns)
{
    Console &c = t.console();
    ASSERT_EQ(t.start(), StartupResult::Running);
    ASSERT_TRUE(HostPortOpen(c));
    ASSERT_TRUE(host->waitForFrames(1));

    // The device goes; the console's loop runs as it would for the teacher.
    long wakeups = 0;
    const auto awake = QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::awake,
                                        [&] { ++wakeups; });
    const PortCallCounts before = *counts;
    const double cpuBefore = processCpuSeconds();
    host->hangUp();
    int ticks = 0;
    int ticksWhileLost = 0;
    ASSERT_TRUE(runUntilAfterTick(
        [&] {
            ticksWhileLost += c.hostlink.HostPortLost ? 1 : 0;
            return ticksWhileLost >= 3; // the loss found, then two tries
        },
        20000, &ticks));
    const double cpu = processCpuSeconds() - cpuBefore;
    QObject::disconnect(awake);
    const int opens = counts->openAttempts - before.openAttempts;
    const int reads = counts->reads - before.reads;
    std::cout << "port gone for " << ticks << " poll ticks: " << wakeups << " event-loop wake-ups, " << opens
              << " opens, " << reads << " reads, " << cpu * 1000 << " ms of CPU" << std::endl;
    RecordProperty("CpuMsWhilePortGone", int(cpu * 1000));
    RecordProperty("WakeupsWhilePortGone", int(wakeups));

    EXPECT_FALSE(HostPortOpen(c));
    EXPECT_EQ(c.hostlink.ReceiveTimer->interval(), PortRetryInterval);
    // At most one open a tick, and no read of a port that is gone.
    EXPECT_GE(opens, 1);
    EXPECT_LE(opens, ticks);
    EXPECT_LE(reads, 1);
    // A busy loop wakes the loop hundreds of thousands of times a second;
    // a waiting console a few times a tick (the window's own timers).
    EXPECT_LE(wakeups, 40L * (ticks + 1));
    // The teacher reads it once on the status bar; no box holds the console.
    EXPECT_EQ(statusText(), c.texts.value("MStr_OpenComPortFail") + QStringLiteral("  ( COM 1 )"));
    EXPECT_TRUE(messages.isEmpty());

    // The device comes back under its name: the port opens again within a
    // retry, and a help key from seat 5 is taken as before.
    ASSERT_TRUE(host->reopen());
    ASSERT_TRUE(runUntilAfterTick([&] { return HostPortOpen(c); }, 10000));
    EXPECT_EQ(c.hostlink.ReceiveTimer->interval(), ReceivePollInterval);
    EXPECT_TRUE(statusText().isEmpty());
    const int queued = c.seats.HelpQueueCount;
    host->send(FakeHostUnit::replyFrame(5, "F"));
    ASSERT_TRUE(runUntilAfterTick([&] { return c.seats.HelpQueueCount == queued + 1; }, 5000));
    EXPECT_EQ(c.seats.HelpQueue[size_t(queued + 1)].Seat, 5);
}
