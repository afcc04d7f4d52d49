// The media web page under a class of terminals: 20 clients on threads of
// their own fetch one 50 MB file at once from the console started as the
// program starts (box type 5 with the software voice). Its floor is a
// plain QTcpServer file sender on the same thread and the same file: the
// request read up to its empty line, a header, then the file in 64 kB
// blocks as the socket drains. CPU is the serving thread's, real the time
// until the last client has the whole file.
//
// Counters: the throughput, the memory before and at most during the
// serving (files go out piece by piece, never read whole) and how late a
// 350 ms timer of the serving thread fires meanwhile, as the host poll
// would.
//
//   build/tests/media_web_bench
#include "../net_box_lab.h"

#include "bench/bench_floors.h"
#include "core/console.h"
#include "netbox/media_web_server.h"
#include "netbox/netbox_state.h"
#include "support/resident_memory.h"
#include "support/run_events.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <thread>
#include <vector>

namespace {

constexpr int Clients = 20;
constexpr qint64 FileBytes = 50LL * 1024 * 1024;
constexpr int PollMs = 350;

bool writeBigFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray block(1024 * 1024, 'm');
    for (qint64 written = 0; written < FileBytes; written += block.size())
        if (file.write(block) != block.size())
            return false;
    return true;
}

// One client, terminal number `terminal` on an address of its own
// (127.0.0.2, 127.0.0.3, ...; the page limits connections per address):
// connects, asks, reads until the server closes.
qint64 fetch(quint16 port, int terminal)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in own{};
    own.sin_family = AF_INET;
    own.sin_addr.s_addr = htonl(INADDR_LOOPBACK + 1 + quint32(terminal));
    if (::bind(fd, reinterpret_cast<sockaddr *>(&own), sizeof own) != 0) {
        ::close(fd);
        return -1;
    }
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

// One round: the clients fetch at once while this thread serves. False
// when a client did not get the header and the whole file.
struct Round {
    bool complete = false;
    long peakKb = 0;
    std::vector<double> lateMs;
};

Round serveRound(quint16 port)
{
    Round round;
    round.peakKb = residentKb();
    QEventLoop loop;
    QElapsedTimer sincePoll;
    QTimer poll;
    poll.setTimerType(Qt::PreciseTimer);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        round.lateMs.push_back(double(sincePoll.nsecsElapsed()) / 1e6 - PollMs);
        sincePoll.restart();
        round.peakKb = std::max(round.peakKb, residentKb());
    });
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);

    std::atomic<int> done = 0;
    std::vector<qint64> received(Clients, 0);
    std::vector<std::thread> clients;
    sincePoll.start();
    poll.start(PollMs);
    deadline.start(300000);
    for (int i = 0; i < Clients; ++i)
        clients.emplace_back([&, i] {
            received[size_t(i)] = fetch(port, i + 1);
            if (++done == Clients)
                QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
        });
    if (done < Clients)
        loop.exec();
    poll.stop();
    for (std::thread &client : clients)
        client.join();
    round.complete = std::all_of(received.begin(), received.end(), [](qint64 bytes) { return bytes > FileBytes; });
    round.peakKb = std::max(round.peakKb, residentKb());
    return round;
}

void report(benchmark::State &state, long idleKb, const Round &last)
{
    std::vector<double> late = last.lateMs;
    std::sort(late.begin(), late.end());
    state.counters["MB/s"] = benchmark::Counter(double(Clients) * double(FileBytes) / (1024.0 * 1024.0),
                                                benchmark::Counter::kIsIterationInvariantRate);
    state.counters["idle_kB"] = double(idleKb);
    state.counters["serving_extra_kB"] = double(last.peakKb - idleKb);
    state.counters["poll_late_median_ms"] = late.empty() ? 0 : late[late.size() / 2];
    state.counters["poll_late_max_ms"] = late.empty() ? 0 : late.back();
}

void MediaPage20x50MB(benchmark::State &state)
{
    NetBoxLab lab(5, {1, 2}, [](AdvanceOptions &o) { o.OptPellar = true; });
    if (!lab.start() || !lab.c().netbox.VodServer) {
        state.SkipWithError("the media page did not start");
        return;
    }
    Console &c = lab.c();
    const quint16 port = c.netbox.VodServer->port();
    if (!writeBigFile(c.folders.VodFolder + QStringLiteral("/big.mp3"))) {
        state.SkipWithError("no file to serve");
        return;
    }
    runEventsUntil([] { return false; }, 300);
    const long idleKb = residentKb();
    Round round;
    for (auto _ : state) {
        round = serveRound(port);
        if (!round.complete) {
            state.SkipWithError("a client did not get the whole file");
            return;
        }
    }
    report(state, idleKb, round);
}
BENCHMARK(MediaPage20x50MB)->Unit(benchmark::kMillisecond)->UseRealTime();

// The floor: the least a server on this thread does to send the file.
class PlainFileSender : public QObject {
public:
    explicit PlainFileSender(QString path) : path_(std::move(path))
    {
        connect(&server_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = server_.nextPendingConnection())
                accept(socket);
        });
        server_.listen(QHostAddress::LocalHost);
    }
    quint16 port() const { return server_.serverPort(); }

private:
    static constexpr qint64 Block = 64 * 1024;

    void accept(QTcpSocket *socket)
    {
        auto file = std::make_shared<QFile>(path_);
        auto request = std::make_shared<QByteArray>();
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QTcpSocket::readyRead, socket, [socket, file, request] {
            *request += socket->readAll();
            if (file->isOpen() || !request->contains("\r\n\r\n"))
                return;
            if (!file->open(QIODevice::ReadOnly)) {
                socket->abort();
                return;
            }
            socket->write("HTTP/1.0 200 OK\r\nContent-Type: audio/mpeg\r\nContent-Length: "
                          + QByteArray::number(file->size()) + "\r\n\r\n");
            send(socket, *file);
        });
        connect(socket, &QTcpSocket::bytesWritten, socket, [socket, file] { send(socket, *file); });
    }
    static void send(QTcpSocket *socket, QFile &file)
    {
        while (file.isOpen() && socket->bytesToWrite() < Block) {
            const QByteArray block = file.read(Block);
            if (block.isEmpty()) {
                file.close();
                socket->disconnectFromHost();
                return;
            }
            socket->write(block);
        }
    }

    QString path_;
    QTcpServer server_;
};

void MediaPage20x50MBFloor(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("big.mp3"));
    if (!writeBigFile(path)) {
        state.SkipWithError("no file to serve");
        return;
    }
    PlainFileSender sender(path);
    const long idleKb = residentKb();
    Round round;
    for (auto _ : state) {
        round = serveRound(sender.port());
        if (!round.complete) {
            state.SkipWithError("a client did not get the whole file");
            return;
        }
    }
    report(state, idleKb, round);
}
BENCHMARK(MediaPage20x50MBFloor)->Unit(benchmark::kMillisecond)->UseRealTime();

VOQ_BENCH_FLOOR("MediaPage20x50MB/real_time", "MediaPage20x50MBFloor/real_time", "real");
VOQ_BENCH_FLOOR("MediaPage20x50MB/real_time", "MediaPage20x50MBFloor/real_time", "cpu");

} // namespace
