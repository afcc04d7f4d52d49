// The network links under a full class, run by hand (not part of the test
// run): 80 type-5 boxes logged in, each sending a keep-alive every second
// and a call key every 100 ms, against the console started as the program
// starts. The boxes run on a thread of their own, so the console's thread
// does only the console's work; its processor time per message, the
// watchdog's tick and the keep-alive's round trip are printed. All of them
// must stay far below the 350 ms of one host poll.
//
//   build/tests/netbox_bench [--gtest_filter=...]   (VOQ_BENCH_SECONDS, default 20)
#include "../net_box_lab.h"

#include "core/advance_options.h"
#include "core/console.h"
#include "netbox/box_link_events.h"
#include "netbox/box_links.h"
#include "netbox/netbox_state.h"
#include "support/run_events.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <deque>
#include <time.h>

namespace {

constexpr int Seats = 80;
constexpr qint64 KeyPeriodMs = 100;
constexpr qint64 KeepAlivePeriodMs = 1000;

double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

double percentile(std::vector<double> values, double share)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, size_t(share * double(values.size())))];
}

// What the boxes' thread saw.
struct BoxRun {
    int loggedIn = 0;
    qint64 keys = 0;
    qint64 keepAlives = 0;
    qint64 answers = 0;
    std::vector<double> roundTripsMs;
    std::atomic<bool> loadStarted = false;
    std::atomic<bool> loadEnded = false;
};

// The 80 boxes: connect, log in, then the load for the given time, each
// box's sends spread evenly over the period.
void runBoxes(quint16 commandPort, quint16 filePort, int seconds, BoxRun &run)
{
    std::vector<std::unique_ptr<ScriptedNetBox>> boxes;
    for (int seat = 1; seat <= Seats; ++seat) {
        auto box = std::make_unique<ScriptedNetBox>(QStringLiteral("127.0.0.1"), commandPort, filePort);
        if (!box->connectBoth(5000))
            return;
        box->clear();
        box->logIn("Seat " + QByteArray::number(seat), NetBoxLab::terminalAddress(seat), NetBoxLab::locateCode(seat));
        if (!box->waitForMessages(ScriptedNetBox::Command, 1, 5000))
            return;
        box->clear();
        boxes.push_back(std::move(box));
        ++run.loggedIn;
    }

    std::vector<qint64> nextKey(Seats);
    std::vector<qint64> nextKeepAlive(Seats);
    std::vector<std::deque<qint64>> sentAt(Seats);
    for (int i = 0; i < Seats; ++i) {
        nextKey[size_t(i)] = i * KeyPeriodMs / Seats;
        nextKeepAlive[size_t(i)] = i * KeepAlivePeriodMs / Seats;
    }
    QElapsedTimer clock;
    clock.start();
    run.loadStarted = true;
    while (clock.elapsed() < seconds * 1000) {
        const qint64 now = clock.elapsed();
        for (int i = 0; i < Seats; ++i) {
            ScriptedNetBox &box = *boxes[size_t(i)];
            const QByteArray code = NetBoxLab::locateCode(i + 1);
            for (; nextKey[size_t(i)] <= now; nextKey[size_t(i)] += KeyPeriodMs, ++run.keys)
                box.send(ScriptedNetBox::Command, TagMessage("[BoxCall]", "[ZYL=" + code + "]"));
            for (; nextKeepAlive[size_t(i)] <= now; nextKeepAlive[size_t(i)] += KeepAlivePeriodMs, ++run.keepAlives) {
                sentAt[size_t(i)].push_back(clock.nsecsElapsed());
                box.keepAlive(code);
            }
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        for (int i = 0; i < Seats; ++i) {
            ScriptedNetBox &box = *boxes[size_t(i)];
            for (qsizetype n = box.received(ScriptedNetBox::Command).count('\x13'); n > 0; --n) {
                if (sentAt[size_t(i)].empty())
                    break;
                run.roundTripsMs.push_back(double(clock.nsecsElapsed() - sentAt[size_t(i)].front()) / 1e6);
                sentAt[size_t(i)].pop_front();
                ++run.answers;
            }
            box.clear(ScriptedNetBox::Command);
        }
        QThread::usleep(500);
    }
    run.loadEnded = true;
    // The last answers.
    runEventsUntil([] { return false; }, 300);
    for (int i = 0; i < Seats; ++i)
        run.answers += boxes[size_t(i)]->received(ScriptedNetBox::Command).count('\x13');
}

} // namespace

