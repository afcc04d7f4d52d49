// Kelvo on loopback in real time: how long a block takes from the moment it
// is recorded to the moment the peer's player gets it, how many blocks get
// lost, and what it costs in CPU, for one stream, six inbound streams (one
// control playing six peers) and sixty outbound streams (one control
// talking to sixty peers). Not a test: run it by hand,
//   kelvo_bench [blocks per stream, default 10000]
// (10 000 blocks take 7 minutes per scenario: recording is paced at 43.5 ms
// a block.)
#include "audio_devices.h"
#include "block_sources.h"
#include "file_audio_devices.h"
#include "kelvo_ctrl.h"
#include "messages.h"
#include "voice_format.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QtEndian>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <vector>

using namespace kelvo;

namespace {

qint64 nowNs()
{
    static QElapsedTimer clock = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return clock.nsecsElapsed();
}

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
           + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// What every stream recorded, and when each block reached a player.
struct Ledger {
    std::map<std::pair<quint32, quint32>, qint64> recordedAt; // (stream, block) -> ns
    std::vector<qint64> latencies;                            // ns
    qint64 recorded = 0;
    qint64 delivered = 0;
};

// Blocks that carry their stream and number in their first eight bytes.
class StampedSource : public BlockSource {
public:
    StampedSource(Ledger &ledger, quint32 stream, qint64 limit) : ledger_(ledger), stream_(stream), limit_(limit) {}
    QByteArray nextBlock() override
    {
        QByteArray block = tone_.nextBlock();
        qToLittleEndian(stream_, block.data());
        qToLittleEndian(number_, block.data() + 4);
        if (number_ < limit_) {
            ledger_.recordedAt[{stream_, number_}] = nowNs();
            ++ledger_.recorded;
        }
        ++number_;
        return block;
    }
    bool done() const { return number_ >= limit_; }

private:
    Ledger &ledger_;
    quint32 stream_;
    qint64 limit_;
    quint32 number_ = 0;
    ToneSource tone_{440};
};

class TimingPlayer : public BlockPlayer {
public:
    explicit TimingPlayer(Ledger &ledger) : ledger_(ledger) {}
    void play(const QByteArray &block) override
    {
        const qint64 at = nowNs();
        const quint32 stream = qFromLittleEndian<quint32>(block.constData());
        const quint32 number = qFromLittleEndian<quint32>(block.constData() + 4);
        const auto it = ledger_.recordedAt.find({stream, number});
        if (it == ledger_.recordedAt.end())
            return;
        ledger_.latencies.push_back(at - it->second);
        ++ledger_.delivered;
    }

private:
    Ledger &ledger_;
};

class BenchDevices : public AudioDevices {
public:
    BenchDevices(Ledger &ledger, quint32 stream, qint64 limit) : ledger_(ledger), stream_(stream), limit_(limit) {}
    std::unique_ptr<BlockPlayer> openPlayer(int) override { return std::make_unique<TimingPlayer>(ledger_); }
    std::unique_ptr<BlockRecorder> openRecorder() override
    {
        auto source = std::make_unique<StampedSource>(ledger_, stream_, limit_);
        sources.push_back(source.get());
        return std::make_unique<PacedRecorder>(std::move(source));
    }
    Mixer &mixer() override { return mixer_; }
    static inline std::vector<StampedSource *> sources;

private:
    Ledger &ledger_;
    quint32 stream_;
    qint64 limit_;
    NoMixer mixer_;
};

class PrintedMessages : public Messages {
public:
    void show(const QString &text) override { std::fprintf(stderr, "Kelvo: %s\n", qPrintable(text)); }
    void about() override {}
};

std::unique_ptr<KelvoCtrl> control(Ledger &ledger, quint32 stream, qint64 limit, const QString &address)
{
    auto c = std::make_unique<KelvoCtrl>(std::make_unique<BenchDevices>(ledger, stream, limit),
                                         std::make_unique<PrintedMessages>(), QHostAddress(address));
    c->Init();
    if (!c->ready())
        std::exit(2);
    return c;
}

// Sleeps in the event loop between events; a tick looks at done() now and then.
void runUntil(const std::function<bool()> &done)
{
    QTimer tick;
    tick.start(50);
    while (!done())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// senders talk to receivers (every sender to every receiver); each
// sender records `blocks` blocks in real time.
void scenario(const char *name, int senders, int receivers, qint64 blocks, int streams)
{
    Ledger ledger;
    BenchDevices::sources.clear();
    std::vector<std::unique_ptr<KelvoCtrl>> from, to;
    for (int r = 0; r < receivers; ++r)
        to.push_back(control(ledger, 1000 + quint32(r), 0, QStringLiteral("127.0.3.%1").arg(100 + r)));
    for (int s = 0; s < senders; ++s)
        from.push_back(control(ledger, quint32(s), blocks, QStringLiteral("127.0.3.%1").arg(10 + s)));
    for (auto &sender : from)
        for (int r = 0; r < receivers; ++r)
            sender->AddDestIp(QStringLiteral("127.0.3.%1").arg(100 + r).toLatin1().constData());
    runUntil([&] {
        for (auto &sender : from)
            for (const auto &d : sender->protocol().destinations())
                if (!d.granted())
                    return false;
        return true;
    });
    const double cpuBefore = cpuSeconds();
    const qint64 wallBefore = nowNs();
    for (auto &sender : from)
        sender->Start();
    runUntil([&] {
        return std::all_of(BenchDevices::sources.begin(), BenchDevices::sources.end(),
                           [](StampedSource *s) { return s->done(); });
    });
    // The last blocks in flight.
    QElapsedTimer drain;
    drain.start();
    runUntil([&] { return drain.elapsed() > 300; });
    const double cpu = cpuSeconds() - cpuBefore;
    const double wall = double(nowNs() - wallBefore) / 1e9;
    for (auto &sender : from)
        sender->Stop();

    std::vector<qint64> l = ledger.latencies;
    std::sort(l.begin(), l.end());
    const auto at = [&l](double q) { return l.empty() ? 0.0 : double(l[size_t(q * double(l.size() - 1))]) / 1000.0; };
    const qint64 expected = ledger.recorded * receivers;
    std::printf("%-22s streams %3d  blocks %7lld  latency median %7.1f us  p99 %7.1f us  max %8.1f us  "
                "lost %lld  CPU %5.2f %% of a core  (%5.3f %% per stream)\n",
                name, streams, static_cast<long long>(expected), at(0.5), at(0.99), at(1.0),
                static_cast<long long>(expected - ledger.delivered), 100 * cpu / wall, 100 * cpu / wall / streams);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const qint64 blocks = argc > 1 ? QByteArray(argv[1]).toLongLong() : 10000;
    scenario("one stream", 1, 1, blocks, 1);
    scenario("six inbound streams", 6, 1, blocks, 6);
    scenario("sixty outbound streams", 1, 60, blocks, 60);
    return 0;
}
