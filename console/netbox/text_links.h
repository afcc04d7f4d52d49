#pragma once

#include "netbox/link_kind.h"
#include "netbox/text_tags.h"

#include <QByteArray>
#include <QString>

class Console;

// The text-tag messages of box type 5 on the links: the greeting, the
// reader that cuts the messages out of a slot's bytes and hands them to
// their handlers, and the writers. A box binds itself to a seat only by
// the seat-locate code it names ("ZYL=").

// "[AcceptConnect]" with the slot, the console's language and FIX 0.
void SendAcceptConnect(Console &console, LinkKind kind, int slot);
// Collects the slot's bytes (double-byte characters left out) and carries
// out each complete message.
void ReadTextLink(Console &console, LinkKind kind, int slot, const QByteArray &bytes);

// One message on a slot of a link; nothing for a slot of 0 or less or a
// socket that is not connected.
void SendTextMessage(Console &console, LinkKind kind, int slot, texttag::Tag tag, const QByteArray &data = {});
// One message on the command link the seat's box logged in with; a seat
// whose link record holds no command slot is sent nothing.
void SendToSeat(Console &console, int seat, texttag::Tag tag, const QByteArray &data = {});
// The seat's command link is up (its record holds a command slot).
bool SeatLinkUp(const Console &console, int seat);
// The address the seat's box announced, trimmed; empty when none.
QString SeatAddress(const Console &console, int seat);
// The seat's number label or seat-locate label is shown on the seat map.
bool SeatShown(const Console &console, int seat);

// The first seat 1 to SeatCount whose seat-locate code is row-col; 0 when
// none. A seat without a code ("?") is never matched.
int FindSeatByLocateCode(const Console &console, const texttag::LocateCode &code);
// The seat of a message's "ZYL=" key; 0 when the key is missing, malformed
// or names no seat.
int SeatOfMessage(const Console &console, const QByteArray &data);
