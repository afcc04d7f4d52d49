// What the console does with the messages of a type-5 box that concern its
// links and its keys: the log-in of each link, the keep-alive, the box's
// disconnect, the call key and the free-source number keys; and the peer
// control sent to every online box.
#include "netbox/network_boxes.h"

#include "boxcmd/connect_sub.h"
#include "classes/grouping_seats.h"
#include "core/advance_options.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/student_seats.h"
#include "hostlink/hostlink_state.h"
#include "hostlink/transmission_log.h"
#include "netbox/box_link_events.h"
#include "netbox/box_links.h"
#include "netbox/netbox_state.h"
#include "netbox/text_handlers.h"
#include "netbox/text_links.h"
#include "seatfaces/seat_views.h"

using texttag::Tag;

namespace {

// CurrentFunction must equal this value for FreeSourceNumberKey to act on a number key; in any
// other function the key is ignored.
constexpr int FreeSourceFunction = 5;
// SendPeerControl sends nothing unless OptBoxType equals this value.
constexpr int TextTagBoxType = 5;

// The table is indexed by seat with no range check here, so callers must pass a valid seat; each
// caller in this file has already turned away seats below 1.
TcpClientRow &linkOf(Console &console, int seat)
{
    return console.netbox.TcpClientTable[size_t(seat)];
}

// What a log-in names: the seat and the slot the box was given on the
// link; none when a key is missing, the code names no seat or the slot
// holds no connection of that link.
struct LogIn {
    int seat = 0;
    int slot = 0;
};

// Both link log-ins go through here: the seat comes from the message and the slot from its INDEX
// key. The slot must still hold a connection of the given link kind. A log-in naming a slot
// without one is dropped, and so is every log-in when Links is absent.
std::optional<LogIn> readLogIn(Console &console, LinkKind kind, const QByteArray &data)
{
    const int seat = SeatOfMessage(console, data);
    const std::optional<int> slot = texttag::keyNumber(data, "INDEX");
    if (seat < 1 || !slot || !console.netbox.Links || !console.netbox.Links->isConnected(kind, *slot))
        return std::nullopt;
    return LogIn{seat, *slot};
}

// The log-in is acknowledged on the slot it came in on, before the seat's row is changed.
void answerLogIn(Console &console, LinkKind kind, int slot)
{
    SendTextMessage(console, kind, slot, Tag::OnLineState, QByteArrayLiteral("[OnLineOk]"));
}

} // namespace

// The command link's log-in also needs IP, a locate code and NAME; if any is missing, the row is
// left as it was and nothing is answered. The row goes Online only if its file link is already in
// (FileSlot above 0); otherwise FileLinkLogIn completes it.
void CommandLinkLogIn(Console &console, int, const QByteArray &data)
{
    const std::optional<QByteArray> address = texttag::keyValue(data, "IP");
    const std::optional<texttag::LocateCode> code = texttag::keyLocateCode(data);
    const std::optional<LogIn> logIn = readLogIn(console, LinkKind::Command, data);
    if (!address || !code || !logIn || !texttag::keyValue(data, "NAME"))
        return;
    answerLogIn(console, LinkKind::Command, logIn->slot);
    TcpClientRow &link = linkOf(console, logIn->seat);
    link.Connected = true;
    link.CmdSlot = logIn->slot;
    if (link.FileSlot > 0) {
        link.Online = true;
        ShowSeatLinkState(console, logIn->seat);
    }
    // NUL bytes in the IP text become spaces before the console codec decodes it, so the stored
    // address holds no embedded zeros.
    link.Address = console.codec.toUnicode(QByteArray(*address).replace('\0', ' '));
    link.LocateRow = code->row;
    link.LocateCol = code->col;
}

// Needs only the seat and INDEX. When the command link is already in, the row goes Online and is
// also marked Heard, which the command log-in does not do.
void FileLinkLogIn(Console &console, int, const QByteArray &data)
{
    const std::optional<LogIn> logIn = readLogIn(console, LinkKind::File, data);
    if (!logIn)
        return;
    answerLogIn(console, LinkKind::File, logIn->slot);
    TcpClientRow &link = linkOf(console, logIn->seat);
    link.Connected = true;
    link.FileSlot = logIn->slot;
    if (link.CmdSlot > 0) {
        link.Online = true;
        ShowSeatLinkState(console, logIn->seat);
        link.Heard = true;
    }
}

