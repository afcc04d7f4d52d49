#pragma once

#include "netbox/link_kind.h"

#include <QByteArray>

class Console;

struct TcpClientRow;

// What the link layer (box_links.h) hands to the protocols.

// A connection was accepted into the slot: the seats that still named the
// slot lose that link, and the new one is greeted.
void BoxLinkAccepted(Console &console, LinkKind kind, int slot);
// The slot's socket closed (its box went, or the console closed it): the
// seats that named it lose that link and show it, and what the slot
// received and did not use goes.
void BoxLinkClosed(Console &console, LinkKind kind, int slot);
// Some seat's row holds the slot for that link.
bool BoxLinkBound(const Console &console, LinkKind kind, int slot);
// Bytes arrived on the slot: frames (box type 6) or text-tag messages (box
// type 5) are collected and carried out.
void BoxLinkDataArrived(Console &console, LinkKind kind, int slot, const QByteArray &bytes);
// The watchdog's tick: a box that sent no heartbeat since the last tick is
// dropped.
void DetectConTimer_Timer(Console &console);

// A heartbeat for the row arrived on the slot. It counts only on the row's
// own command link, or while the row has none (such a row is not watched):
// no other connection keeps a seat's box alive. True when it counted.
bool MarkRowHeard(TcpClientRow &row, int slot);

// The receive buffers of one slot (0 or less: of all 81) are emptied.
void ClearRecvCounts(Console &console, int slot);
// A slot's buffer holds at most 1000 unconsumed bytes: beyond that only
// what follows the last start byte can still complete, the rest goes.
void KeepWithinReceiveLimit(QByteArray &buffer);
