#include "hostlink_fixture.h"

#include "hostlink/receive_poll.h"

#include <QTimer>

namespace {

void giveSeatABoxCode(Console &console)
{
    console.seats.BoxCodes[1].Voq1 = QStringLiteral("1");
}

} // namespace

TEST(HostPort, WithoutBoxCodesTheLinkStaysClosedUnlessForced)
{
    TestConsole t;
    MemoryPorts ports = installMemoryPorts(t.console());
    OpenHostLink(t.console(), false);
    EXPECT_FALSE(HostPortOpen(t.console()));
    OpenHostLink(t.console(), true);
    EXPECT_TRUE(HostPortOpen(t.console()));
    EXPECT_TRUE(t->hostlink.ReceiveTimer->isActive());
    EXPECT_EQ(t->hostlink.ReceiveTimer->interval(), 350);
}

TEST(HostPort, SkippedHardwareKeepsThePortClosed)
{
    TestConsole t;
    MemoryPorts ports = installMemoryPorts(t.console());
    giveSeatABoxCode(t.console());
    t->options.OptSkipHardware = true;
    OpenHostLink(t.console(), false);
    EXPECT_FALSE(HostPortOpen(t.console()));
}

TEST(HostPort, VoqLineSettingsFollowTheHostVersion)
{
    for (const auto &[version, settings] : {std::pair{1, "2400,n,8,1"}, std::pair{2, "9600,n,8,1"},
                                            std::pair{3, "9600,n,8,1"}, std::pair{4, "9600,n,8,1"}}) {
        TestConsole t;
        MemoryPorts ports = installMemoryPorts(t.console());
        giveSeatABoxCode(t.console());
        t->options.OptVoqHostVer = quint8(version);
        t->options.OptCom = 4;
        OpenHostLink(t.console(), false);
        EXPECT_EQ(ports.host->settings, QLatin1String(settings));
        EXPECT_FALSE(ports.host->dtr);
        EXPECT_TRUE(ports.host->rts);
        EXPECT_EQ(ports.host->portNumber, 4);
    }
}

TEST(HostPort, OpenWaitsTheModeAndOpenDelaysAndResetsTheReceiveSide)
{
    TestConsole t;
    MemoryPorts ports = installMemoryPorts(t.console());
    LoadLinkDelays(t.console());
    t->hostlink.ExpectedReplyMode = 7;
    t->hostlink.AcceptBoxReplies = true;
    t->hostlink.HostReceiveCount = 12;
    t->core.RoutingBusy = true;
    OpenHostLink(t.console(), true);
    // Close delay, VOQ mode delay, open delay.
    EXPECT_EQ(t.clock().waits(), (std::vector<int>{5, 50, 5}));
    EXPECT_EQ(t->hostlink.ExpectedReplyMode, 0);
    EXPECT_FALSE(t->hostlink.AcceptBoxReplies);
    EXPECT_EQ(t->hostlink.HostReceiveCount, 0);
    EXPECT_FALSE(t->core.RoutingBusy);
}

TEST(HostPort, FailedOpenTellsThePortAndLeavesPollingOff)
{
    TestConsole t;
    MemoryPorts ports = installMemoryPorts(t.console());
    ports.host->failOpen = true;
    t->texts.set(QStringLiteral("MStr_OpenComPortFail"), QStringLiteral("Open RS-232 port failure."));
    t->options.OptCom = 3;
    t->options.OptZylNetCom = 2;
    MessageRequest shown;
    t->messageResponder = [&](const MessageRequest &r) {
        shown = r;
        return int(MsgOk);
    };
    OpenHostLink(t.console(), true);
    EXPECT_EQ(shown.text, QStringLiteral("Open RS-232 port failure.  ( COM 3 )"));
    EXPECT_EQ(shown.style, 64);
    EXPECT_FALSE(t->hostlink.ReceiveTimer && t->hostlink.ReceiveTimer->isActive());
    EXPECT_EQ(ports.zylNet->opens, 0);
}

TEST(HostPort, ZylNetPortOpensWithTheLinkWhenConfigured)
{
    TestConsole t;
    MemoryPorts ports = installMemoryPorts(t.console());
    t->options.OptZylNetCom = 0;
    OpenHostLink(t.console(), true);
    EXPECT_FALSE(ports.zylNet->open);
    t->options.OptZylNetCom = 6;
    OpenHostLink(t.console(), true);
    EXPECT_TRUE(ports.zylNet->open);
    EXPECT_EQ(ports.zylNet->portNumber, 6);
    CloseHostLink(t.console());
    EXPECT_FALSE(ports.host->open);
    EXPECT_TRUE(ports.zylNet->open);
}

TEST_F(HostLinkTest, ZylModeSwitchesLinesOnlyWithZylBoxesOrWhenForced)
{
    SetLinkMode(c(), ZylLinkMode, false);
    EXPECT_EQ(c().hostlink.LinkMode, ZylLinkMode);
    EXPECT_FALSE(ports.host->dtr);
    for (int zylVersion : {1, 2}) {
        c().options.OptZylVer = quint8(zylVersion);
        c().options.OptZylBox = true;
        c().options.OptVoqHostVer = 1;
        SetLinkMode(c(), ZylLinkMode, false);
        EXPECT_EQ(ports.host->settings, QStringLiteral("9600,n,8,1"));
        EXPECT_TRUE(ports.host->dtr);
        EXPECT_FALSE(ports.host->rts);
        SetLinkMode(c(), VoqLinkMode, false);
        EXPECT_EQ(ports.host->settings, QStringLiteral("2400,n,8,1"));
        EXPECT_FALSE(ports.host->dtr);
        EXPECT_TRUE(ports.host->rts);
    }
}

TEST_F(HostLinkTest, FlushDropsThePortBytesAndTheCountButNotTheBuffer)
{
    c().options.OptBoxType = 1;
    ports.host->incoming = QByteArray("05");
    PollHostPort(c());
    EXPECT_EQ(c().hostlink.HostReceiveCount, 2);
    ports.host->incoming = QByteArray("xyz");
    FlushControlPcInput(c());
    EXPECT_TRUE(ports.host->incoming.isEmpty());
    EXPECT_EQ(c().hostlink.HostReceiveCount, 0);
    EXPECT_EQ(c().hostlink.HostReceiveBuffer.left(2), QByteArray("05"));
}