// Nothing is answered when MarkRowHeard returns false for this slot, or when the seat's command
// link has not logged in.
void KeepAlive(Console &console, int slot, const QByteArray &data)
{
    const int seat = SeatOfMessage(console, data);
    if (seat < 1)
        return;
    TcpClientRow &link = linkOf(console, seat);
    if (!MarkRowHeard(link, slot) || link.CmdSlot < 1)
        return;
    // The answer carries the current function, the seat's student number, and Y or N for
    // OptPellar.
    const QByteArray answer = texttag::field("MODE", console.core.CurrentFunction)
                              + texttag::field("No", GetSeatStudentNo(console, seat))
                              + texttag::field("SOUND", console.options.OptPellar ? "Y" : "N");
    // Sent back on the slot the keep-alive arrived on.
    SendTextMessage(console, LinkKind::Command, slot, Tag::KeepAlive, answer);
}

// A disconnect for a seat that is not Connected does nothing. Otherwise both sockets are closed
// (when Links exists) and the row is cleared, so a new pair of log-ins is needed to bring it
// Online again.
void ClientCut(Console &console, int, const QByteArray &data)
{
    const int seat = SeatOfMessage(console, data);
    if (seat < 1)
        return;
    TcpClientRow &link = linkOf(console, seat);
    if (!link.Connected)
        return;
    if (console.netbox.Links) {
        console.netbox.Links->close(LinkKind::Command, link.CmdSlot);
        console.netbox.Links->close(LinkKind::File, link.FileSlot);
    }
    link.Connected = false;
    link.Online = false;
    link.CmdSlot = 0;
    link.FileSlot = 0;
    ShowSeatLinkState(console, seat);
}

// A call key from a message naming no seat is ignored.
void BoxCallKey(Console &console, int, const QByteArray &data)
{
    const int seat = SeatOfMessage(console, data);
    if (seat >= 1)
        console.hostlink.replies.callKey(console, seat);
}

void FreeSourceNumberKey(Console &console, int, const QByteArray &data)
{
    const int seat = SeatOfMessage(console, data);
    const std::optional<QByteArray> number = texttag::keyValue(data, "No");
    if (seat < 1 || !number || console.core.CurrentFunction != FreeSourceFunction)
        return;
    // A one-character No picks a source. Any longer value drops the seat's free source, with no
    // presence check.
    if (number->size() == 1) {
        // Key "1" is source slot 1, the control PC's, unless its button is
        // hidden: then the keys start at slot 2.
        const int key = (*number)[0] - '1' + 1 + (console.options.OptDispControlPc ? 0 : 1);
        // For example, with OptDispControlPc set, key '1' gives 1 and '3' gives 3; without it, '1'
        // gives 2 and '3' gives 4. A refused pick, or a seat that does not count as present,
        // returns before anything is redrawn or resent.
        if (!grouping::countsAsPresent(console, seat) || !console.hostlink.replies.pickFreeSource(console, seat, key))
            return;
    } else {
        console.hostlink.replies.dropFreeSource(console, seat);
    }
    DrawSeatsFreeMusic(console, seat, false);
    ConnectSub::ResendSeatRouting(console, seat);
    EndLogLine(console);
}

// Only tags whose table row is marked peerControl are sent, and StopIpTalk also needs OptPellar.
// Each Online seat from 1 to MaxSeats then gets the tag through SendToSeat.
void SendPeerControl(Console &console, const QString &tag)
{
    if (console.options.OptBoxType != TextTagBoxType)
        return;
    const texttag::TagRow *row = texttag::findTag(tag.toLatin1());
    if (!row || !row->peerControl || (row->tag == Tag::StopIpTalk && !console.options.OptPellar))
        return;
    for (int seat = 1; seat <= MaxSeats; ++seat)
        if (linkOf(console, seat).Online)
            SendToSeat(console, seat, row->tag);
}
