// What a peer cannot do to the network boxes' links of the running console:
// hold its memory with answers it never reads, keep another seat's box
// alive, leave a dead box's row on a slot that a new box takes, or fill the
// slots with connections that never log in. Scripted boxes and a raw
// socket client on real loopback TCP.
#include "net_box_lab.h"

#include "core/console.h"
#include "netbox/box_links.h"
#include "netbox/netbox_state.h"
#include "support/resident_memory.h"
#include "support/run_events.h"

#include <QElapsedTimer>
#include <QTimer>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

namespace {

using Link = ScriptedNetBox::Link;
constexpr Link Command = ScriptedNetBox::Command;
constexpr Link File = ScriptedNetBox::File;

// A client on a plain socket, which reads only when told to and sends only
// what the network takes at once; with a small receive window by default: a
// peer that asks and never takes the answers.
class RawPeer {
public:
    static constexpr int SmallWindow = 4096;

    // A window of 0 leaves the system's own; so does a send buffer of 0.
    explicit RawPeer(quint16 port, int window = SmallWindow, int sendBuffer = 0)
    {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        if (window > 0)
            ::setsockopt(fd_, SOL_SOCKET, SO_RCVBUF, &window, sizeof window);
        if (sendBuffer > 0)
            ::setsockopt(fd_, SOL_SOCKET, SO_SNDBUF, &sendBuffer, sizeof sendBuffer);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        connected_ = ::connect(fd_, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
        ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) | O_NONBLOCK);
    }
    ~RawPeer() { ::close(fd_); }
    RawPeer(const RawPeer &) = delete;
    RawPeer &operator=(const RawPeer &) = delete;

    // Takes what has arrived; false once the console closed the connection.
    bool read()
    {
        char bytes[4096];
        for (;;) {
            const ssize_t n = ::recv(fd_, bytes, sizeof bytes, 0);
            if (n > 0) {
                received.append(bytes, n);
                continue;
            }
            if (n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK))
                connected_ = false;
            return connected_;
        }
    }
    // Hands as much of bytes from position at to the network as it takes
    // now; the count taken.
    qsizetype write(const QByteArray &bytes, qsizetype at)
    {
        const ssize_t n = ::send(fd_, bytes.constData() + at, size_t(bytes.size() - at), MSG_NOSIGNAL);
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK)
            connected_ = false;
        return n > 0 ? n : 0;
    }
    bool connected() const { return connected_; }

    QByteArray received;

private:
    int fd_ = -1;
    bool connected_ = false;
};

// The slot an "[AcceptConnect]" named.
int greetedSlot(const QByteArray &bytes)
{
    const qsizetype at = bytes.indexOf("[INDEX=");
    return at < 0 ? 0 : bytes.mid(at + 7, bytes.indexOf(']', at) - at - 7).toInt();
}

// 64 KB of one message over and over, what a flooding peer writes round.
QByteArray floodBlock(const QByteArray &message)
{
    QByteArray block;
    while (block.size() < 64 * 1024)
        block += message;
    return block;
}

void settle(int ms)
{
    runEventsUntil([] { return false; }, ms);
}

// A heartbeat for the seat every 100 ms, as its box of the type sends it.
std::unique_ptr<QTimer> beatsFor(ScriptedNetBox &box, int boxType, int seat)
{
    auto beats = std::make_unique<QTimer>();
    QObject::connect(beats.get(), &QTimer::timeout, [&box, boxType, seat] {
        if (boxType == 5)
            box.keepAlive(NetBoxLab::locateCode(seat));
        else
            box.heartbeat(NetBoxLab::seatAddress(seat));
    });
    beats->start(100);
    return beats;
}

} // namespace