TEST(NetBoxBench, EightyBoxesWithKeepAlivesAndKeys)
{
    const int seconds = qEnvironmentVariableIsSet("VOQ_BENCH_SECONDS") ? qEnvironmentVariableIntValue("VOQ_BENCH_SECONDS") : 20;
    std::vector<int> seats;
    for (int seat = 1; seat <= Seats; ++seat)
        seats.push_back(seat);
    NetBoxLab lab(5, seats, [](AdvanceOptions &o) { o.OptSiteNumber = 80; }, TestConsoleApp::RealTime);
    ASSERT_TRUE(lab.start());
    Console &console = lab.c();

    // The watchdog's own timer gives way to one that times each tick of the
    // same procedure.
    console.netbox.Links->watchdog().stop();
    std::vector<double> ticksMs;
    QTimer watchdog;
    QObject::connect(&watchdog, &QTimer::timeout, [&] {
        QElapsedTimer tick;
        tick.start();
        DetectConTimer_Timer(console);
        ticksMs.push_back(double(tick.nsecsElapsed()) / 1e6);
    });
    watchdog.start(console.netbox.Ports.WatchdogMs);

    // The console's own work without boxes (its timers, the host poll, the
    // seat map), to tell apart from the messages' cost.
    const double idleFrom = threadCpuMs();
    runEventsUntil([] { return false; }, 2000);
    const double idlePerSecondMs = (threadCpuMs() - idleFrom) / 2.0;

    BoxRun run;
    const quint16 commandPort = console.netbox.Links->port(LinkKind::Command);
    const quint16 filePort = console.netbox.Links->port(LinkKind::File);
    std::unique_ptr<QThread> boxes(QThread::create([&] { runBoxes(commandPort, filePort, seconds, run); }));
    QEventLoop loop;
    QObject::connect(boxes.get(), &QThread::finished, &loop, &QEventLoop::quit);
    double cpuAtStart = 0;
    double cpuAtEnd = 0;
    QTimer sampler;
    QObject::connect(&sampler, &QTimer::timeout, [&] {
        if (run.loadStarted && cpuAtStart == 0)
            cpuAtStart = threadCpuMs();
        if (run.loadEnded && cpuAtEnd == 0)
            cpuAtEnd = threadCpuMs();
    });
    sampler.start(1);
    boxes->start();
    loop.exec();
    boxes->wait();

    int online = 0;
    for (int seat = 1; seat <= Seats; ++seat)
        online += console.netbox.TcpClientTable[size_t(seat)].Online ? 1 : 0;
    const qint64 messages = run.keys + run.keepAlives;
    const double cpuMs = cpuAtEnd - cpuAtStart;
    std::printf("boxes logged in %d, online at the end %d\n", run.loggedIn, online);
    std::printf("%d s: %lld key messages, %lld keep-alives, %lld answers\n", seconds, (long long)run.keys,
                (long long)run.keepAlives, (long long)run.answers);
    const double messagesCpuMs = std::max(0.0, cpuMs - idlePerSecondMs * seconds);
    std::printf("console thread: %.1f ms of processor time (%.1f ms a second without boxes), %.1f %% of the time\n",
                cpuMs, idlePerSecondMs, cpuMs / (seconds * 10.0));
    std::printf("handling per message: %.1f us (%.1f us beyond the console's own work)\n",
                messages ? cpuMs * 1e3 / double(messages) : 0.0,
                messages ? messagesCpuMs * 1e3 / double(messages) : 0.0);
    std::printf("watchdog tick (%zu ticks): median %.3f ms, max %.3f ms\n", ticksMs.size(), percentile(ticksMs, 0.5),
                percentile(ticksMs, 1.0));
    std::printf("keep-alive round trip: median %.2f ms, 99th %.2f ms, max %.2f ms\n",
                percentile(run.roundTripsMs, 0.5), percentile(run.roundTripsMs, 0.99),
                percentile(run.roundTripsMs, 1.0));
    EXPECT_EQ(run.loggedIn, Seats);
    EXPECT_EQ(online, Seats) << "a box with heartbeats was dropped";
    EXPECT_EQ(run.answers, run.keepAlives);
}
