#include "hostlink_fixture.h"

#include "hostlink/receive_poll.h"

namespace {

// Every handled frame shows as a recorder-key call with its seat and key.
struct PollTest : HostLinkTest {
    void SetUp() override
    {
        HostLinkTest::SetUp();
        for (int seat = 1; seat <= 80; ++seat)
            c().seats.SeatInfo[seat].Active = true;
        c().hostlink.ExpectedReplyMode = 12;
        c().hostlink.AcceptBoxReplies = true;
        c().hostlink.services.calls.clear();
    }
    void poll(const QByteArray &incoming)
    {
        ports.host->incoming += incoming;
        PollHostPort(c());
    }
    QStringList handled() { return t->hostlink.services.calls.filter(QStringLiteral("HandleRecorderReply")); }
    QByteArray held() { return t->hostlink.HostReceiveBuffer.left(t->hostlink.HostReceiveCount); }
};

} // namespace

TEST_F(PollTest, TypeOneFrameSplitAcrossPollsIsHandledOnceAtTheSecond)
{
    c().options.OptBoxType = 1;
    poll(QByteArray("05"));
    EXPECT_TRUE(handled().isEmpty());
    poll(QByteArray("A\r"));
    EXPECT_EQ(handled(), QStringList{QStringLiteral("HandleRecorderReply(5,1)")});
    EXPECT_EQ(c().hostlink.HostReceiveCount, 0);
}

TEST_F(PollTest, TypeOneTwoFramesInOrderAndALoneCrEmptiesTheBuffer)
{
    c().options.OptBoxType = 1;
    poll(QByteArray("05A\r12B\r"));
    EXPECT_EQ(handled(), (QStringList{QStringLiteral("HandleRecorderReply(5,1)"),
                                      QStringLiteral("HandleRecorderReply(12,2)")}));
    EXPECT_EQ(c().hostlink.HostReceiveCount, 0);
    poll(QByteArray("\r"));
    EXPECT_EQ(handled().size(), 2);
    EXPECT_EQ(c().hostlink.HostReceiveCount, 0);
    poll(QByteArray("x05A\r05A"));
    EXPECT_EQ(handled().size(), 2); // a 5-byte piece is dropped
    EXPECT_EQ(held(), QByteArray("05A"));
}

TEST_F(PollTest, StartedFramesSkipGarbageAndKeepTheUnfinishedFrame)
{
    c().options.OptBoxType = 3;
    poll(bytes({0x41, 0xAA, '0', '7', '3', 13, 0xAA, '1'}));
    EXPECT_EQ(handled(), QStringList{QStringLiteral("HandleRecorderReply(7,3)")});
    EXPECT_EQ(held(), bytes({0xAA, '1'}));
    poll(bytes({'2', '4', 13, 'z', 13}));
    EXPECT_EQ(handled().last(), QStringLiteral("HandleRecorderReply(12,4)"));
    EXPECT_EQ(c().hostlink.HostReceiveCount, 0);
}

TEST_F(PollTest, ALaterStartByteRestartsTheFrame)
{
    c().options.OptBoxType = 2;
    poll(bytes({0xAA, '0', 0xAA, '1', '2', '5', 13}));
    EXPECT_EQ(handled(), QStringList{QStringLiteral("HandleRecorderReply(12,5)")});
}

TEST_F(PollTest, ZylVersionOneTakesThreeBytesAndDropsTheRest)
{
    c().hostlink.LinkMode = ZylLinkMode;
    c().options.OptZylVer = 1;
    poll(bytes({0xA5, 0x00}));
    EXPECT_TRUE(handled().isEmpty());
    poll(bytes({0x13, 0x41}));
    EXPECT_EQ(handled(), QStringList{QStringLiteral("HandleRecorderReply(19,0)")});
    EXPECT_EQ(c().hostlink.HostReceiveCount, 0);
}

TEST_F(PollTest, ZylVersionTwoKeepsTheBytesForTheVoqRulesLater)
{
    c().options.OptBoxType = 3;
    c().hostlink.LinkMode = ZylLinkMode;
    c().options.OptZylVer = 2;
    poll(bytes({0xAA, '0', '4', '2', 13}));
    EXPECT_TRUE(handled().isEmpty());
    c().hostlink.LinkMode = VoqLinkMode;
    poll(QByteArray("x"));
    EXPECT_EQ(handled(), QStringList{QStringLiteral("HandleRecorderReply(4,2)")});
}

TEST_F(PollTest, OverflowDropsTheOldestBytesBackToAFrameBoundary)
{
    c().options.OptBoxType = 4;
    // An endless unfinished frame, then a whole one.
    QByteArray flood(1, char(0xAA));
    flood += QByteArray(3000, 'q');
    poll(flood);
    EXPECT_LE(c().hostlink.HostReceiveCount, HostReceiveCapacity);
    poll(bytes({0xAA, '0', '9', '1', 13}));
    EXPECT_EQ(handled(), QStringList{QStringLiteral("HandleRecorderReply(9,1)")});

    QByteArray unfinished = bytes({0xAA}) + QByteArray(2000, 'w');
    poll(unfinished);
    poll(bytes({0xAA, '1', '0', '2'}) + QByteArray(100, 'e'));
    EXPECT_LE(c().hostlink.HostReceiveCount, HostReceiveCapacity);
    EXPECT_EQ(held().left(4), bytes({0xAA, '1', '0', '2'}));
}

TEST_F(PollTest, TypeOneHostThatNeverSendsCrStaysWithinTheBuffer)
{
    c().options.OptBoxType = 1;
    for (int i = 0; i < 10; ++i)
        poll(QByteArray(700, '7'));
    EXPECT_LE(c().hostlink.HostReceiveCount, HostReceiveCapacity);
    poll(QByteArray("\r05A\r"));
    EXPECT_EQ(handled(), QStringList{QStringLiteral("HandleRecorderReply(5,1)")});
}

TEST_F(PollTest, PollIsNeverNestedNorRunInsideASendSequence)
{
    c().options.OptBoxType = 3;
    int nested = 0;
    c().hostlink.services.HandleRecorderReply = [&](Console &console, int, int) {
        ++nested;
        ports.host->incoming = bytes({0xAA, '0', '2', '1', 13});
        PollHostPort(console); // a timer firing inside a handler's wait
    };
    poll(bytes({0xAA, '0', '1', '1', 13}));
    EXPECT_EQ(nested, 1);
    {
        CommandSequence sequence(c());
        PollHostPort(c());
        EXPECT_EQ(nested, 1);
    }
    PollHostPort(c());
    EXPECT_EQ(nested, 2);
}

TEST_F(PollTest, FlushInsideAHandlerDropsTheRestOfTheScan)
{
    c().options.OptBoxType = 3;
    c().hostlink.services.HandleRecorderReply = [&](Console &console, int, int) { FlushControlPcInput(console); };
    poll(bytes({0xAA, '0', '1', '1', 13, 0xAA, '0', '2'}));
    EXPECT_EQ(c().hostlink.HostReceiveCount, 0);
}

TEST_F(PollTest, SkippedHardwareReadsNothing)
{
    c().options.OptSkipHardware = true;
    c().options.OptBoxType = 1;
    poll(QByteArray("05A\r"));
    EXPECT_TRUE(handled().isEmpty());
    EXPECT_EQ(ports.host->incoming, QByteArray("05A\r"));
}