// A logged-in terminal that sends keep-alives as fast as it can and never
// reads the answers: the answers it leaves unread never pass the limit of
// the console's queue; the link is closed and the seat shows it lost, while
// the other boxes are answered as before.
TEST(BoxLinkLimits, AFloodOfUnreadAnswersClosesTheLinkNotTheConsole)
{
    constexpr int FloodMs = 3000;
    NetBoxLab lab(5, {1, 2});
    ASSERT_TRUE(lab.start());
    auto other = lab.onlineBox(2);
    ASSERT_TRUE(other);

    RawPeer flood(lab.c().netbox.Links->port(LinkKind::Command));
    ASSERT_TRUE(flood.connected());
    ASSERT_TRUE(runEventsUntil([&] { return flood.read() && greetedSlot(flood.received) > 0; }));
    const int slot = greetedSlot(flood.received);
    const QByteArray logIn = TagMessage("[SendIP]", "[NAME=Flood][IP=10.0.0.1][ZYL=1-1][INDEX=" + QByteArray::number(slot) + "]");
    ASSERT_EQ(flood.write(logIn, 0), logIn.size());
    auto fileLink = lab.box();
    ASSERT_TRUE(fileLink->connect(File));
    fileLink->send(File, TagMessage("[SendIP]", "[ZYL=1-1][INDEX=" + QByteArray::number(fileLink->slot(File)) + "]"));
    ASSERT_TRUE(runEventsUntil([&] { return lab.online(1); }));

    const QByteArray keepAlive = TagMessage("!", "[ZYL=1-1]");
    const QByteArray block = floodBlock(keepAlive);
    const long residentBefore = residentKb();
    long residentPeak = residentBefore;
    qint64 queuedPeak = 0;
    qint64 sent = 0;
    qsizetype at = 0;
    bool closedOnTheFlood = false;
    QElapsedTimer flooding;
    flooding.start();
    while (flooding.elapsed() < FloodMs) {
        const qsizetype n = flood.write(block, at);
        at = (at + n) % block.size();
        sent += n;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (lab.c().netbox.Links->isConnected(LinkKind::Command, slot))
            queuedPeak = std::max(queuedPeak, lab.c().netbox.Links->queuedBytes(LinkKind::Command, slot));
        else
            closedOnTheFlood = true;
        residentPeak = std::max(residentPeak, residentKb());
    }
    settle(300);
    const long residentAfter = residentKb();
    std::printf("flood of %lld keep-alives in %d ms: answers queued at most %lld bytes; resident memory %ld kB "
                "before, %ld kB at most, %ld kB after\n",
                static_cast<long long>(sent / keepAlive.size()), FloodMs, static_cast<long long>(queuedPeak),
                residentBefore, residentPeak, residentAfter);

    EXPECT_LE(queuedPeak, BoxLinks::SendQueueLimit);
    if (ResidentMemoryMeasures) {
        EXPECT_LT(residentPeak - residentBefore, 32 * 1024) << "kB";
    }
    EXPECT_TRUE(closedOnTheFlood);
    EXPECT_TRUE(runEventsUntil([&] { return !flood.read(); })) << "the console closed the flood's link";
    EXPECT_FALSE(lab.online(1));
    EXPECT_EQ(lab.paintedNumberColour(1), Red);

    other->clear();
    other->keepAlive(NetBoxLab::locateCode(2));
    ASSERT_TRUE(other->waitForMessages(Command, 1));
    EXPECT_EQ(other->received(Command), QByteArray("\x11!\x12[MODE=0][No=2][SOUND=N]\x13"));
    EXPECT_TRUE(lab.online(2));
}

// A terminal that sends faster than the console carries its messages out
// (keep-alives for five seats logged in on its one link, sent as fast as the
// network takes them, its answers read as they come) waits on the network:
// the console reads no more than it can hold, every message is answered, in
// order, none lost and the link kept, also those that came last, and its
// memory stays where it was.
TEST(BoxLinkLimits, ABoxSendingFasterThanTheConsoleReadsWaitsOnTheNetwork)
{
    constexpr int Seats = 5;
    constexpr int KeepAlives = 300000;
    NetBoxLab lab(5, {1, 2, 3, 4, 5});
    ASSERT_TRUE(lab.start());
    // The box's own send buffer is small, so that the network's share of
    // what it sends is not the most of it.
    RawPeer box(lab.c().netbox.Links->port(LinkKind::Command), 0, 64 * 1024);
    ASSERT_TRUE(box.connected());
    ASSERT_TRUE(runEventsUntil([&] { return box.read() && greetedSlot(box.received) > 0; }));
    const int slot = greetedSlot(box.received);
    QByteArray logIns;
    for (int seat = 1; seat <= Seats; ++seat)
        logIns += TagMessage("[SendIP]", "[NAME=Fast][IP=10.0.0.1][ZYL=" + NetBoxLab::locateCode(seat) + "][INDEX="
                                             + QByteArray::number(slot) + "]");
    ASSERT_EQ(box.write(logIns, 0), logIns.size());
    ASSERT_TRUE(runEventsUntil([&] { return lab.c().netbox.TcpClientTable[Seats].CmdSlot == slot; }));
    ASSERT_TRUE(runEventsUntil([&] { return box.read() && box.received.count("[OnLineOk]") == Seats; }));
    box.received.clear();

    QByteArray stream;
    QByteArray answers;
    for (int i = 0; i < KeepAlives; ++i) {
        const int seat = 1 + i % Seats;
        stream += TagMessage("!", "[ZYL=" + NetBoxLab::locateCode(seat) + "]");
        answers += TagMessage("!", "[MODE=0][No=" + QByteArray::number(seat) + "][SOUND=N]");
    }
    const long residentBefore = residentKb();
    long residentPeak = residentBefore;
    qsizetype sent = 0;
    qsizetype answered = 0;
    bool inOrder = true;
    int waits = 0;
    qint64 queuedPeak = 0;
    QElapsedTimer running;
    running.start();
    while (box.connected() && inOrder && answered < answers.size() && running.elapsed() < 60000) {
        if (sent < stream.size()) {
            const qsizetype taken = box.write(stream, sent);
            waits += taken < stream.size() - sent;
            sent += taken;
        }
        QCoreApplication::processEvents();
        box.read();
        // Compared as they come, so that the test keeps no more than the
        // console.
        inOrder = box.received == answers.mid(answered, box.received.size());
        answered += box.received.size();
        box.received.resize(0);
        if (lab.c().netbox.Links->isConnected(LinkKind::Command, slot))
            queuedPeak = std::max(queuedPeak, lab.c().netbox.Links->queuedBytes(LinkKind::Command, slot));
        residentPeak = std::max(residentPeak, residentKb());
    }
    std::printf("%d keep-alives (%lld bytes) in %lld ms, the sender waited %d times, %lld of %lld answer bytes back, "
                "at most %lld queued; resident memory %ld kB before, %ld kB at most\n",
                KeepAlives, static_cast<long long>(stream.size()), static_cast<long long>(running.elapsed()), waits,
                static_cast<long long>(answered), static_cast<long long>(answers.size()),
                static_cast<long long>(queuedPeak), residentBefore,
                residentPeak);

    EXPECT_EQ(sent, stream.size());
    EXPECT_GT(waits, 0) << "the network held what the console did not read";
    EXPECT_TRUE(inOrder) << "every keep-alive answered, in order, after " << answered << " bytes";
    EXPECT_EQ(answered, answers.size());
    EXPECT_TRUE(box.connected());
    EXPECT_TRUE(lab.c().netbox.Links->isConnected(LinkKind::Command, slot));
    if (ResidentMemoryMeasures) {
        EXPECT_LT(residentPeak - residentBefore, 4 * 1024) << "kB";
    }
}

