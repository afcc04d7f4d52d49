// The life of the network boxes' links: the listeners opened at start-up
// and closed with the main window, the greeting of each accepted
// connection, the arriving bytes handed to the protocol of the box type,
// the watchdog that drops a silent box, and the seat labels' link colours.
#include "netbox/network_boxes.h"

#include "core/advance_options.h"
#include "core/console.h"
#include "core/runtime_state.h"
#include "core/seat_tables_state.h"
#include "netbox/box_link_events.h"
#include "netbox/box_links.h"
#include "netbox/frame_links.h"
#include "netbox/netbox_state.h"
#include "netbox/text_links.h"

#include <algorithm>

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

int &slotOf(TcpClientRow &row, LinkKind kind)
{
    return kind == LinkKind::Command ? row.CmdSlot : row.FileSlot;
}

int slotOf(const TcpClientRow &row, LinkKind kind)
{
    return kind == LinkKind::Command ? row.CmdSlot : row.FileSlot;
}

QByteArray &receiveBuffer(NetBoxState &net, LinkKind kind, int slot)
{
    return (kind == LinkKind::Command ? net.CmdReceiveBuffer : net.FileReceiveBuffer)[size_t(slot)];
}

// The rows that still name the slot lose that link: a box that went away,
// or whose slot another connection took, is not online any more.
void forgetSlot(Console &console, LinkKind kind, int slot)
{
    for (int i = 1; i <= TcpClientRows; ++i) {
        TcpClientRow &row = console.netbox.TcpClientTable[size_t(i)];
        int &held = slotOf(row, kind);
        if (held != slot)
            continue;
        held = -1;
        row.Online = false;
        row.Connected = slotOf(row, kind == LinkKind::Command ? LinkKind::File : LinkKind::Command) > 0;
        ShowSeatLinkState(console, i);
    }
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
    forgetSlot(console, kind, slot);
    // Bytes an earlier connection left behind are not this box's.
    receiveBuffer(net, kind, slot).clear();
    if (console.options.OptBoxType == TextTagBoxType)
        SendAcceptConnect(console, kind, slot);
    else
        SendLinkHello(console, kind, slot);
    if (kind == LinkKind::File)
        net.FileSockMode[size_t(slot)] = 1;
}

void BoxLinkClosed(Console &console, LinkKind kind, int slot)
{
    // A handler still reading the slot's bytes stops with them.
    receiveBuffer(console.netbox, kind, slot).clear();
    forgetSlot(console, kind, slot);
}

bool BoxLinkBound(const Console &console, LinkKind kind, int slot)
{
    const TcpClientRowTable &rows = console.netbox.TcpClientTable;
    return std::any_of(rows.begin() + 1, rows.end(), [&](const TcpClientRow &row) { return slotOf(row, kind) == slot; });
}

bool MarkRowHeard(TcpClientRow &row, int slot)
{
    if (row.CmdSlot >= 1 && row.CmdSlot != slot)
        return false;
    row.Heard = true;
    return true;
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
        // Each close forgets its slot in the row as it goes.
        const int command = row.CmdSlot;
        const int file = row.FileSlot;
        net.Links->close(LinkKind::Command, command);
        net.Links->close(LinkKind::File, file);
        dropLink(row);
        ShowSeatLinkState(console, i);
    }
    for (TcpClientRow &row : net.TcpClientTable)
        row.Heard = false;
    const int period = std::max(1, net.Ports.WatchdogMs);
    const int graceTicks = std::max(1, (net.Ports.UnboundGraceMs + period - 1) / period);
    net.Links->closeUnbound(LinkKind::Command, graceTicks);
    net.Links->closeUnbound(LinkKind::File, graceTicks);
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
