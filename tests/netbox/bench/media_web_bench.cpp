// The media web page under a class of terminals, run by hand (not part of
// the test run): 20 clients on a thread of their own fetch one 50 MB file
// at once from the console started as the program starts (box type 5 with
// the software voice). Printed: the throughput, the console's memory
// before and during the serving (files go out piece by piece, never read
// whole) and how late a 350 ms timer of the console's thread fires
// meanwhile, as the host poll would.
//
//   build/tests/netbox_bench --gtest_filter='MediaWebBench.*'
#include "../net_box_lab.h"

#include "core/console.h"
#include "netbox/media_web_server.h"
#include "netbox/netbox_state.h"
#include "support/resident_memory.h"
#include "support/run_events.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTimer>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int Clients = 20;
constexpr qint64 FileBytes = 50LL * 1024 * 1024;
constexpr int PollMs = 350;

// One client: connects, asks, reads until the console closes.
qint64 fetch(quint16 port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    const char request[] = "GET /big.mp3 HTTP/1.0\r\n\r\n";
    ::send(fd, request, sizeof request - 1, 0);
    qint64 total = 0;
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::recv(fd, buffer, sizeof buffer, 0);
        if (got <= 0)
            break;
        total += got;
    }
    ::close(fd);
    return total;
}

} // namespace

TEST(MediaWebBench, TwentyClientsFetchAFiftyMegabyteFile)
{
    NetBoxLab lab(5, {1, 2}, [](AdvanceOptions &o) { o.OptPellar = true; });
    ASSERT_TRUE(lab.start());
    Console &c = lab.c();
    ASSERT_TRUE(c.netbox.VodServer);
    const quint16 port = c.netbox.VodServer->port();
    {
        QFile file(c.folders.VodFolder + QStringLiteral("/big.mp3"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        const QByteArray block(1024 * 1024, 'm');
        for (qint64 written = 0; written < FileBytes; written += block.size())
            file.write(block);
    }
    runEventsUntil([] { return false; }, 300);
    const long idleKb = residentKb();

    // The console's thread: a 350 ms timer's lateness, the memory's peak.
    std::vector<double> lateMs;
    long peakKb = idleKb;
    QElapsedTimer sincePoll;
    QTimer poll;
    poll.setTimerType(Qt::PreciseTimer);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        lateMs.push_back(double(sincePoll.nsecsElapsed()) / 1e6 - PollMs);
        sincePoll.restart();
        peakKb = std::max(peakKb, residentKb());
    });

    std::atomic<int> done = 0;
    std::vector<qint64> received(Clients, 0);
    std::vector<std::thread> clients;
    QElapsedTimer elapsed;
    elapsed.start();
    sincePoll.start();
    poll.start(PollMs);
    for (int i = 0; i < Clients; ++i)
        clients.emplace_back([&, i] {
            received[size_t(i)] = fetch(port);
            ++done;
        });
    ASSERT_TRUE(runEventsUntil([&] { return done == Clients; }, 300000));
    const double seconds = double(elapsed.nsecsElapsed()) / 1e9;
    poll.stop();
    for (std::thread &client : clients)
        client.join();

    for (qint64 bytes : received)
        EXPECT_GT(bytes, FileBytes) << "the header and the whole file";
    std::sort(lateMs.begin(), lateMs.end());
    const double total = double(Clients) * double(FileBytes) / (1024.0 * 1024.0);
    std::printf("%d clients x 50 MB in %.2f s: %.0f MB/s\n", Clients, seconds, total / seconds);
    std::printf("memory: %ld kB idle, %ld kB at most while serving (+%ld kB)\n", idleKb, peakKb, peakKb - idleKb);
    if (!lateMs.empty())
        std::printf("350 ms timer: %zu ticks, late by %.1f ms median, %.1f ms at most\n", lateMs.size(),
                    lateMs[lateMs.size() / 2], lateMs.back());
}