// A box that floods its command link for three seconds with what the
// console carries out without an answer (type 6: heartbeats; type 5:
// keep-alives naming no seat) and reads nothing: the console's memory stays
// where it was.
TEST(BoxLinkLimits, AFloodOfMessagesLeavesTheConsolesMemoryWhereItWas)
{
    constexpr int FloodMs = 3000;
    for (const int boxType : {5, 6}) {
        SCOPED_TRACE(boxType);
        NetBoxLab lab(boxType, {1, 2});
        ASSERT_TRUE(lab.start());
        RawPeer flood(lab.c().netbox.Links->port(LinkKind::Command), 0);
        ASSERT_TRUE(flood.connected());
        ASSERT_TRUE(runEventsUntil([&] { return flood.read() && flood.received.size() > 0; }));
        const QByteArray block =
            floodBlock(boxType == 6 ? BoxFrame(0x21, NetBoxLab::seatAddress(1)) : TagMessage("!", "[ZYL=9-9]"));
        const long residentBefore = residentKb();
        long residentPeak = residentBefore;
        qint64 sent = 0;
        qsizetype at = 0;
        QElapsedTimer flooding;
        flooding.start();
        while (flooding.elapsed() < FloodMs && flood.connected()) {
            // As much as the network takes before the console reads again.
            for (qsizetype n = 1; n > 0; sent += n) {
                n = flood.write(block, at);
                at = (at + n) % block.size();
            }
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            residentPeak = std::max(residentPeak, residentKb());
        }
        std::printf("box type %d: flood of %lld bytes in %d ms: resident memory %ld kB before, %ld kB at most\n",
                    boxType, static_cast<long long>(sent), FloodMs, residentBefore, residentPeak);
        if (ResidentMemoryMeasures) {
            EXPECT_LT(residentPeak - residentBefore, 4 * 1024) << "kB";
        }
    }
}

// A heartbeat counts only on the seat's own command link: a connection that
// names another seat's code or address does not keep that seat's silent box
// online, and gets no answer for it.
TEST(BoxLinkLimits, AnotherConnectionCannotKeepASeatAlive)
{
    for (const int boxType : {5, 6}) {
        SCOPED_TRACE(boxType);
        NetBoxLab lab(boxType, {1, 2});
        lab.c().netbox.Ports.WatchdogMs = 400;
        ASSERT_TRUE(lab.start());
        auto silent = lab.onlineBox(1);
        ASSERT_TRUE(silent);
        auto stranger = lab.box();
        ASSERT_TRUE(stranger->connect(Command));
        stranger->clear();
        const auto beats = beatsFor(*stranger, boxType, 1);
        EXPECT_TRUE(silent->waitForClosed(Command, 1500)) << "dropped as silent";
        EXPECT_FALSE(lab.online(1));
        EXPECT_TRUE(stranger->received(Command).isEmpty());
    }
}

