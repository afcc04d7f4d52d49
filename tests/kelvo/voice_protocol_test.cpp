// The voice protocol stepped block by block and datagram by datagram, its
// datagrams recorded instead of sent.
#include "control_words.h"
#include "kelvo_fakes.h"
#include "voice_protocol.h"

#include <QStringList>
#include <QtEndian>

#include <gtest/gtest.h>

using namespace kelvo;

namespace {

// Addresses are held in host order with the first octet in the top byte, the way ip() reads them.
constexpr quint32 A = 0x0A000002; // 10.0.0.2
constexpr quint32 B = 0x0A000003;

QString ip(quint32 address)
{
    return QStringLiteral("%1.%2.%3.%4")
        .arg(address >> 24)
        .arg((address >> 16) & 0xFF)
        .arg((address >> 8) & 0xFF)
        .arg(address & 0xFF);
}

// Packs a control value into the four little-endian bytes controlDatagram is fed; 8900 (0x22C4)
// becomes C4 22 00 00.
QByteArray word(quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    return QByteArray(bytes, 4);
}

// "to control word" or "to:port audio <first byte>", one line per datagram.
struct RecordingOutput : ProtocolOutput {
    // Records the value as eight uppercase hex digits, so port 8899 shows as "000022C3", and
    // always reports success.
    bool sendControl(quint32 address, quint32 value) override
    {
        sent << QStringLiteral("%1 %2").arg(ip(address)).arg(value, 8, 16, QLatin1Char('0')).toUpper();
        return true;
    }
    // The block's first byte is recorded as a signed int; the send is recorded even when its
    // address is in failingAudio, and only the return value reports the failure.
    bool sendAudio(quint32 address, quint16 port, const QByteArray &block) override
    {
        sent << QStringLiteral("%1:%2 audio %3").arg(ip(address)).arg(port).arg(int(block.at(0)));
        return failingAudio.count(address) == 0;
    }
    // Hands over everything recorded since the last take and clears it, so each check sees only
    // the datagrams of the steps since then.
    QStringList take()
    {
        QStringList out = sent;
        sent.clear();
        return out;
    }
    QStringList sent;
    std::set<quint32> failingAudio;
};

class Protocol : public ::testing::Test {
protected:
    // A destination that answered with port.
    void granted(quint32 address, quint32 port)
    {
        // Adding sends the channel request; the port word then arrives from the same address as
        // the grant, and take drops the request so the test starts with nothing recorded.
        protocol.addDestination(address);
        protocol.controlDatagram(address, word(port));
        out.take();
    }
    RecordingOutput out;
    // Declared after out so that out is constructed first and the protocol gets a live reference
    // to it.
    VoiceProtocol protocol{out};
};

const QString Request = QStringLiteral("AAAAAA66");
const QString Release = QStringLiteral("AAAAAA88");

QString to(quint32 address, const QString &value)
{
    return ip(address) + QLatin1Char(' ') + value;
}

} // namespace

TEST_F(Protocol, AddingAsksForAChannelOnceAndSixtyAtMost)
{
    protocol.addDestination(A);
    EXPECT_EQ(out.take(), QStringList{to(A, Request)});
    EXPECT_EQ(protocol.state, StateDestinationAdded);
    // The state is moved on here so the checks below can show that a refused add leaves it
    // untouched.
    protocol.state = StateChannelGranted;
    protocol.addDestination(A);
    EXPECT_EQ(out.take(), QStringList()) << "already listed";
    // A plus these 59 addresses fill the list to 60.
    for (quint32 n = 1; n < 60; ++n)
        protocol.addDestination(0x0A000100 + n);
    EXPECT_EQ(protocol.destinations().size(), 60u);
    out.take();
    protocol.state = StateChannelGranted;
    protocol.addDestination(B);
    EXPECT_EQ(out.take(), QStringList()) << "the 61st";
    EXPECT_EQ(protocol.state, StateChannelGranted);
    EXPECT_EQ(protocol.destinations().size(), 60u);
    // A listen request from a peer is held to the same limit.
    protocol.controlDatagram(B, word(ListenRequest));
    EXPECT_EQ(out.take(), QStringList());
    EXPECT_EQ(protocol.destinations().size(), 60u);
}

TEST_F(Protocol, APeerThatNeverAnswersIsAskedEveryTwelveBlocksAndDroppedAtTheFiftyNinth)
{
    protocol.addDestination(A);
    out.take();
    QList<int> askedAt;
    // Fifty-eight blocks pass with no answer, and each block's datagrams are checked on their own.
    for (int block = 1; block <= 58; ++block) {
        protocol.sendBlock(FilledBlock(1));
        if (out.take() == QStringList{to(A, Request)})
            askedAt << block;
    }
    EXPECT_EQ(askedAt, (QList<int>{12, 24, 36, 48}));
    EXPECT_EQ(protocol.state, StateDestinationAdded);
    ASSERT_EQ(protocol.destinations().size(), 1u);
    // The 59th unanswered block removes the destination.
    protocol.sendBlock(FilledBlock(1));
    EXPECT_TRUE(protocol.destinations().empty());
    EXPECT_EQ(protocol.state, StateNoAnswer);
    EXPECT_EQ(out.take(), QStringList()) << "dropped without a release";
}

