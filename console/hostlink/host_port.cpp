#include "hostlink/host_port.h"

#include "core/advance_options.h"
#include "core/box_codes.h"
#include "core/console.h"
#include "core/console_requests.h"
#include "core/core_state.h"
#include "core/text_variables.h"
#include "core/utilities.h"
#include "hostlink/command_frame.h"
#include "hostlink/hostlink_state.h"
#include "hostlink/receive_poll.h"
#include "platform/console_application.h"

#include <QTimer>

const char *VoqLinkSettings(int hostVersion)
{
    if (hostVersion == 1)
        return "2400,n,8,1";
    if (hostVersion >= 2 && hostVersion <= 5)
        return "9600,n,8,1";
    return "";
}

namespace {

SerialPort &hostPort(Console &console)
{
    HostLinkState &h = console.hostlink;
    if (!h.ControlPcCom)
        h.ControlPcCom = h.makePort();
    return *h.ControlPcCom;
}

QTimer &receiveTimer(Console &console)
{
    HostLinkState &h = console.hostlink;
    if (!h.ReceiveTimer) {
        h.ReceiveTimer = std::make_unique<QTimer>();
        // A tick that reads nothing changes nothing; the replies' handling
        // says when it does.
        MarkQuietTimer(*h.ReceiveTimer);
        QObject::connect(h.ReceiveTimer.get(), &QTimer::timeout, [&console] { PollHostPort(console); });
    }
    return *h.ReceiveTimer;
}

void openZylNetPort(Console &console)
{
    HostLinkState &h = console.hostlink;
    if (!h.ContextPcCom)
        h.ContextPcCom = h.makePort();
    if (h.ContextPcCom->isOpen())
        h.ContextPcCom->close();
    // Port 0 means there is no ZYL-NET adapter; a failure is never reported.
    const int port = console.options.OptZylNetCom;
    if (port >= 1 && port <= 20)
        h.ContextPcCom->open(port);
}

QString portFailureText(const Console &console)
{
    return console.texts.value("MStr_OpenComPortFail") + QStringLiteral("  ( COM %1 )").arg(console.options.OptCom);
}

// The port opens again, or the link is closed on purpose: the notice goes.
void clearPortLost(Console &console)
{
    HostLinkState &h = console.hostlink;
    if (!h.HostPortLost)
        return;
    h.HostPortLost = false;
    console.requests.statusText(console, QString());
}

// The port failed to open or went away: the teacher reads it once on the
// status bar, and the poll timer comes back every 2 s to open it again.
void reportPortLost(Console &console)
{
    HostLinkState &h = console.hostlink;
    if (!h.HostPortLost) {
        h.HostPortLost = true;
        console.requests.statusText(console, portFailureText(console));
    }
    h.LastPortOpenAttempt.start();
    QTimer &timer = receiveTimer(console);
    timer.setInterval(PortRetryInterval);
    if (!timer.isActive())
        timer.start();
}

} // namespace

void ClearHostReceiveBuffer(Console &console)
{
    HostLinkState &h = console.hostlink;
    h.AcceptBoxReplies = false;
    h.HostReceiveCount = 0;
    h.HostReceiveBuffer.fill('\0');
    ++h.ReceiveFlushes;
}

void FlushControlPcInput(Console &console)
{
    HostLinkState &h = console.hostlink;
    if (h.ControlPcCom && h.ControlPcCom->isOpen())
        h.ControlPcCom->readAll();
    h.HostReceiveCount = 0;
    ++h.ReceiveFlushes;
}

bool OpenControlPort(Console &console, int port)
{
    return hostPort(console).open(port);
}

void SetLinkMode(Console &console, int mode, bool force)
{
    SetLinkMode(console, mode, force, console.options.OptVoqHostVer);
}

void SetLinkMode(Console &console, int mode, bool force, int hostVersion)
{
    HostLinkState &h = console.hostlink;
    h.LinkMode = quint8(mode);
    if (!force && !console.options.OptZylBox)
        return;
    SerialPort &port = hostPort(console);
    if (mode == VoqLinkMode) {
        const QString settings = QLatin1String(VoqLinkSettings(hostVersion));
        if (!settings.isEmpty())
            port.setSettings(settings);
        port.setDtr(false);
        port.setRts(true);
        WaitLinkDelay(console, VoqModeDelayKind);
    } else if (mode == ZylLinkMode) {
        port.setSettings(QLatin1String(ZylLinkSettings));
        port.setDtr(true);
        port.setRts(false);
        WaitLinkDelay(console, ZylModeDelayKind);
    }
}

void CloseHostLink(Console &console)
{
    HostLinkState &h = console.hostlink;
    h.HostLinkWanted = false;
    if (h.ReceiveTimer)
        h.ReceiveTimer->stop();
    if (h.ControlPcCom && h.ControlPcCom->isOpen())
        h.ControlPcCom->close();
    clearPortLost(console);
    WaitLinkDelay(console, PortCloseDelay);
}

namespace {

// Steps 3 to 5 of opening the link: the port in VOQ link mode, a fresh
// receive side and polling, the open delay and the ZYL-NET port.
bool startHostLink(Console &console)
{
    HostLinkState &h = console.hostlink;
    if (!HostPortOpen(console)) {
        SetLinkMode(console, VoqLinkMode, true);
        if (!OpenControlPort(console, console.options.OptCom)) {
            reportPortLost(console);
            return false;
        }
        clearPortLost(console);
        ClearHostReceiveBuffer(console);
        QTimer &timer = receiveTimer(console);
        timer.setInterval(ReceivePollInterval);
        timer.start();
        h.ExpectedReplyMode = 0;
        console.core.RoutingBusy = false;
    }
    WaitLinkDelay(console, PortOpenDelay);
    openZylNetPort(console);
    return true;
}

} // namespace

void OpenHostLink(Console &console, bool force)
{
    HostLinkState &h = console.hostlink;
    CloseHostLink(console);
    if ((!HasAnyBoxCode(console) || console.options.OptSkipHardware) && !force)
        return;
    h.HostLinkWanted = true;
    startHostLink(console);
}

bool ReopenLostHostPort(Console &console)
{
    HostLinkState &h = console.hostlink;
    if (HostPortOpen(console))
        return true;
    if (!h.HostLinkWanted)
        return false;
    if (!h.HostPortLost) {
        // Found closed: its device went away since the last poll.
        reportPortLost(console);
        return false;
    }
    // The timer paces the tries; this keeps other callers of the poll from
    // trying more often (a coarse timer may come up to 5 % early).
    if (h.LastPortOpenAttempt.isValid() && h.LastPortOpenAttempt.elapsed() < PortRetryInterval * 95 / 100)
        return false;
    // Counted from its start: the opening waits its delays, and a poll that
    // comes in one of them does not try again.
    h.LastPortOpenAttempt.start();
    return startHostLink(console) && HostPortOpen(console);
}