// A box that goes without saying so (its links drop, as when it is switched
// off) frees its seat at once: the seat shows it, and a new box that takes
// the slot and logs in as another seat stays, whatever the old row held.
TEST(BoxLinkLimits, ASlotLeftWithoutACutServesTheNextBox)
{
    for (const int boxType : {5, 6}) {
        SCOPED_TRACE(boxType);
        NetBoxLab lab(boxType, {1, 2});
        lab.c().netbox.Ports.WatchdogMs = 400;
        ASSERT_TRUE(lab.start());
        auto gone = lab.onlineBox(1);
        ASSERT_TRUE(gone);
        ASSERT_EQ(gone->slot(Command), 1);
        ASSERT_EQ(gone->slot(File), 1);
        gone->close(Command);
        gone->close(File);
        EXPECT_TRUE(runEventsUntil([&] { return !lab.online(1); }, 300)) << "before any watchdog tick";
        EXPECT_EQ(lab.paintedNumberColour(1), Red);
        EXPECT_EQ(lab.c().netbox.TcpClientTable[1].CmdSlot, -1);
        EXPECT_EQ(lab.c().netbox.TcpClientTable[1].FileSlot, -1);

        auto next = lab.onlineBox(2);
        ASSERT_TRUE(next);
        ASSERT_EQ(next->slot(Command), 1);
        const auto beats = beatsFor(*next, boxType, 2);
        settle(2000); // five watchdog periods
        EXPECT_TRUE(next->isConnected(Command) && next->isConnected(File));
        EXPECT_TRUE(lab.online(2));
        EXPECT_FALSE(lab.c().netbox.TcpClientTable[1].Connected);
    }
}

// A connection that has not logged in yet is kept for the grace, so a slow
// terminal still logs in; after it, it is closed. One address holds only so
// many such connections at once; another address and a bound box do not
// count against it.
TEST(BoxLinkLimits, UnboundConnectionsHaveAGraceAndALimitPerAddress)
{
    NetBoxLab lab(5, {1, 2, 3});
    lab.c().netbox.Ports.WatchdogMs = 400;
    lab.c().netbox.Ports.UnboundGraceMs = 2000;
    ASSERT_TRUE(lab.start());
    auto slow = lab.box();
    auto never = lab.box();
    ASSERT_TRUE(slow->connectBoth() && never->connectBoth());
    QElapsedTimer since;
    since.start();
    settle(1200); // three watchdog ticks
    ASSERT_TRUE(slow->isConnected(Command) && slow->isConnected(File));
    slow->logIn("Slow", NetBoxLab::terminalAddress(1), NetBoxLab::locateCode(1));
    ASSERT_TRUE(runEventsUntil([&] { return lab.online(1); }));
    const auto beats = beatsFor(*slow, 5, 1);
    EXPECT_TRUE(never->waitForClosed(Command, 3000));
    EXPECT_GE(since.elapsed(), 1600) << "not before the grace";
    EXPECT_TRUE(never->waitForClosed(File, 500));
    EXPECT_TRUE(slow->isConnected(Command) && slow->isConnected(File));

    std::vector<std::unique_ptr<ScriptedNetBox>> strangers;
    for (int i = 0; i < BoxLinks::UnboundPerAddress; ++i) {
        strangers.push_back(lab.box());
        strangers.back()->fromAddress(QStringLiteral("127.0.0.3"));
        ASSERT_TRUE(strangers.back()->connect(Command)) << i;
    }
    auto oneTooMany = lab.box();
    oneTooMany->fromAddress(QStringLiteral("127.0.0.3"));
    EXPECT_FALSE(oneTooMany->connect(Command, 500));
    EXPECT_TRUE(oneTooMany->waitForClosed(Command));
    auto elsewhere = lab.box();
    elsewhere->fromAddress(QStringLiteral("127.0.0.4"));
    EXPECT_TRUE(elsewhere->connect(Command)) << "another address has its own share";

    // One of them binds a seat: the address may open another.
    strangers.front()->send(Command, TagMessage("[SendIP]", "[NAME=x][IP=10.0.0.2][ZYL=1-2][INDEX="
                                                                + QByteArray::number(strangers.front()->slot(Command)) + "]"));
    ASSERT_TRUE(runEventsUntil([&] { return lab.c().netbox.TcpClientTable[2].Connected; }));
    auto bound = lab.box();
    bound->fromAddress(QStringLiteral("127.0.0.3"));
    EXPECT_TRUE(bound->connect(Command));
}