TEST_F(Protocol, AGrantedDestinationGetsEveryBlockAndAFailedSendSkipsOnlyIt)
{
    granted(A, 8901);
    EXPECT_EQ(protocol.state, StateChannelGranted);
    granted(B, 8899);
    protocol.addDestination(0x0A000004); // pending, between and after
    out.take();
    out.failingAudio = {A};
    protocol.sendBlock(FilledBlock(7));
    EXPECT_EQ(out.take(), (QStringList{"10.0.0.2:8901 audio 7", "10.0.0.3:8899 audio 7"}));
    protocol.sendBlock(FilledBlock(8));
    EXPECT_EQ(out.take(), (QStringList{"10.0.0.2:8901 audio 8", "10.0.0.3:8899 audio 8"}));
    // The pending destination is last in the list, and its slot counted the two blocks sent while
    // it waited.
    EXPECT_EQ(protocol.destinations().back().slot, 2) << "the pending one counted both blocks";
}

TEST_F(Protocol, RepliesToTheSender)
{
    // Each case: the words arriving from A after A was (or was not) made a
    // destination; what goes out, the State, and what stays listed.
    struct Case {
        const char *name;
        bool destination;
        QList<QByteArray> arriving;
        QStringList sent;
        qint16 state;
        size_t listed;
    };
    const Case cases[] = {
        {"grant", true, {word(8900)}, {}, StateChannelGranted, 1},
        {"grant from a stranger", false, {word(8900)}, {}, 5, 0},
        {"grant of a port not ours to give", true, {word(8905)}, {}, 5, 1},
        {"refusal", true, {word(ChannelRefusal)}, {}, StateChannelsBusy, 0},
        {"refusal from a stranger", false, {word(ChannelRefusal)}, {}, 5, 0},
        {"listen request", false, {word(ListenRequest)}, {to(A, Request)}, StateDestinationAdded, 1},
        {"listen end", true, {word(ListenEnd)}, {to(A, Release)}, 5, 0},
        {"unknown word", true, {word(0x12345678)}, {}, 5, 1},
        {"three bytes", true, {QByteArray("abc")}, {}, 5, 1},
        {"empty", true, {QByteArray()}, {}, 5, 1},
        // Too long for the word: the receive fails, nothing else happens.
        {"five bytes", true, {word(8900) + '\0'}, {}, StateControlReceiveFailed, 1},
        // A short datagram never joins the bytes of the one before.
        {"split word", true, {QByteArray::fromHex("C322"), QByteArray::fromHex("0000")}, {}, 5, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case so the destinations of one case do not carry into the next.
        protocol.reset();
        if (c.destination)
            protocol.addDestination(A);
        out.take();
        // The state is set to a known value first, so a case expecting 5 shows the datagram left
        // the state alone.
        protocol.state = 5;
        for (const QByteArray &datagram : c.arriving)
            protocol.controlDatagram(A, datagram);
        EXPECT_EQ(out.take(), c.sent);
        EXPECT_EQ(protocol.state, c.state);
        EXPECT_EQ(protocol.destinations().size(), c.listed);
        // No case sends a channel request, so every channel owner stays zero.
        EXPECT_EQ(protocol.channelOwners(), (std::array<quint32, 6>{})) << "no channel given";
    }
}

TEST_F(Protocol, SixChannelsAreGivenLowestFirstAndTheSeventhPeerIsRefused)
{
    for (quint32 peer = 1; peer <= 7; ++peer)
        protocol.controlDatagram(0x0A000000 + peer, word(ChannelRequest));
    EXPECT_EQ(out.take(), (QStringList{"10.0.0.1 000022C3", "10.0.0.2 000022C4", "10.0.0.3 000022C5",
                                       "10.0.0.4 000022C6", "10.0.0.5 000022C7", "10.0.0.6 000022C8",
                                       "10.0.0.7 AAAAAA77"}));
    // Asking again gets the same port.
    protocol.controlDatagram(0x0A000003, word(ChannelRequest));
    EXPECT_EQ(out.take(), QStringList{"10.0.0.3 000022C5"});
    // A release frees the channel for the next peer; the State never moves.
    protocol.controlDatagram(0x0A000002, word(ChannelRelease));
    protocol.controlDatagram(0x0A000007, word(ChannelRequest));
    EXPECT_EQ(out.take(), QStringList{"10.0.0.7 000022C4"});
    EXPECT_EQ(protocol.state, StateConstructed);
}

TEST_F(Protocol, OnlyAWholeBlockFromTheChannelsOwnerIsPlayed)
{
    // A is the first to ask, so it owns channel 0.
    protocol.controlDatagram(A, word(ChannelRequest)); // channel 0
    struct Case {
        const char *name;
        int channel;
        quint32 from;
        qsizetype size;
        bool played;
    };
    const Case cases[] = {
        {"owner", 0, A, BlockBytes, true},
        {"stranger", 0, B, BlockBytes, false},
        {"free channel", 1, A, BlockBytes, false},
        {"short", 0, A, BlockBytes - 1, false},
        {"long", 0, A, BlockBytes + 1, false},
    };
    // A block is accepted only when its channel is owned by the sender and its size is exactly
    // BlockBytes.
    for (const Case &c : cases)
        EXPECT_EQ(protocol.audioAccepted(c.channel, c.from, c.size), c.played) << c.name;
}

TEST_F(Protocol, FarewellReleasesEveryDestinationThenEndsEveryListener)
{
    granted(B, 8899);
    protocol.addDestination(A); // still pending
    protocol.controlDatagram(0x0A000009, word(ChannelRequest));
    protocol.controlDatagram(0x0A000008, word(ChannelRequest));
    out.take();
    protocol.farewell();
    // Releases go out in list order, the granted B and then the pending A, followed by AAAAAA22 to
    // each channel owner in the order they asked.
    EXPECT_EQ(out.take(), (QStringList{to(B, Release), to(A, Release), "10.0.0.9 AAAAAA22", "10.0.0.8 AAAAAA22"}));
    EXPECT_EQ(protocol.destinations().size(), 2u) << "the lists stay";
}
