// The life of the network boxes' links: the listeners opened at start-up
// and closed with the main window, the greeting of each accepted
// connection, the arriving bytes handed to the protocol of the box type,
// the watchdog that drops a silent box, and the seat labels' link colours.
#include "netbox/network_boxes.h"

#include "core/console.h"
#include "core/runtime_state.h"
#include "netbox/box_link_events.h"
#include "netbox/box_links.h"
#include "netbox/frame_links.h"
#include "netbox/netbox_state.h"
#include "netbox/text_links.h"
#include "seatmap/seatmap_state.h"

namespace {

constexpr qint32 OfflineColor = 0x0000FF; // red
constexpr qint32 OnlineColor = 0xC00000;  // dark blue
// The boxes of type 5 talk in text-tag messages, those of type 6 in frames.
constexpr int TextTagBoxType = 5;

bool networkBoxes(const Console &console)
{
    return console.options.OptBoxType >= 5;
}

// The link's part of a row (the log-in's address and code stay).
void dropLink(TcpClientRow &row)
{
    row.Connected = false;
    row.Online = false;
    row.CmdSlot = -1;
    row.FileSlot = -1;
    row.Heard = false;
}

void setForeColor(Console &console, SeatElement label, int seat, qint32 color)
{
    SeatControlModel &controls = console.seats.controls;
    if (controls.exists(label, seat) && controls.at(label, seat).ForeColor != color)
        controls.edit(label, seat).ForeColor = color;
}

// The sockets some row holds; the others are closed once they stayed
// unbound for a watchdog period.
void closeUnboundSockets(Console &console)
{
    std::array<bool, LinkSlotCount + 1> command{};
    std::array<bool, LinkSlotCount + 1> file{};
    for (int i = 1; i <= TcpClientRows; ++i) {
        const TcpClientRow &row = console.netbox.TcpClientTable[size_t(i)];
        if (row.CmdSlot >= 1 && row.CmdSlot <= LinkSlotCount)
            command[size_t(row.CmdSlot)] = true;
        if (row.FileSlot >= 1 && row.FileSlot <= LinkSlotCount)
            file[size_t(row.FileSlot)] = true;
    }
    console.netbox.Links->closeUnbound(LinkKind::Command, command);
    console.netbox.Links->closeUnbound(LinkKind::File, file);
}

} // namespace

void ClearRecvCounts(Console &console, int slot)
{
    NetBoxState &net = console.netbox;
    for (int i = 1; i <= LinkSlotCount; ++i) {
        if (slot <= 0 || slot == i) {
            net.CmdReceiveBuffer[size_t(i)].clear();
            net.FileReceiveBuffer[size_t(i)].clear();
        }
    }
}

void StartBoxListeners(Console &console)
{
    NetBoxState &net = console.netbox;
    console.runtime.TcpEnabled = false;
    if (net.Links)
        net.Links->watchdog().stop();
    net.TcpUploadSession = false;
    net.TcpUploadFileBusy = false;
    if (!networkBoxes(console))
        return;
    ClearRecvCounts(console, 0);
    net.TcpClientTable.fill({});
    net.Links = std::make_unique<BoxLinks>(console);
    // A port that is taken leaves that link without boxes; the console runs
    // on, as with a box that never connects.
    net.Links->listen(net.Ports);
    net.Links->watchdog().start(net.Ports.WatchdogMs);
}

void CloseBoxConnections(Console &console)
{
    if (console.options.OptBoxType == 6)
        UnloadBoxSockets(console);
}

void UnloadBoxSockets(Console &console)
{
    NetBoxState &net = console.netbox;
    console.runtime.TcpEnabled = false;
    if (console.options.OptBoxType != 6)
        return;
    if (net.Links) {
        net.Links->unloadAll(LinkKind::Command);
        net.Links->unloadAll(LinkKind::File);
    }
    for (TcpClientRow &row : net.TcpClientTable)
        row.Connected = false;
}

void StopWinsock(Console &console)
{
    // The clean-up of the process's sockets: both listeners and every
    // connection close, whatever the box type.
    console.netbox.Links.reset();
}

void ShowSeatLinkState(Console &console, int seat)
{
    if (!networkBoxes(console) || !isSeatNumber(seat))
        return;
    const qint32 color = console.netbox.TcpClientTable[size_t(seat)].Online ? OnlineColor : OfflineColor;
    setForeColor(console, SeatElement::StdNoLabel, seat, color);
    setForeColor(console, SeatElement::SiteLocateLabel, seat, color);
}

QString SeatIpAddress(Console &console, int seat)
{
    if (seat < 1 || seat > TcpClientRows)
        return QString();
    return console.netbox.TcpClientTable[size_t(seat)].Address;
}

void BoxLinkAccepted(Console &console, LinkKind kind, int slot)
{
    NetBoxState &net = console.netbox;
    // Bytes an earlier connection left behind are not this box's.
    (kind == LinkKind::Command ? net.CmdReceiveBuffer : net.FileReceiveBuffer)[size_t(slot)].clear();
    if (console.options.OptBoxType == TextTagBoxType)
        SendAcceptConnect(console, kind, slot);
    else
        SendLinkHello(console, kind, slot);
    if (kind == LinkKind::File)
        net.FileSockMode[size_t(slot)] = 1;
}

void BoxLinkDataArrived(Console &console, LinkKind kind, int slot, const QByteArray &bytes)
{
    if (!console.runtime.TcpEnabled)
        return;
    if (console.options.OptBoxType == TextTagBoxType)
        ReadTextLink(console, kind, slot, bytes);
    else
        ReadFrameLink(console, kind, slot, bytes);
}

void DetectConTimer_Timer(Console &console)
{
    NetBoxState &net = console.netbox;
    if (!net.Links)
        return;
    if (!networkBoxes(console)) {
        net.Links->watchdog().stop();
        return;
    }
    for (int i = 1; i <= TcpClientRows; ++i) {
        TcpClientRow &row = net.TcpClientTable[size_t(i)];
        if (!row.Online || row.Heard)
            continue;
        net.Links->close(LinkKind::Command, row.CmdSlot);
        net.Links->close(LinkKind::File, row.FileSlot);
        dropLink(row);
        ShowSeatLinkState(console, i);
    }
    for (TcpClientRow &row : net.TcpClientTable)
        row.Heard = false;
    closeUnboundSockets(console);
}

void KeepWithinReceiveLimit(QByteArray &buffer)
{
    constexpr qsizetype Limit = 1000;
    if (buffer.size() <= Limit)
        return;
    // Frames and messages both begin with 0x11: what may still complete is
    // kept, the rest can never be read.
    const qsizetype start = buffer.lastIndexOf(char(0x11));
    if (start < 0 || buffer.size() - start > Limit)
        buffer.clear();
    else
        buffer.remove(0, start);
}
