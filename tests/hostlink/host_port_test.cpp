/*
 * Tests opening, polling and closing of the host serial port on memory ports. It covers when the
 * link opens, its line settings, the waits and receive reset at open, how PollHostPort reports and
 * retries a failed or lost port, the ZYL-NET port, the mode switches and the input flush. Retries
 * are timed from LastPortOpenAttempt; invalidating it lets the next poll try at once.
 */
#include "hostlink_fixture.h"

#include "core/advance_options.h"
#include "core/core_state.h"
#include "core/main_windows_state.h"
#include "core/seat_tables_state.h"
#include "core/text_variables.h"
#include "hostlink/hostlink_state.h"
#include "hostlink/receive_poll.h"
#include "mainwin/main_form.h"

#include <QStatusBar>
#include <QTimer>

namespace {

void giveSeatABoxCode(Console &console)
{
    // One VOQ box code is enough for an unforced OpenHostLink to open the port.
    console.seats.BoxCodes[1].Voq1 = QStringLiteral("1");
}

} // namespace

TEST(HostPort, WithoutBoxCodesTheLinkStaysClosedUnlessForced)
{
    TestConsole t;
    MemoryPorts ports = installMemoryPorts(t.console());
    // The unforced open finds no box code and keeps the port closed. The forced one opens it and
    // starts receive polling at 350 ms.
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
    // Skipping hardware wins over the box code.
    t->options.OptSkipHardware = true;
    OpenHostLink(t.console(), false);
    EXPECT_FALSE(HostPortOpen(t.console()));
}

TEST(HostPort, VoqLineSettingsFollowTheHostVersion)
{
    // Host version 1 runs at 2400 baud and versions 2 to 4 at 9600. Every version opens with DTR
    // off, RTS on and the port number from OptCom.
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
    // The open also clears the receive side set up above: reply mode 0, box replies refused, count
    // 0 and routing no longer busy.
    EXPECT_EQ(t->hostlink.ExpectedReplyMode, 0);
    EXPECT_FALSE(t->hostlink.AcceptBoxReplies);
    EXPECT_EQ(t->hostlink.HostReceiveCount, 0);
    EXPECT_FALSE(t->core.RoutingBusy);
}

// A port that cannot be opened is told on the status bar, not in a box
// that holds the console; the poll timer comes back every 2 s to try again.
TEST(HostPort, FailedOpenTellsThePortOnceAndTriesAgainEveryTwoSeconds)
{
    TestConsole t;
    t->mainwin.MainWindow = std::make_shared<MainForm>(t.console());
    QStatusBar &status = *t->mainwin.MainWindow->StatusBar();
    int statusChanges = 0;
    QObject::connect(&status, &QStatusBar::messageChanged, [&](const QString &text) {
        statusChanges += text.isEmpty() ? 0 : 1;
    });
    MemoryPorts ports = installMemoryPorts(t.console());
    ports.host->failOpen = true;
    t->texts.set(QStringLiteral("MStr_OpenComPortFail"), QStringLiteral("Open RS-232 port failure."));
    t->options.OptCom = 3;
    t->options.OptZylNetCom = 2;
    QStringList boxes;
    t->messageResponder = [&](const MessageRequest &r) {
        boxes << r.text;
        return int(MsgOk);
    };
    OpenHostLink(t.console(), true);
    // The failure goes to the status bar with the port number appended, never to a message box.
    // Polling slows to 2000 ms, and the ZYL-NET port is not opened.
    EXPECT_TRUE(boxes.isEmpty());
    EXPECT_EQ(status.currentMessage(), QStringLiteral("Open RS-232 port failure.  ( COM 3 )"));
    ASSERT_TRUE(t->hostlink.ReceiveTimer->isActive());
    EXPECT_EQ(t->hostlink.ReceiveTimer->interval(), 2000);
    EXPECT_EQ(ports.zylNet->opens, 0);
    EXPECT_EQ(ports.host->openAttempts, 1);

    // Polls within the 2 s try nothing; each one after tries once and says
    // nothing more.
    PollHostPort(t.console());
    EXPECT_EQ(ports.host->openAttempts, 1);
    for (int attempt = 2; attempt <= 3; ++attempt) {
        t->hostlink.LastPortOpenAttempt.invalidate(); // 2 s have passed
        PollHostPort(t.console());
        EXPECT_EQ(ports.host->openAttempts, attempt);
    }
    // Only non-empty status messages are counted, so 1 means the notice was set once across three
    // failed attempts.
    EXPECT_EQ(statusChanges, 1);
    EXPECT_TRUE(boxes.isEmpty());

    // The port is back: polling at 350 ms, the notice gone, the ZYL-NET port
    // opened with it.
    ports.host->failOpen = false;
    t->hostlink.LastPortOpenAttempt.invalidate();
    PollHostPort(t.console());
    EXPECT_TRUE(HostPortOpen(t.console()));
    EXPECT_EQ(t->hostlink.ReceiveTimer->interval(), 350);
    EXPECT_TRUE(status.currentMessage().isEmpty());
    EXPECT_EQ(ports.zylNet->opens, 1);
}

