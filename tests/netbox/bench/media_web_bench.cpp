// The media web page under a class of terminals: 20 clients on threads of
// their own fetch one 50 MB file at once from the console started as the
// program starts (box type 5 with the software voice). Its floor is a
// plain static file server on the same thread and the same file: the
// request read up to its empty line, a header, then the file handed to the
// socket by the kernel as the socket drains. CPU is the serving thread's, real the time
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
#include "core/advance_options.h"
#include "core/console.h"
#include "core/folder_state.h"
#include "netbox/media_web_server.h"
#include "netbox/netbox_state.h"
#include "support/resident_memory.h"
#include "support/run_events.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/sendfile.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <map>
#include <memory>
#include <string>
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

// The floor: a plain static file server on this thread, as a small web
// server written in C serves a file: non-blocking sockets watched by the
// event loop, the request read up to its empty line, the header written,
// then the file handed to the socket by the kernel (sendfile) as fast as
// the socket takes it, and the socket closed.
class PlainFileSender {
public:
    explicit PlainFileSender(const QString &path) : path_(QFile::encodeName(path))
    {
        listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        const int yes = 1;
        ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (::bind(listener_, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0
            || ::listen(listener_, 64) != 0
            || ::getsockname(listener_, reinterpret_cast<sockaddr *>(&address), &length) != 0)
            return;
        port_ = ntohs(address.sin_port);
        accepting_ = std::make_unique<QSocketNotifier>(qintptr(listener_), QSocketNotifier::Read);
        QObject::connect(accepting_.get(), &QSocketNotifier::activated, [this] { accept(); });
    }
    ~PlainFileSender()
    {
        connections_.clear();
        accepting_.reset();
        ::close(listener_);
    }
    quint16 port() const { return port_; }

private:
    struct Connection {
        int socket = -1, file = -1;
        off_t sent = 0, size = 0;
        std::string request, head;
        size_t headSent = 0;
        std::unique_ptr<QSocketNotifier> reading, writing;
        // A notifier may be the one whose signal is running: it goes once
        // the event loop is back.
        ~Connection()
        {
            for (std::unique_ptr<QSocketNotifier> *notifier : {&reading, &writing}) {
                if (*notifier) {
                    (*notifier)->setEnabled(false);
                    notifier->release()->deleteLater();
                }
            }
            if (file >= 0)
                ::close(file);
            ::close(socket);
        }
    };

    void accept()
    {
        for (;;) {
            const int socket = ::accept4(listener_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
            if (socket < 0)
                return;
            auto connection = std::make_unique<Connection>();
            Connection *c = connection.get();
            c->socket = socket;
            c->reading = std::make_unique<QSocketNotifier>(qintptr(socket), QSocketNotifier::Read);
            QObject::connect(c->reading.get(), &QSocketNotifier::activated, [this, c] { read(c); });
            connections_[c] = std::move(connection);
        }
    }

    void read(Connection *c)
    {
        char buffer[4096];
        const ssize_t got = ::recv(c->socket, buffer, sizeof buffer, 0);
        if (got <= 0) {
            if (got == 0 || errno != EAGAIN)
                connections_.erase(c);
            return;
        }
        c->request.append(buffer, size_t(got));
        if (c->request.find("\r\n\r\n") == std::string::npos)
            return;
        c->reading->setEnabled(false);
        c->file = ::open(path_.constData(), O_RDONLY | O_CLOEXEC);
        struct stat info {};
        if (c->file < 0 || ::fstat(c->file, &info) != 0) {
            connections_.erase(c);
            return;
        }
        c->size = info.st_size;
        c->head = "HTTP/1.0 200 OK\r\nContent-Type: audio/mpeg\r\nContent-Length: " + std::to_string(c->size)
            + "\r\n\r\n";
        c->writing = std::make_unique<QSocketNotifier>(qintptr(c->socket), QSocketNotifier::Write);
        QObject::connect(c->writing.get(), &QSocketNotifier::activated, [this, c] { write(c); });
    }

    void write(Connection *c)
    {
        while (c->headSent < c->head.size()) {
            const ssize_t n = ::send(c->socket, c->head.data() + c->headSent, c->head.size() - c->headSent, 0);
            if (n < 0) {
                if (errno != EAGAIN)
                    connections_.erase(c);
                return;
            }
            c->headSent += size_t(n);
        }
        while (c->sent < c->size) {
            const ssize_t n = ::sendfile(c->socket, c->file, &c->sent, size_t(c->size - c->sent));
            if (n <= 0) {
                if (n == 0 || errno != EAGAIN)
                    connections_.erase(c);
                return;
            }
        }
        connections_.erase(c);
    }

    QByteArray path_;
    int listener_ = -1;
    quint16 port_ = 0;
    std::unique_ptr<QSocketNotifier> accepting_;
    std::map<Connection *, std::unique_ptr<Connection>> connections_;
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
