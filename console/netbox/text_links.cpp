/*
 * Reads and writes the text-tag messages on the box links and ties boxes to seats. ReadTextLink
 * adds a slot's bytes to that slot's buffer, cuts out every complete message, and passes each one
 * through carryOut to the handler that its tag picks from the table for that link kind. Every
 * sender goes through SendTextMessage. The seat helpers reach a box through the seat's row in
 * TcpClientTable, and FindSeatByLocateCode turns a box's "ZYL=" code into a seat by comparing it
 * with the stored seat-locate texts.
 */
#include "netbox/text_links.h"

#include "core/advance_options.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/seat_tables_state.h"
#include "netbox/box_link_events.h"
#include "netbox/box_links.h"
#include "netbox/netbox_state.h"
#include "netbox/text_handlers.h"

#include <algorithm>

using texttag::Tag;

namespace {

// The in-class phone's messages count only in that function.
constexpr int PhoneFunction = 8;

using TextHandler = void (*)(Console &, int, const QByteArray &);

struct HandlerRow {
    Tag tag;
    TextHandler handler;
    bool phone;
};

// The command link's messages in the order they are told apart; any other
// tag is consumed without effect.
constexpr std::array<HandlerRow, 9> CommandHandlers{{
    {Tag::SendIP, &CommandLinkLogIn, false},
    {Tag::KeepAlive, &KeepAlive, false},
    {Tag::ClientCut, &ClientCut, false},
    {Tag::BoxCall, &BoxCallKey, false},
    {Tag::NoCode, &FreeSourceNumberKey, false},
    {Tag::DialOut, &PhoneDialOut, true},
    {Tag::AcceptDial, &PhoneAcceptDial, true},
    {Tag::InterruptTalk, &PhoneInterruptTalk, true},
    {Tag::AbortDial, &PhoneAbortDial, true},
}};
// The file link only logs in.
constexpr std::array<HandlerRow, 1> FileHandlers{{
    {Tag::SendIP, &FileLinkLogIn, false},
}};

template <size_t N>
void carryOut(Console &console, const std::array<HandlerRow, N> &handlers, int slot, const texttag::Message &message)
{
    // The tag text must match a row exactly. A known tag that has no handler row here, such as
    // [OnLineState] on the command link, gets through this check but is dropped below.
    const texttag::TagRow *tag = texttag::findTag(message.tag);
    if (!tag)
        return;
    const auto entry = std::find_if(handlers.begin(), handlers.end(),
                                    [&](const HandlerRow &row) { return row.tag == tag->tag; });
    // For example, [DialOut] arriving while CurrentFunction is 3 finds its row, but the row is a
    // phone row and 3 is not 8, so nothing runs.
    if (entry == handlers.end() || (entry->phone && console.core.CurrentFunction != PhoneFunction))
        return;
    entry->handler(console, slot, message.data);
}

// Seat numbers index the table directly, so row 0 is never returned. For seats outside 1 to
// TcpClientRows this gives null, and every caller then treats the seat as having no link.
const TcpClientRow *linkOf(const Console &console, int seat)
{
    return seat >= 1 && seat <= TcpClientRows ? &console.netbox.TcpClientTable[size_t(seat)] : nullptr;
}

// A stored seat-locate text as a whole number; none for "?" or blank.
std::optional<int> locatePart(const QString &text)
{
    // Converts the trimmed text with toInt: " 12 " gives 12, while "?" or a blank text fails and
    // gives none.
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

} // namespace

void SendAcceptConnect(Console &console, LinkKind kind, int slot)
{
    const QByteArray data = texttag::field("INDEX", slot) + texttag::field("LANG", console.options.OptTextLang)
                            + texttag::field("FIX", 0);
    SendTextMessage(console, kind, slot, Tag::AcceptConnect, data);
}

void ReadTextLink(Console &console, LinkKind kind, int slot, const QByteArray &bytes)
{
    NetBoxState &net = console.netbox;
    // Only the binary frames put a file link into data mode; its bytes
    // would be dropped here.
    if (kind == LinkKind::File && net.FileSockMode[size_t(slot)] != 1)
        return;
    // Each slot keeps its own buffer for each link kind, so a message split across reads is
    // completed by that slot's later bytes.
    QByteArray &buffer = (kind == LinkKind::Command ? net.CmdReceiveBuffer : net.FileReceiveBuffer)[size_t(slot)];
    buffer += texttag::singleByteCharacters(console.codec, bytes);
    // Several messages in one read are carried out in turn. An incomplete tail stays in the buffer
    // for the next read.
    while (const std::optional<texttag::Span> span = texttag::findMessage(buffer)) {
        // Cut before acting: a handler that waits lets the slot's next
        // bytes in.
        const texttag::Message message = texttag::cutMessage(buffer, *span);
        if (kind == LinkKind::Command)
            carryOut(console, CommandHandlers, slot, message);
        else
            carryOut(console, FileHandlers, slot, message);
    }
    // Runs only after every complete message has been cut out, so it sees only what is left over.
    KeepWithinReceiveLimit(buffer);
}

void SendTextMessage(Console &console, LinkKind kind, int slot, Tag tag, const QByteArray &data)
{
    // A slot of 0 or less, or no Links object, sends nothing and reports nothing.
    if (slot > 0 && console.netbox.Links)
        console.netbox.Links->send(kind, slot, texttag::writeMessage(tag, data));
}

void SendToSeat(Console &console, int seat, Tag tag, const QByteArray &data)
{
    if (const TcpClientRow *link = linkOf(console, seat))
        SendTextMessage(console, LinkKind::Command, link->CmdSlot, tag, data);
}

bool SeatLinkUp(const Console &console, int seat)
{
    const TcpClientRow *link = linkOf(console, seat);
    return link && link->CmdSlot > 0;
}

QString SeatAddress(const Console &console, int seat)
{
    const TcpClientRow *link = linkOf(console, seat);
    return link ? link->Address.trimmed() : QString();
}

bool SeatShown(const Console &console, int seat)
{
    const SeatControlModel &controls = console.seats.controls;
    return controls.isShown(SeatElement::StdNoLabel, seat) || controls.isShown(SeatElement::SiteLocateLabel, seat);
}

int FindSeatByLocateCode(const Console &console, const texttag::LocateCode &code)
{
    // Seats beyond either SeatCount or MaxSeats are not searched.
    const int last = std::min(console.core.SeatCount, MaxSeats);
    for (int seat = 1; seat <= last; ++seat) {
        const SeatLocateRow &locate = console.seats.SeatLocate[size_t(seat)];
        // A part with no number is none, and none never equals an int, so a seat whose row or
        // column is "?" cannot match. When codes repeat, the lowest seat wins.
        if (locatePart(locate.Row) == code.row && locatePart(locate.Col) == code.col)
            return seat;
    }
    return 0;
}

int SeatOfMessage(const Console &console, const QByteArray &data)
{
    const std::optional<texttag::LocateCode> code = texttag::keyLocateCode(data);
    return code ? FindSeatByLocateCode(console, *code) : 0;
}