// A port whose device went away is closed, not read; the link resumes with
// a fresh receive side once it opens again.
TEST(HostPort, ALostPortIsNotReadAndResumesWhenItOpensAgain)
{
    TestConsole t;
    MemoryPorts ports = installMemoryPorts(t.console());
    t->options.OptBoxType = 1;
    OpenHostLink(t.console(), true);
    ASSERT_TRUE(HostPortOpen(t.console()));
    t->hostlink.ExpectedReplyMode = 5;
    t->hostlink.HostReceiveCount = 2;

    // The poll marks the port lost and slows to 2000 ms, leaving the waiting bytes where they are.
    ports.host->open = false; // unplugged
    ports.host->incoming = "05A\r";
    PollHostPort(t.console());
    EXPECT_TRUE(t->hostlink.HostPortLost);
    EXPECT_EQ(t->hostlink.ReceiveTimer->interval(), 2000);
    EXPECT_EQ(ports.host->incoming, QByteArray("05A\r")) << "nothing read from a port that is gone";
    const int attempts = ports.host->openAttempts;
    PollHostPort(t.console());
    EXPECT_EQ(ports.host->openAttempts, attempts) << "no try within 2 s of the loss";

    t->hostlink.LastPortOpenAttempt.invalidate();
    // Reopening resets the reply mode and receive count set before the loss and reapplies the 9600
    // line settings.
    PollHostPort(t.console());
    EXPECT_TRUE(HostPortOpen(t.console()));
    EXPECT_FALSE(t->hostlink.HostPortLost);
    EXPECT_EQ(t->hostlink.ExpectedReplyMode, 0);
    EXPECT_EQ(t->hostlink.HostReceiveCount, 0);
    EXPECT_EQ(ports.host->settings, QStringLiteral("9600,n,8,1"));

    // Closed on purpose, the port is not tried again.
    CloseHostLink(t.console());
    t->hostlink.LastPortOpenAttempt.invalidate();
    PollHostPort(t.console());
    EXPECT_FALSE(HostPortOpen(t.console()));
}

TEST(HostPort, ZylNetPortOpensWithTheLinkWhenConfigured)
{
    TestConsole t;
    MemoryPorts ports = installMemoryPorts(t.console());
    t->options.OptZylNetCom = 0;
    OpenHostLink(t.console(), true);
    // OptZylNetCom 0 means no ZYL-NET port. A value of 6 opens it on port 6, and CloseHostLink
    // closes the host port while leaving this one open.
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
    // Without a ZYL box, the mode is recorded but the lines stay as they were. With one, ZYL mode
    // sets 9600 baud, DTR on and RTS off for both ZYL versions. Going back to VOQ restores the
    // host version 1 settings of 2400 baud, DTR off and RTS on.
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
    // The poll takes "05" into the receive buffer. The flush empties the port and zeroes the count
    // but leaves those bytes in the buffer.
    PollHostPort(c());
    EXPECT_EQ(c().hostlink.HostReceiveCount, 2);
    ports.host->incoming = QByteArray("xyz");
    FlushControlPcInput(c());
    EXPECT_TRUE(ports.host->incoming.isEmpty());
    EXPECT_EQ(c().hostlink.HostReceiveCount, 0);
    EXPECT_EQ(c().hostlink.HostReceiveBuffer.left(2), QByteArray("05"));
}
